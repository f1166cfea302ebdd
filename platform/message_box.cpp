#include "platform/message_box.h"

#include <cmath>

#include "common/forms_runtime.h"

// Last: Xlib's macros would clash with the names above.
#include <gdk/gdkx.h>

namespace lanling::platform {
namespace {

struct BoxIcon {
  std::uint32_t style_bits;
  const char* theme_name;
  double red, green, blue;  // the drawn stand-in's colour
  const char* mark;
};

// The style's icon field: the desktop theme's icon, or a drawn one where the
// theme has none, so that the box always shows its icon.
constexpr BoxIcon kIcons[] = {
    {0x10, "dialog-error", 0.80, 0.13, 0.13, "×"},
    {0x20, "dialog-question", 0.16, 0.42, 0.80, "?"},
    {0x30, "dialog-warning", 0.93, 0.67, 0.05, "!"},
    {0x40, "dialog-information", 0.16, 0.42, 0.80, "i"},
};

gboolean DrawIcon(GtkWidget* widget, cairo_t* cr, gpointer data) {
  const auto* icon = static_cast<const BoxIcon*>(data);
  const double size = std::min(gtk_widget_get_allocated_width(widget), gtk_widget_get_allocated_height(widget));
  cairo_arc(cr, size / 2, size / 2, size / 2 - 1, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, icon->red, icon->green, icon->blue);
  cairo_fill(cr);
  PangoLayout* layout = gtk_widget_create_pango_layout(widget, icon->mark);
  PangoFontDescription* font = pango_font_description_from_string("Serif Bold");
  pango_font_description_set_absolute_size(font, size * 0.6 * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  int width = 0, height = 0;
  pango_layout_get_pixel_size(layout, &width, &height);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_move_to(cr, (size - width) / 2, (size - height) / 2);
  pango_cairo_show_layout(cr, layout);
  pango_font_description_free(font);
  g_object_unref(layout);
  return TRUE;
}

GtkWidget* IconWidget(std::uint32_t style) {
  for (const auto& icon : kIcons) {
    if ((style & 0x70) != icon.style_bits) continue;
    if (gtk_icon_theme_has_icon(gtk_icon_theme_get_default(), icon.theme_name))
      return gtk_image_new_from_icon_name(icon.theme_name, GTK_ICON_SIZE_DIALOG);
    GtkWidget* drawn = gtk_drawing_area_new();
    gtk_widget_set_size_request(drawn, 32, 32);
    g_signal_connect(drawn, "draw", G_CALLBACK(DrawIcon), const_cast<BoxIcon*>(&icon));
    return drawn;
  }
  return nullptr;
}

// The box is modal and has no taskbar button: minimized, it could only be
// found again with the window switcher, while the windows behind it ignore
// every click. So it does not stay minimized.
gboolean ComeBackWhenMinimized(GtkWidget* widget, GdkEventWindowState* event, gpointer) {
  if ((event->changed_mask & event->new_window_state & GDK_WINDOW_STATE_ICONIFIED) != 0)
    gtk_window_present(GTK_WINDOW(widget));
  return FALSE;
}

// The time of the user's last key press or click in the program.
guint32 UserTime(GtkWidget* widget) {
  GdkDisplay* display = gtk_widget_get_display(widget);
  if (GDK_IS_X11_DISPLAY(display)) return gdk_x11_display_get_user_time(display);
  return gtk_get_current_event_time();
}

// The program's window that has the focus as the box opens; it gets it back
// once the box has closed.
GtkWindow* ActiveToplevel() {
  GList* toplevels = gtk_window_list_toplevels();
  GtkWindow* active = nullptr;
  for (GList* item = toplevels; item != nullptr && active == nullptr; item = item->next)
    if (gtk_window_is_active(GTK_WINDOW(item->data))) active = GTK_WINDOW(item->data);
  g_list_free(toplevels);
  return active;
}

}  // namespace

std::int32_t RunMessageBox(GtkWindow* parent, const std::string& prompt, std::uint32_t style,
                           const std::string& title) {
  if ((style & 0x0F) != 0) throw errors::InvalidCall();  // only the OK button is offered

  GtkWindow* was_active = ActiveToplevel();
  if (was_active != nullptr) g_object_add_weak_pointer(G_OBJECT(was_active), reinterpret_cast<gpointer*>(&was_active));

  GtkWidget* dialog = gtk_dialog_new();
  GtkWindow* window = GTK_WINDOW(dialog);
  gtk_window_set_title(window, title.c_str());
  gtk_window_set_modal(window, TRUE);
  gtk_window_set_resizable(window, FALSE);
  gtk_window_set_skip_taskbar_hint(window, TRUE);
  gtk_window_set_type_hint(window, GDK_WINDOW_TYPE_HINT_DIALOG);
  if (parent != nullptr) {
    gtk_window_set_transient_for(window, parent);
    gtk_window_set_destroy_with_parent(window, TRUE);
  }
  gtk_window_set_position(window, parent != nullptr ? GTK_WIN_POS_CENTER_ON_PARENT : GTK_WIN_POS_CENTER);

  GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 16);
  gtk_container_set_border_width(GTK_CONTAINER(row), 16);
  if (GtkWidget* icon = IconWidget(style)) {
    gtk_widget_set_valign(icon, GTK_ALIGN_START);
    gtk_box_pack_start(GTK_BOX(row), icon, FALSE, FALSE, 0);
  }
  GtkWidget* text = gtk_label_new(prompt.c_str());
  gtk_label_set_line_wrap(GTK_LABEL(text), TRUE);
  gtk_label_set_line_wrap_mode(GTK_LABEL(text), PANGO_WRAP_WORD_CHAR);
  gtk_label_set_max_width_chars(GTK_LABEL(text), 40);
  gtk_label_set_xalign(GTK_LABEL(text), 0);
  gtk_label_set_selectable(GTK_LABEL(text), FALSE);
  gtk_box_pack_start(GTK_BOX(row), text, TRUE, TRUE, 0);
  gtk_box_pack_start(GTK_BOX(gtk_dialog_get_content_area(GTK_DIALOG(dialog))), row, TRUE, TRUE, 0);

  GtkWidget* ok = gtk_dialog_add_button(GTK_DIALOG(dialog), "确定", GTK_RESPONSE_OK);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  gtk_widget_show_all(row);

  // A box has no minimize or maximize of its own: only move and close.
  gtk_widget_realize(dialog);
  gdk_window_set_functions(gtk_widget_get_window(dialog), static_cast<GdkWMFunction>(GDK_FUNC_MOVE | GDK_FUNC_CLOSE));
  gtk_widget_grab_focus(ok);
  g_signal_connect(dialog, "window-state-event", G_CALLBACK(ComeBackWhenMinimized), nullptr);

  gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);

  // The window manager would hand the focus to whatever it likes; the window
  // that had it gets it back. The time of the key or click that closed the
  // box lets a window manager that guards against windows stealing the focus
  // see this as the user's doing.
  if (was_active != nullptr) {
    g_object_remove_weak_pointer(G_OBJECT(was_active), reinterpret_cast<gpointer*>(&was_active));
    gtk_window_present_with_time(was_active, UserTime(GTK_WIDGET(was_active)));
  }
  return kMessageBoxOk;
}

}  // namespace lanling::platform
