/*
 * Recovers a browser's HIMETRIC size from its state record.
 */
#include "common/browser_state.h"

namespace lanling {

// Needs at least 12 bytes at state; 0x10 0x27 0 0 reads as 10000.
BrowserExtents ReadBrowserExtents(const std::uint8_t* state) {
  auto u32 = [state](std::size_t at) {
    return static_cast<std::int32_t>(state[at] | state[at + 1] << 8 | state[at + 2] << 16 |
                                     static_cast<std::uint32_t>(state[at + 3]) << 24);
  };
  return {u32(4), u32(8)};
}

}  // namespace lanling
