// Command lines split as Windows splits them, and the programs started for them.
#include <gtest/gtest.h>

#include <vector>

#include "platform/command_line.h"

namespace lanling::platform {
namespace {

struct SplitCase {
  std::u16string_view line;
  std::vector<std::u16string> words;
};

TEST(CommandLine, SplitsLikeWindows) {
  const SplitCase cases[] = {
      {u"explorer.exe http://www.lanling-soft.example", {u"explorer.exe", u"http://www.lanling-soft.example"}},
      {u"explorer.exe http://www.lanling-soft.example/", {u"explorer.exe", u"http://www.lanling-soft.example/"}},
      {u"prog", {u"prog"}},
      {u"prog  a\tb ", {u"prog", u"a", u"b"}},
      {u"\"C:\\Program Files\\x.exe\" arg", {u"C:\\Program Files\\x.exe", u"arg"}},
      {u"C:\\dir\\prog \"a b\" c", {u"C:\\dir\\prog", u"a b", u"c"}},
      {u"p a\\\\b", {u"p", u"a\\\\b"}},            // backslashes alone are kept
      {u"p a\\\"b", {u"p", u"a\"b"}},               // \" is a quote
      {u"p \"a\\\\\" b", {u"p", u"a\\", u"b"}},     // \\" is a backslash, then the closing quote
      {u"p \"a\"\"b\"", {u"p", u"a\"b"}},           // "" inside quotes is one quote
      {u"p \"\"", {u"p", u""}},                     // an empty quoted argument
      {u"p a\"b c\"d", {u"p", u"ab cd"}},
      {u"", {u""}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.words);
}

TEST(CommandLine, TheShellIsTheDesktopsOpener) {
  EXPECT_EQ(ProgramFor(u"explorer.exe"), u"xdg-open");
  EXPECT_EQ(ProgramFor(u"EXPLORER.EXE"), u"xdg-open");
  EXPECT_EQ(ProgramFor(u"explorer"), u"xdg-open");
  EXPECT_EQ(ProgramFor(u"C:\\Windows\\explorer.exe"), u"xdg-open");
  EXPECT_EQ(ProgramFor(u"notepad.exe"), u"notepad.exe");
  EXPECT_EQ(ProgramFor(u"xexplorer.exe"), u"xexplorer.exe");
}

}  // namespace
}  // namespace lanling::platform
