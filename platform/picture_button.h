// The picture button: a small windowed button drawn from its pictures, the
// normal one at rest, the mouse-over one under the pointer and the pressed one
// while the left button is held down on it. It raises Press once for each
// press: when the left button, pressed on it, is released over it.
// A picture larger than the button is cut to its box.
#pragma once

#include <gtk/gtk.h>

#include <functional>

#include "common/window_model.h"

namespace lanling::platform {

class PictureButton {
 public:
  PictureButton(const PictureButtonSettings& settings, int width, int height, std::function<void()> on_press);
  ~PictureButton();
  PictureButton(const PictureButton&) = delete;
  PictureButton& operator=(const PictureButton&) = delete;

  // The button's own window, to place in its parent.
  GtkWidget* widget() const { return box_; }

 private:
  static gboolean OnDraw(GtkWidget* widget, cairo_t* cr, PictureButton* self);
  static gboolean OnCrossing(GtkWidget* widget, GdkEventCrossing* event, PictureButton* self);
  static gboolean OnButtonPress(GtkWidget* widget, GdkEventButton* event, PictureButton* self);
  static gboolean OnButtonRelease(GtkWidget* widget, GdkEventButton* event, PictureButton* self);
  bool PointerInside(double x, double y) const;

  GtkWidget* box_ = nullptr;
  GdkPixbuf* normal_ = nullptr;
  GdkPixbuf* mouse_over_ = nullptr;
  GdkPixbuf* pressed_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  bool hover_ = false;
  bool held_ = false;
  std::function<void()> on_press_;
};

}  // namespace lanling::platform
