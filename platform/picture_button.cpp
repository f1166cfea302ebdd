/*
 * Draws a button from three pictures and reports a press when the primary mouse button is released
 * over it. Crossing and button events set two shared flags, hover_ and held_, and queue a redraw;
 * OnDraw picks the picture from them. The callback needs a press seen here and a release inside,
 * so dragging off before letting go cancels it.
 */
#include "platform/picture_button.h"

#include "platform/pictures.h"

namespace lanling::platform {

PictureButton::PictureButton(const PictureButtonSettings& settings, int width, int height,
                             std::function<void()> on_press)
    : width_(width), height_(height), on_press_(std::move(on_press)) {
  normal_ = LoadPicture(settings.custompicture);
  mouse_over_ = LoadPicture(settings.mouseoverpicture);
  pressed_ = LoadPicture(settings.mousedownpicture);

  box_ = gtk_event_box_new();
  // A new widget's reference is floating; sinking it makes it ours, so box_ stays valid until the
  // destructor, even if a container drops it.
  g_object_ref_sink(box_);
  gtk_widget_set_size_request(box_, width, height);
  gtk_widget_add_events(box_, GDK_ENTER_NOTIFY_MASK | GDK_LEAVE_NOTIFY_MASK | GDK_BUTTON_PRESS_MASK |
                                  GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK);
  g_signal_connect(box_, "draw", G_CALLBACK(OnDraw), this);
  g_signal_connect(box_, "enter-notify-event", G_CALLBACK(OnCrossing), this);
  g_signal_connect(box_, "leave-notify-event", G_CALLBACK(OnCrossing), this);
  g_signal_connect(box_, "button-press-event", G_CALLBACK(OnButtonPress), this);
  g_signal_connect(box_, "button-release-event", G_CALLBACK(OnButtonRelease), this);
}

PictureButton::~PictureButton() {
  // Handlers go first: a container may keep the widget alive after our unref, and its signals
  // would then reach a destroyed object.
  g_signal_handlers_disconnect_by_data(box_, this);
  g_object_unref(box_);
  g_object_unref(normal_);
  g_object_unref(mouse_over_);
  g_object_unref(pressed_);
}

bool PictureButton::PointerInside(double x, double y) const {
  // The far edges are outside: with a width of 80, x = 79.5 is inside and x = 80 is not.
  return x >= 0 && y >= 0 && x < width_ && y < height_;
}

gboolean PictureButton::OnDraw(GtkWidget*, cairo_t* cr, PictureButton* self) {
  // Held but dragged off shows the normal picture, the sign that a release there does nothing.
  GdkPixbuf* picture = self->held_ && self->hover_ ? self->pressed_ : self->hover_ ? self->mouse_over_ : self->normal_;
  // Under a picture smaller than the button lies the header's black.
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  // The picture is drawn unscaled from the top left corner; the clip cuts off what exceeds the
  // button.
  cairo_rectangle(cr, 0, 0, self->width_, self->height_);
  cairo_clip(cr);
  gdk_cairo_set_source_pixbuf(cr, picture, 0, 0);
  cairo_paint(cr);
  return TRUE;
}

gboolean PictureButton::OnCrossing(GtkWidget* widget, GdkEventCrossing* event, PictureButton* self) {
  // While the button is held the pointer is grabbed; crossings still say
  // whether it is over the button.
  const bool hover = event->type == GDK_ENTER_NOTIFY;
  if (hover != self->hover_) {
    self->hover_ = hover;
    gtk_widget_queue_draw(widget);
  }
  return FALSE;
}

gboolean PictureButton::OnButtonPress(GtkWidget* widget, GdkEventButton* event, PictureButton* self) {
  // GTK reports a double click's second press also as GDK_2BUTTON_PRESS; ignoring that one leaves
  // two presses for two clicks.
  if (event->button != GDK_BUTTON_PRIMARY || event->type != GDK_BUTTON_PRESS) return FALSE;
  self->held_ = true;
  self->hover_ = true;
  gtk_widget_queue_draw(widget);
  return TRUE;
}

gboolean PictureButton::OnButtonRelease(GtkWidget* widget, GdkEventButton* event, PictureButton* self) {
  if (event->button != GDK_BUTTON_PRIMARY || !self->held_) return FALSE;
  self->held_ = false;
  self->hover_ = self->PointerInside(event->x, event->y);
  gtk_widget_queue_draw(widget);
  // Comes after the flags and the redraw request, so a callback that runs its own main loop has
  // the button drawn as released.
  if (self->hover_ && self->on_press_) self->on_press_();
  return TRUE;
}

}  // namespace lanling::platform
