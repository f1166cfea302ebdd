// The built-in pictures: formats and sizes, as the windows expect them.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>

#include "lanling_resources.h"

namespace lanling {
namespace {

using Bytes = std::span<const std::uint8_t>;

// Reads four bytes, lowest first, whatever the byte order of the machine. The top byte is cast
// before shifting, because as a plain int a value of 128 or more would be shifted into the sign
// bit. The caller must make sure that at + 3 lies inside the file.
std::uint32_t Le32(Bytes b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t Le16(Bytes b, std::size_t at) { return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8); }

struct IconCase {
  const char* name;
  Bytes file;
  int size;
  std::size_t bytes;
};

// The offsets follow the ICO layout: a 6-byte header and one 16-byte entry put the image at 22.
// Its own header starts there, with the width at 26, the height at 30 and the bit depth at 36.
TEST(Pictures, IconsHaveOne24BitImageAndAMask) {
  const IconCase cases[] = {{"butterfly", resources::butterfly_128_ico, 128, 51262}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The exact size is required first, so that the reads at fixed offsets below stay inside the
    // file.
    ASSERT_EQ(c.file.size(), c.bytes);
    EXPECT_EQ(Le16(c.file, 0), 0);  // reserved
    EXPECT_EQ(Le16(c.file, 2), 1);  // icon
    EXPECT_EQ(Le16(c.file, 4), 1);  // one image
    EXPECT_EQ(c.file[6], c.size);
    EXPECT_EQ(c.file[7], c.size);
    EXPECT_EQ(Le16(c.file, 12), 24);           // bits per pixel
    EXPECT_EQ(Le32(c.file, 18), 22u);          // image offset
    EXPECT_EQ(Le32(c.file, 22), 40u);          // BITMAPINFOHEADER
    EXPECT_EQ(Le32(c.file, 26), static_cast<std::uint32_t>(c.size));
    // An icon stores its height doubled, because the mask rows follow the colour rows: 256 for a
    // picture 128 high.
    EXPECT_EQ(Le32(c.file, 30), static_cast<std::uint32_t>(2 * c.size));  // colours and mask
    EXPECT_EQ(Le16(c.file, 36), 24);
    // The mask has one bit a pixel, with rows padded to four bytes: for 128 pixels, (159 / 32) * 4
    // = 16 bytes.
    const std::size_t mask_row = ((c.size + 31) / 32) * 4;
    // For the butterfly: 62 bytes of headers, 49152 of colour and 2048 of mask make 51262. The
    // colour term has no row padding, which holds only while size * 3 is a multiple of four; 384
    // is.
    EXPECT_EQ(c.bytes, 6 + 16 + 40 + static_cast<std::size_t>(c.size * c.size * 3) + mask_row * c.size);
  }
}

// bmp_bytes is 0 in the GIF rows, where it is not read.
struct PictureCase {
  const char* name;
  Bytes file;
  bool gif;
  int width, height;
  std::size_t bmp_bytes;  // for BMPs
};

TEST(Pictures, ButtonPicturesAreGif87aOr24BitBitmaps) {
  const PictureCase cases[] = {
      {"min_normal", resources::min_normal_gif, true, 24, 17, 0},
      {"min_hover", resources::min_hover_gif, true, 27, 17, 0},
      {"max_normal", resources::max_normal_gif, true, 25, 15, 0},
      {"max_hover", resources::max_hover_bmp, false, 29, 15, 1374},
      {"close_normal", resources::close_normal_gif, true, 23, 16, 0},
      {"close_hover", resources::close_hover_bmp, false, 25, 25, 1956},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.gif) {
      // The size fields end at byte 9, so ten bytes are enough for the reads below.
      ASSERT_GE(c.file.size(), 10u);
      EXPECT_EQ(std::string(c.file.begin(), c.file.begin() + 6), "GIF87a");
      EXPECT_EQ(Le16(c.file, 6), c.width);
      EXPECT_EQ(Le16(c.file, 8), c.height);
      EXPECT_EQ(c.file.back(), 0x3B);  // trailer
    } else {
      // Uncompressed rows are padded to four bytes. For max_hover, 29 * 3 = 87 becomes 88, times
      // 15 rows is 1320, plus 54 bytes of headers is 1374.
      ASSERT_EQ(c.file.size(), c.bmp_bytes);
      EXPECT_EQ(c.file[0], 'B');
      EXPECT_EQ(c.file[1], 'M');
      // The file records its own length at offset 2, so a truncated or extended picture disagrees
      // with its header.
      EXPECT_EQ(Le32(c.file, 2), c.bmp_bytes);
      EXPECT_EQ(Le32(c.file, 18), static_cast<std::uint32_t>(c.width));
      EXPECT_EQ(Le32(c.file, 22), static_cast<std::uint32_t>(c.height));
      EXPECT_EQ(Le16(c.file, 28), 24);
      EXPECT_EQ(Le32(c.file, 30), 0u);  // uncompressed
    }
  }
}

}  // namespace
}  // namespace lanling
