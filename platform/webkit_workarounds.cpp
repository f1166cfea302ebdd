#include "platform/webkit_workarounds.h"

#include <gdk/gdkx.h>

#include "platform/own_environment.h"

namespace lanling::platform {

void ApplyWebKitWorkarounds(GdkDisplay* display) {
  // The DMA-BUF renderer needs a GPU that can share buffers with the display.
  // On X11 without one (virtual machines, software-only X servers) the web
  // view stays blank or the web process aborts; drawing through shared memory
  // works everywhere.
  if (display != nullptr && GDK_IS_X11_DISPLAY(display)) SetForOwnProcesses("WEBKIT_DISABLE_DMABUF_RENDERER", "1");

  // WebKit's GStreamer back end plays HLS streams (.m3u8) only with this
  // switch; without it a page's HLS player fetches the playlist and stops.
  SetForOwnProcesses("WEBKIT_GST_ENABLE_HLS_SUPPORT", "1");
}

}  // namespace lanling::platform
