/*
 * Splits a Windows command line in one pass, with at as the only position, and maps a program name
 * to the one to start. The program name is read first under simpler rules than the arguments.
 */
#include "platform/command_line.h"

namespace lanling::platform {
namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

}  // namespace

std::vector<std::u16string> SplitCommandLine(std::u16string_view line) {
  std::vector<std::u16string> words;
  std::size_t at = 0;

  // The program name: quotes group it, and a backslash is an ordinary character.
  std::u16string program;
  if (at < line.size() && line[at] == u'"') {
    ++at;
    while (at < line.size() && line[at] != u'"') program += line[at++];
    if (at < line.size()) ++at;
  } else {
    while (at < line.size() && !IsBlank(line[at])) program += line[at++];
  }
  // Added even when empty, so the result has at least one element.
  words.push_back(program);

  // The arguments.
  while (true) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    if (at >= line.size()) break;
    std::u16string word;
    bool quoted = false;
    while (at < line.size() && (quoted || !IsBlank(line[at]))) {
      // Backslashes are counted first, as their meaning depends on what follows. Before a quote
      // each pair gives one backslash and an odd one left over escapes the quote: three and a
      // quote give one backslash and a quote.
      std::size_t backslashes = 0;
      while (at < line.size() && line[at] == u'\\') ++backslashes, ++at;
      if (at < line.size() && line[at] == u'"') {
        word.append(backslashes / 2, u'\\');
        if (backslashes % 2 == 1) {
          word += u'"';  // an escaped quote
          ++at;
        } else if (quoted && at + 1 < line.size() && line[at + 1] == u'"') {
          word += u'"';  // "" inside quotes stands for one quote
          at += 2;
        } else {
          // A quote switches grouping without ending the word, so a"b c"d is the one word ab cd,
          // and "" alone is an empty argument.
          quoted = !quoted;
          ++at;
        }
      } else {
        word.append(backslashes, u'\\');
        // The backslashes may have run up to the end of the line or to a blank that ends the word,
        // so both are tested again.
        if (at < line.size() && (quoted || !IsBlank(line[at]))) word += line[at++];
      }
    }
    words.push_back(word);
  }
  return words;
}

std::u16string ProgramFor(std::u16string_view program_name) {
  std::u16string_view base = program_name;
  if (const auto slash = base.find_last_of(u"\\/"); slash != std::u16string_view::npos)
    base = base.substr(slash + 1);
  // Only the part after the last slash is compared, but an unmatched name is returned with its
  // path.
  if (EqualsIgnoringCase(base, u"explorer.exe") || EqualsIgnoringCase(base, u"explorer")) return u"xdg-open";
  return std::u16string(program_name);
}

}  // namespace lanling::platform
