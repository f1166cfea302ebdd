#include "platform/frame_placement.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>

namespace lanling::platform {
namespace {

struct FrameExtents {
  long left = 0, right = 0, top = 0, bottom = 0;
};

bool ReadFrameExtents(Display* display, Window window, Atom property, FrameExtents& extents) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, window, property, 0, 4, False, XA_CARDINAL, &type, &format, &count,
                                        &remaining, &data);
  const bool found = status == Success && type == XA_CARDINAL && format == 32 && count == 4;
  if (found) {
    const auto* values = reinterpret_cast<const long*>(data);
    extents = {values[0], values[1], values[2], values[3]};
  }
  if (data != nullptr) XFree(data);
  return found;
}

// The frame the window manager will put round a window that is not mapped
// yet, asked for with _NET_REQUEST_FRAME_EXTENTS; none where the window
// manager does not answer that question.
FrameExtents ExpectedFrameExtents(GdkWindow* gdk_window) {
  FrameExtents extents;
  GdkScreen* screen = gdk_window_get_screen(gdk_window);
  if (!gdk_x11_screen_supports_net_wm_hint(screen, gdk_atom_intern_static_string("_NET_REQUEST_FRAME_EXTENTS")))
    return extents;
  Display* display = GDK_WINDOW_XDISPLAY(gdk_window);
  const Window window = GDK_WINDOW_XID(gdk_window);
  const Atom property = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
  if (ReadFrameExtents(display, window, property, extents)) return extents;

  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = window;
  request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
  request.xclient.format = 32;
  XSendEvent(display, GDK_WINDOW_XID(gdk_screen_get_root_window(screen)), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &request);
  // The window manager answers by setting the property; a short wait, as the
  // window is not shown before it knows its place.
  constexpr int kTries = 100;
  constexpr gulong kPauseMicroseconds = 5000;
  for (int i = 0; i < kTries; ++i) {
    XSync(display, False);
    if (ReadFrameExtents(display, window, property, extents)) break;
    g_usleep(kPauseMicroseconds);
  }
  return extents;
}

GdkRectangle WorkArea(GdkDisplay* display) {
  GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
  if (monitor == nullptr) monitor = gdk_display_get_monitor(display, 0);
  GdkRectangle area{0, 0, 0, 0};
  if (monitor != nullptr) gdk_monitor_get_workarea(monitor, &area);
  return area;
}

}  // namespace

void PlaceCentredOnScreen(GtkWindow* window, int width, int height) {
  GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window));
  if (!GDK_IS_X11_DISPLAY(display)) {
    // Elsewhere the compositor places windows; this is only a wish.
    gtk_window_set_position(window, GTK_WIN_POS_CENTER);
    return;
  }
  FrameExtents frame;
  if (gtk_window_get_decorated(window)) {
    // Asking needs the window's X window, though it is not shown yet.
    gtk_widget_realize(GTK_WIDGET(window));
    frame = ExpectedFrameExtents(gtk_widget_get_window(GTK_WIDGET(window)));
  }
  const GdkRectangle area = WorkArea(display);
  const long outer_width = width + frame.left + frame.right;
  const long outer_height = height + frame.top + frame.bottom;
  // With the default gravity this is where the frame's top left corner goes.
  gtk_window_set_gravity(window, GDK_GRAVITY_NORTH_WEST);
  gtk_window_move(window, static_cast<int>(area.x + (area.width - outer_width) / 2),
                  static_cast<int>(area.y + (area.height - outer_height) / 2));
}

}  // namespace lanling::platform
