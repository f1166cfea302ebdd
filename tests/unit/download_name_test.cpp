// The name a save dialog suggests for a download.
#include <gtest/gtest.h>

#include <string>

#include "platform/download_name.h"

namespace lanling::platform {
namespace {

TEST(DownloadName, NoFoldersNoLeadingDotNoControlCharacters) {
  const struct {
    std::string suggested;
    std::string safe;
  } cases[] = {
      {"song.mp3", "song.mp3"},
      {"../../.bashrc", "bashrc"},
      {".hidden", "hidden"},
      {"...dots", "dots"},
      {" . .x", "x"},
      {"a/b\\c.mp3", "c.mp3"},
      {"/etc/passwd", "passwd"},
      {"C:\\Windows\\win.ini", "win.ini"},
      {"dir/", "download"},
      {"", "download"},
      {".", "download"},
      {"..", "download"},
      {"   ", "download"},
      {std::string("evil\0.sh.mp3", 12), "evil.sh.mp3"},
      {"line\nbreak\ttab\x7f.mp3", "linebreaktab.mp3"},
      {"c1\xC2\x85" "control.mp3", "c1control.mp3"},
      {"trailing blank.mp3  ", "trailing blank.mp3"},
      {"岚铃 歌曲.mp3", "岚铃 歌曲.mp3"},
      // Bytes that are not UTF-8 (a lone continuation, an overlong slash, a surrogate) go.
      {"bad\x80\xC0\xAF\xED\xA0\x80name.mp3", "badname.mp3"},
      {"..\xC0\xAF..\xC0\xAFx", "x"},
  };
  for (const auto& c : cases) EXPECT_EQ(SafeFileName(c.suggested), c.safe) << c.suggested;
}

TEST(DownloadName, LongNamesKeepTheirExtensionAndWholeCharacters) {
  const std::string ascii = SafeFileName(std::string(1000, 'a') + ".mp3");
  EXPECT_EQ(ascii, std::string(251, 'a') + ".mp3");

  std::string chinese;
  for (int i = 0; i < 200; ++i) chinese += "歌";
  const std::string cut = SafeFileName(chinese + ".flac");
  EXPECT_LE(cut.size(), 255u);
  EXPECT_EQ(cut.substr(cut.size() - 5), ".flac");
  EXPECT_EQ((cut.size() - 5) % 3, 0u) << "a character was split";

  // An "extension" that long is part of the name.
  const std::string no_type = SafeFileName("x." + std::string(400, 'b'));
  EXPECT_EQ(no_type, "x." + std::string(253, 'b'));
}

}  // namespace
}  // namespace lanling::platform
