#include "platform/page_rules.h"

#include <algorithm>

namespace lanling::platform {
namespace {

constexpr std::size_t kLoggedAddressLength = 200;
// Web servers refuse longer request lines (Apache and nginx at 8 KiB), so a
// longer address is no page that a browser could show, only a load on the
// desktop's opener.
constexpr std::size_t kLongestOpenedAddress = 8192;

bool IsAsciiAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = AsciiLower(c);
  return lower;
}

// Whether address is about:name, with any query or fragment.
bool IsAboutPage(std::string_view address, std::string_view name) {
  std::string_view rest = address.substr(std::string_view("about:").size());
  rest = rest.substr(0, rest.find_first_of("?#"));
  return Lower(rest) == name;
}

}  // namespace

std::string SchemeOf(std::string_view address) {
  // scheme = ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ), then ":"
  if (address.empty() || !IsAsciiAlpha(address.front())) return {};
  for (std::size_t i = 1; i < address.size(); ++i) {
    const char c = address[i];
    if (c == ':') return Lower(address.substr(0, i));
    if (!IsAsciiAlpha(c) && !IsAsciiDigit(c) && c != '+' && c != '-' && c != '.') return {};
  }
  return {};
}

bool OpensInSystemBrowser(std::string_view address) {
  if (address.size() > kLongestOpenedAddress) return false;
  const std::string scheme = SchemeOf(address);
  return scheme == "http" || scheme == "https";
}

NavigationRule RuleForNavigation(std::string_view address, bool user_gesture) {
  const std::string scheme = SchemeOf(address);
  if (scheme == "http" || scheme == "https") return NavigationRule::kLoad;
  if (scheme == "about") return IsAboutPage(address, "blank") || IsAboutPage(address, "srcdoc") ? NavigationRule::kLoad
                                                                                               : NavigationRule::kIgnore;
  // The page's own content, which WebKit never takes out of the page; the
  // page's main document gets it only through MainPageMayShow.
  if (scheme == "data" || scheme == "blob" || scheme == "javascript") return NavigationRule::kLoad;
  if (scheme == "mailto" && user_gesture) return NavigationRule::kOpenElsewhere;
  return NavigationRule::kIgnore;
}

bool MainPageMayShow(std::string_view address) {
  const std::string scheme = SchemeOf(address);
  return scheme == "http" || scheme == "https" || (scheme == "about" && IsAboutPage(address, "blank"));
}

std::string AddressForLog(std::string_view address) {
  // The cut falls before a character, never inside one.
  std::size_t end = std::min(address.size(), kLoggedAddressLength);
  while (end > 0 && end < address.size() && (static_cast<unsigned char>(address[end]) & 0xC0) == 0x80) --end;
  std::string shown;
  for (const char c : address.substr(0, end)) {
    const auto byte = static_cast<unsigned char>(c);
    shown += byte < 0x20 || byte == 0x7F ? '?' : c;
  }
  if (end < address.size()) shown += "... (" + std::to_string(address.size()) + " bytes)";
  return shown;
}

}  // namespace lanling::platform
