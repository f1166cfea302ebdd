// The state record an embedded browser is created with: a settings block with
// the control's size in HIMETRIC, then its location as a shell link that names
// the Internet folder and the empty address "http:///" (no start page).
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "common/window_model.h"

namespace lanling {

inline constexpr std::size_t kBrowserStateSize = 208;
using BrowserState = std::array<std::uint8_t, kBrowserStateSize>;

namespace browser_state_detail {

// GUIDs as they lie in memory: Data1, Data2, Data3 little-endian, then Data4.
using GuidBytes = std::array<std::uint8_t, 16>;

// {0057D0E0-3573-11CF-AE69-08002B2E1262}: the shell's large-icon view.
constexpr GuidBytes kLargeIconView = {0xE0, 0xD0, 0x57, 0x00, 0x73, 0x35, 0xCF, 0x11,
                                      0xAE, 0x69, 0x08, 0x00, 0x2B, 0x2E, 0x12, 0x62};
// {00021401-0000-0000-C000-000000000046}: the shell link class.
constexpr GuidBytes kShellLinkClass = {0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                       0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};
// {871C5380-42A0-1069-A2EA-08002B30309D}: the Internet root folder.
constexpr GuidBytes kInternetFolder = {0x80, 0x53, 0x1C, 0x87, 0xA0, 0x42, 0x69, 0x10,
                                       0xA2, 0xEA, 0x08, 0x00, 0x2B, 0x30, 0x30, 0x9D};

constexpr std::size_t kSettingsBlockSize = 76;
constexpr std::size_t kLinkHeaderSize = 76;

class Writer {
 public:
  constexpr explicit Writer(BrowserState& out) : out_(out) {}
  constexpr void U16(std::uint16_t v) {
    out_[at_++] = v & 0xFF;
    out_[at_++] = v >> 8;
  }
  constexpr void U32(std::uint32_t v) {
    U16(v & 0xFFFF);
    U16(v >> 16);
  }
  constexpr void Byte(std::uint8_t v) { out_[at_++] = v; }
  constexpr void Zeros(std::size_t n) { at_ += n; }  // the record starts zeroed
  constexpr void Guid(const GuidBytes& g) {
    for (std::uint8_t b : g) out_[at_++] = b;
  }
  constexpr std::size_t at() const { return at_; }

 private:
  BrowserState& out_;
  std::size_t at_ = 0;
};

}  // namespace browser_state_detail

// Builds the record byte for byte for a control of the given size in twips.
constexpr BrowserState MakeBrowserState(std::int32_t width_twips, std::int32_t height_twips) {
  using namespace browser_state_detail;
  BrowserState state{};
  Writer w(state);

  // Settings block, bytes 0-75.
  w.U32(kSettingsBlockSize);
  w.U32(static_cast<std::uint32_t>(TwipsToHimetric(width_twips)));
  w.U32(static_cast<std::uint32_t>(TwipsToHimetric(height_twips)));
  w.Zeros(24);
  w.U32(kSettingsBlockSize);
  w.Zeros(8);
  w.U32(1);
  w.Guid(kLargeIconView);
  w.U32(8);
  w.Zeros(4);

  // Location, bytes 76-207: a shell link header...
  w.U32(kLinkHeaderSize);
  w.Guid(kShellLinkClass);
  w.U32(0x81);   // link flags: target ID list, Unicode strings
  w.Zeros(4);    // file attributes
  w.Zeros(24);   // creation, access and write times
  w.Zeros(4);    // file size
  w.Zeros(4);    // icon index
  w.U32(1);      // show command: normal
  w.Zeros(2);    // hot key
  w.Zeros(10);   // reserved

  // ...its target ID list: the Internet folder, then the empty address...
  constexpr std::u16string_view kAddress = u"http:///";
  constexpr std::uint16_t kFolderItemSize = 2 + 2 + 16;
  constexpr std::uint16_t kAddressItemSize = 2 + 2 + 4 + (kAddress.size() + 1) * 2 + 2;
  w.U16(kFolderItemSize + kAddressItemSize + 2);
  w.U16(kFolderItemSize);
  w.Byte(0x1F);
  w.Byte(0x00);
  w.Guid(kInternetFolder);
  w.U16(kAddressItemSize);
  w.Byte(0x61);
  w.Byte(0x80);
  w.Zeros(4);
  for (char16_t c : kAddress) w.U16(c);
  w.U16(0);    // the address's terminating zero
  w.Zeros(2);
  w.U16(0);    // end of the ID list

  // ...and the terminal block.
  w.U32(0);
  // In a constant expression this stops the build.
  if (w.at() != kBrowserStateSize) throw std::logic_error("browser state record has the wrong length");
  return state;
}

// The extents stored in bytes 4-11, in HIMETRIC.
struct BrowserExtents {
  std::int32_t width_himetric = 0;
  std::int32_t height_himetric = 0;
};
BrowserExtents ReadBrowserExtents(const std::uint8_t* state);

// The browser's size in pixels, as its stored state gives it.
struct BrowserPixelSize {
  int width = 0;
  int height = 0;
};
inline BrowserPixelSize BrowserSizeInPixels(const std::uint8_t* state) {
  const BrowserExtents extents = ReadBrowserExtents(state);
  return {HimetricToPixels(extents.width_himetric), HimetricToPixels(extents.height_himetric)};
}

}  // namespace lanling
