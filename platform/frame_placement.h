// Where a window opens. A window that opens centred is centred as a whole,
// with the frame and title bar that the window manager puts round it.
#pragma once

#include <gtk/gtk.h>

namespace lanling::platform {

// width and height are the client area's size. Call before the window is
// first shown: it then maps straight into its place, with no jump once the
// window manager has framed it.
void PlaceCentredOnScreen(GtkWindow* window, int width, int height);

}  // namespace lanling::platform
