// Which part of an embedded browser's page the user can see: the part of its
// box that the client area shows, less the strips that windowed controls
// lying above it cover at its edges. Notices the browser shows itself go
// there, and not under a band or beyond the window's edge.
#pragma once

#include "common/window_model.h"
#include "platform/client_area.h"

namespace lanling::platform {

// In the browser's own coordinates (its page's top left is 0, 0).
PixelRect VisiblePageArea(const WindowDefinition& window, const ControlDefinition& browser);

}  // namespace lanling::platform
