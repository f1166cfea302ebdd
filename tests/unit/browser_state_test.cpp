// The embedded browser's 208-byte stored state, byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/browser_state.h"
#include "common/window_model.h"

namespace lanling {
namespace {

// Reads four bytes, lowest first: 30 5F 00 00 gives 0x5F30 = 24368. The top byte is widened to
// unsigned before its shift, because a value of 0x80 or more shifted by 24 would not fit a signed
// int.
std::uint32_t U32(const BrowserState& s, std::size_t at) {
  return s[at] | s[at + 1] << 8 | s[at + 2] << 16 | static_cast<std::uint32_t>(s[at + 3]) << 24;
}

// The record of frmMain's browser, written out from its layout by hand.
const std::vector<std::uint8_t> kFrmMainRecord = {
    // settings block: 76, 24368 x 14420 HIMETRIC
    0x4C, 0x00, 0x00, 0x00, 0x30, 0x5F, 0x00, 0x00, 0x54, 0x38, 0x00, 0x00,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0x4C, 0x00, 0x00, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x00, 0x00, 0x00,
    0xE0, 0xD0, 0x57, 0x00, 0x73, 0x35, 0xCF, 0x11, 0xAE, 0x69, 0x08, 0x00, 0x2B, 0x2E, 0x12, 0x62,
    0x08, 0x00, 0x00, 0x00, 0, 0, 0, 0,
    // shell link header
    0x4C, 0x00, 0x00, 0x00,
    0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46,
    0x81, 0x00, 0x00, 0x00,  // link flags
    0, 0, 0, 0,              // attributes
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // times
    0, 0, 0, 0, 0, 0, 0, 0,  // file size, icon index
    0x01, 0x00, 0x00, 0x00,  // show command
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // hot key, reserved
    // ID list: 50 bytes
    0x32, 0x00,
    0x14, 0x00, 0x1F, 0x00,
    0x80, 0x53, 0x1C, 0x87, 0xA0, 0x42, 0x69, 0x10, 0xA2, 0xEA, 0x08, 0x00, 0x2B, 0x30, 0x30, 0x9D,
    0x1C, 0x00, 0x61, 0x80, 0, 0, 0, 0,
    'h', 0, 't', 0, 't', 0, 'p', 0, ':', 0, '/', 0, '/', 0, '/', 0, 0, 0,
    0, 0,
    0, 0,
    // terminal block
    0, 0, 0, 0,
};

// The size is asserted first, since the loop indexes the hand-written vector up to
// kBrowserStateSize.
TEST(BrowserState, FrmMainRecordByteForByte) {
  ASSERT_EQ(kFrmMainRecord.size(), kBrowserStateSize);
  const BrowserState state = MakeBrowserState(13815, 8175);
  for (std::size_t i = 0; i < kBrowserStateSize; ++i) EXPECT_EQ(state[i], kFrmMainRecord[i]) << "byte " << i;
}

TEST(BrowserState, RecordsDifferOnlyInTheExtents) {
  struct Case {
    Twips width, height;
    std::uint32_t width_himetric, height_himetric;
  };
  // HIMETRIC is twips x 2540 / 1440, rounded: 13815 gives 24367.7, so 24368, while 5415 gives
  // 9551.5 to one place but 9551.46 exactly enough to round down to 9551.
  const Case cases[] = {{13815, 8175, 24368, 14420}, {5415, 2655, 9551, 4683}, {10695, 7455, 18865, 13150}};
  const BrowserState reference = MakeBrowserState(13815, 8175);
  for (const auto& c : cases) {
    const BrowserState state = MakeBrowserState(c.width, c.height);
    EXPECT_EQ(U32(state, 4), c.width_himetric);
    EXPECT_EQ(U32(state, 8), c.height_himetric);
    // The first 12 bytes are a four-byte size and the two extents; all that follows must not
    // depend on the window. The next check covers the size.
    EXPECT_EQ(std::memcmp(state.data() + 12, reference.data() + 12, kBrowserStateSize - 12), 0);
    EXPECT_EQ(std::memcmp(state.data(), reference.data(), 4), 0);
    const BrowserExtents extents = ReadBrowserExtents(state.data());
    // The way back must round as well: 9551 HIMETRIC is about 360.98 px, which cutting off would
    // make 360 instead of 5415 / 15 = 361.
    EXPECT_EQ(HimetricToPixels(extents.width_himetric), c.width / kTwipsPerPixel);
    EXPECT_EQ(HimetricToPixels(extents.height_himetric), c.height / kTwipsPerPixel);
  }
}

// The two button sizes round in opposite directions: 375 twips give 661.46, down to 661, and 255
// give 449.79, up to 450. Plain truncation would pass the first and fail the second.
TEST(Units, HimetricRoundsToTheNearestUnit) {
  EXPECT_EQ(TwipsToHimetric(375), 661);   // a picture button's width
  EXPECT_EQ(TwipsToHimetric(255), 450);   // and height
  EXPECT_EQ(TwipsToHimetric(8175), 14420);
  EXPECT_EQ(TwipsToHimetric(0), 0);
  EXPECT_EQ(TwipsToPixels(11775), 785);
}

}  // namespace
}  // namespace lanling
