/*
 * Puts a small undecorated GTK window in a corner of the work area and paints it by hand. The
 * constructor builds the window and connects its signals with this as their data, so the object
 * must live until the destructor has destroyed the window. Drawing reads the stored title and
 * icon; a double click runs the restore callback, which may delete the object.
 */
#include "platform/caption_bar.h"

#include "platform/system_colours.h"

namespace lanling::platform {
namespace {

GdkRectangle LowerLeftCorner() {
  GdkDisplay* display = gdk_display_get_default();
  GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
  // A display may name no primary monitor; the first one serves then. With no monitor at all the
  // preset area puts the bar at 0, 0.
  if (monitor == nullptr) monitor = gdk_display_get_monitor(display, 0);
  GdkRectangle area{0, 0, CaptionBar::kWidth, CaptionBar::kHeight};
  if (monitor != nullptr) gdk_monitor_get_workarea(monitor, &area);
  return {area.x, area.y + area.height - CaptionBar::kHeight, CaptionBar::kWidth, CaptionBar::kHeight};
}

}  // namespace

CaptionBar::CaptionBar(const std::string& title, GdkPixbuf* icon, std::function<void()> on_restore)
    : title_(title), on_restore_(std::move(on_restore)) {
  // The scaled pixbuf is a new reference that this object owns and the destructor releases.
  if (icon != nullptr) icon_ = gdk_pixbuf_scale_simple(icon, 16, 16, GDK_INTERP_BILINEAR);

  window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWindow* window = GTK_WINDOW(window_);
  gtk_window_set_title(window, title.c_str());
  if (icon != nullptr) gtk_window_set_icon(window, icon);
  gtk_window_set_decorated(window, FALSE);
  gtk_window_set_resizable(window, FALSE);
  gtk_window_set_skip_taskbar_hint(window, TRUE);
  gtk_window_set_skip_pager_hint(window, TRUE);
  gtk_window_set_keep_above(window, TRUE);
  gtk_window_set_type_hint(window, GDK_WINDOW_TYPE_HINT_UTILITY);

  GtkWidget* area = gtk_drawing_area_new();
  gtk_widget_set_size_request(area, kWidth, kHeight);
  gtk_widget_add_events(area, GDK_BUTTON_PRESS_MASK);
  g_signal_connect(area, "draw", G_CALLBACK(OnDraw), this);
  g_signal_connect(area, "button-press-event", G_CALLBACK(OnButtonPress), this);
  gtk_container_add(GTK_CONTAINER(window_), area);

  const GdkRectangle place = LowerLeftCorner();
  gtk_window_move(window, place.x, place.y);
  gtk_widget_show_all(window_);
  // Moved again once shown, because a window manager may choose its own place for a window as it
  // maps it.
  gtk_window_move(window, place.x, place.y);
}

CaptionBar::~CaptionBar() {
  gtk_widget_destroy(window_);
  if (icon_ != nullptr) g_object_unref(icon_);
}

gboolean CaptionBar::OnDraw(GtkWidget* widget, cairo_t* cr, CaptionBar* self) {
  const int width = gtk_widget_get_allocated_width(widget);
  const int height = gtk_widget_get_allocated_height(widget);
  // A caption bar in the colours of the desktop's title bars.
  const GdkRGBA face = ResolveColour(widget, kButtonFaceColour);
  const GdkRGBA text = ResolveColour(widget, kButtonTextColour);
  gdk_cairo_set_source_rgba(cr, &face);
  cairo_paint(cr);
  cairo_set_source_rgba(cr, text.red, text.green, text.blue, 0.5);
  cairo_set_line_width(cr, 1);
  // Half-pixel offsets lay the one-pixel line on whole pixels and keep it sharp: at width 160 it
  // runs from 0.5 to 159.5.
  cairo_rectangle(cr, 0.5, 0.5, width - 1, height - 1);
  cairo_stroke(cr);
  if (self->icon_ != nullptr) {
    gdk_cairo_set_source_pixbuf(cr, self->icon_, 4, (height - 16) / 2);
    cairo_paint(cr);
  }
  PangoLayout* layout = gtk_widget_create_pango_layout(widget, self->title_.c_str());
  // The text starts at 24 and leaves 2 pixels free at the right, so a width of 160 gives the title
  // 134 pixels before it is cut with an ellipsis.
  pango_layout_set_width(layout, (width - 26) * PANGO_SCALE);
  pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
  int text_height = 0;
  pango_layout_get_pixel_size(layout, nullptr, &text_height);
  gdk_cairo_set_source_rgba(cr, &text);
  cairo_move_to(cr, 24, (height - text_height) / 2.0);
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);
  return TRUE;
}

gboolean CaptionBar::OnButtonPress(GtkWidget*, GdkEventButton* event, CaptionBar* self) {
  // GTK reports both single presses as well as the double one; testing the type makes a double
  // click restore once.
  if (event->type == GDK_2BUTTON_PRESS && event->button == GDK_BUTTON_PRIMARY && self->on_restore_) {
    // Restoring destroys this bar: call a copy, and touch nothing of it after.
    const auto restore = self->on_restore_;
    restore();
  }
  return TRUE;
}

}  // namespace lanling::platform
