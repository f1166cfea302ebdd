// The caption bar that stands for a minimized window that has no taskbar
// button: a small bar at the lower left of the desktop with the window's icon
// and title. A double click with the left button restores the window.
#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <string>

namespace lanling::platform {

class CaptionBar {
 public:
  static constexpr int kWidth = 160;
  static constexpr int kHeight = 24;

  CaptionBar(const std::string& title, GdkPixbuf* icon, std::function<void()> on_restore);
  ~CaptionBar();
  CaptionBar(const CaptionBar&) = delete;
  CaptionBar& operator=(const CaptionBar&) = delete;

 private:
  static gboolean OnDraw(GtkWidget* widget, cairo_t* cr, CaptionBar* self);
  static gboolean OnButtonPress(GtkWidget* widget, GdkEventButton* event, CaptionBar* self);

  GtkWidget* window_ = nullptr;
  std::string title_;
  GdkPixbuf* icon_ = nullptr;  // at 16 x 16
  std::function<void()> on_restore_;
};

}  // namespace lanling::platform
