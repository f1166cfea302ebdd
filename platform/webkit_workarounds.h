// Known WebKitGTK problems and what we do about them, in one place. Each
// setting is for the program's own WebKit only: see own_environment.h.
#pragma once

#include <gdk/gdk.h>

namespace lanling::platform {

// Call once GTK has opened its display and before the first web view is
// made: the settings follow the display backend actually in use. Sets
// nothing the user has already set.
void ApplyWebKitWorkarounds(GdkDisplay* display);

}  // namespace lanling::platform
