// Which addresses a page may have the program open or load.
#include <gtest/gtest.h>

#include <string>

#include "platform/page_rules.h"

namespace lanling::platform {
namespace {

// The scheme comes back in lower case, so callers can compare it directly. An empty result means
// that the address has none.
TEST(PageRules, SchemeIsReadAsAnAddressSpellsIt) {
  EXPECT_EQ(SchemeOf("HTTPS://x.example/"), "https");
  EXPECT_EQ(SchemeOf("svn+ssh://host/"), "svn+ssh");
  EXPECT_EQ(SchemeOf("about:blank"), "about");
  // No scheme: a relative address, a leading blank or digit, a colon later in a path.
  EXPECT_EQ(SchemeOf("/a:b"), "");
  // The blank is not trimmed away, so an address with a leading blank has no scheme and is not
  // taken for a web address.
  EXPECT_EQ(SchemeOf(" http://x"), "");
  EXPECT_EQ(SchemeOf("1http://x"), "");
  // A word without a colon is not a scheme, even if it spells one.
  EXPECT_EQ(SchemeOf("http"), "");
  EXPECT_EQ(SchemeOf(""), "");
}

// Only http and https pass, in either letter case. The "-e" row matters because the text is meant
// for another program, which could read a leading dash as an option.
TEST(PageRules, OnlyWebAddressesGoToTheOpener) {
  const struct {
    const char* address;
    bool opened;
  } cases[] = {
      {"http://www.example.org/", true},
      {"https://www.example.org/a?b#c", true},
      {"HTTP://WWW.EXAMPLE.ORG/", true},
      {"foo://x", false},
      {"smb://host/share", false},
      {"file:///etc/passwd", false},
      {"data:text/html,<script>alert(1)</script>", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.org", false},
      {"about:blank", false},
      {"http", false},
      {" http://x", false},
      {"-e http://x", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(OpensInSystemBrowser(c.address), c.opened) << c.address;

  // The limit covers the whole address, including its 18-byte prefix: 18 + 8174 = 8192 bytes is
  // accepted, and one byte more is refused.
  const std::string prefix = "https://x.example/";
  EXPECT_TRUE(OpensInSystemBrowser(prefix + std::string(8192 - prefix.size(), 'a')));
  EXPECT_FALSE(OpensInSystemBrowser(prefix + std::string(8193 - prefix.size(), 'a')));
  EXPECT_FALSE(OpensInSystemBrowser(prefix + std::string(100 * 1024, 'a')));
}

// The decision rests on the address and on whether the user caused the navigation. Only mailto
// depends on the gesture: with one it is opened elsewhere, without one it is ignored, so a page
// cannot start a mail program by itself.
TEST(PageRules, NavigationsOfThePage) {
  using enum NavigationRule;
  const struct {
    const char* address;
    bool user_gesture;
    NavigationRule rule;
  } cases[] = {
      {"http://mp3.example/", false, kLoad},
      {"https://mp3.example/", true, kLoad},
      {"about:blank", false, kLoad},
      {"mailto:a@example.org", true, kOpenElsewhere},
      {"MAILTO:a@example.org", true, kOpenElsewhere},
      {"mailto:a@example.org", false, kIgnore},
      {"foo://x", true, kIgnore},
      {"foo://x", false, kIgnore},
      {"smb://host/share", true, kIgnore},
      {"file:///home/user/", true, kIgnore},
      {"tel:123", true, kIgnore},
      {"not an address", true, kIgnore},
      {"", false, kIgnore},
      // The page's own content keeps to WebKit's rules.
      {"data:text/plain,x", false, kLoad},
      {"blob:http://mp3.example/0b7e", false, kLoad},
      {"about:srcdoc", false, kLoad},
      {"about:blank#top", false, kLoad},
      {"ABOUT:BLANK", false, kLoad},
      {"about:nothing", false, kIgnore},
      {"about:blankety", false, kIgnore},
  };
  // The gesture is printed as well, since the same address can appear twice with different rules.
  for (const auto& c : cases)
    EXPECT_EQ(RuleForNavigation(c.address, c.user_gesture), c.rule) << c.address << " gesture " << c.user_gesture;
}

// Stricter than the navigation rule above: data, blob and about:srcdoc addresses may load there,
// yet the main page may not show them. A query after about:blank is still a blank page.
TEST(PageRules, ThePageItselfShowsOnlyWebPagesOrABlankOne) {
  for (const char* shown : {"http://mp3.example/", "HTTPS://mp3.example/", "about:blank", "about:blank?x"})
    EXPECT_TRUE(MainPageMayShow(shown)) << shown;
  for (const char* refused : {"data:text/html,x", "blob:http://mp3.example/0b7e", "about:srcdoc", "about:nothing",
                              "javascript:1", "foo://x", "file:///etc/passwd", ""})
    EXPECT_FALSE(MainPageMayShow(refused)) << refused;
}

// Each control character becomes one question mark, so a page's address cannot start a new log
// line or send an escape sequence to a terminal.
TEST(PageRules, LoggedAddressIsShortAndOneLine) {
  EXPECT_EQ(AddressForLog("foo://x"), "foo://x");
  EXPECT_EQ(AddressForLog("foo://a\nb\rc\x1b[2J"), "foo://a?b?c?[2J");

  // 9 + 102400 bytes: the log gets the first 200, followed by "... (102409 bytes)", the full
  // length before the cut.
  const std::string huge = "http://x/" + std::string(100 * 1024, 'a');
  const std::string logged = AddressForLog(huge);
  EXPECT_EQ(logged, huge.substr(0, 200) + "... (" + std::to_string(huge.size()) + " bytes)");

  // A cut never splits a character: 100 three-byte characters, cut before the
  // one that byte 200 falls in.
  std::string chinese;
  // Each character is three bytes. 66 of them fill 198 bytes and the 67th would cross byte 200, so
  // the cut falls back to 198.
  for (int i = 0; i < 100; ++i) chinese += "岚";
  EXPECT_EQ(AddressForLog(chinese), chinese.substr(0, 198) + "... (300 bytes)");
  // At 198 bytes the address is within the limit and comes back without the length note.
  EXPECT_EQ(AddressForLog(chinese.substr(0, 198)), chinese.substr(0, 198));
}

}  // namespace
}  // namespace lanling::platform
