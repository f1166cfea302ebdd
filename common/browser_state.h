// The state record an embedded browser is created with: a settings block with
// the control's size in HIMETRIC, then its location as a shell link that names
// the Internet folder and the empty address "http:///" (no start page).
#pragma once

#include <array>
#include <cstdint>

namespace lanling {

inline constexpr std::size_t kBrowserStateSize = 208;
using BrowserState = std::array<std::uint8_t, kBrowserStateSize>;

// Builds the record byte for byte for a control of the given size in twips.
BrowserState MakeBrowserState(std::int32_t width_twips, std::int32_t height_twips);

// The extents stored in bytes 4-11, in HIMETRIC.
struct BrowserExtents {
  std::int32_t width_himetric = 0;
  std::int32_t height_himetric = 0;
};
BrowserExtents ReadBrowserExtents(const std::uint8_t* state);

}  // namespace lanling
