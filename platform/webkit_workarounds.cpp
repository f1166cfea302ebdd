#include "platform/webkit_workarounds.h"

#include <cstdlib>

namespace lanling::platform {

void ApplyWebKitWorkarounds() {
  // The DMA-BUF renderer needs a GPU that can share buffers with the display.
  // On X11 without one (virtual machines, software-only X servers) the web
  // view stays blank or the web process aborts; drawing through shared memory
  // works everywhere.
  const bool x11 = std::getenv("DISPLAY") != nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr;
  if (x11) setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", /*overwrite=*/0);
}

}  // namespace lanling::platform
