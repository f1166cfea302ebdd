#include "platform/page_rules.h"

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
  std::string shown;
  for (std::size_t i = 0; i < address.size() && i < kLoggedAddressLength; ++i) {
    const auto c = static_cast<unsigned char>(address[i]);
    shown += c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c);
  }
  // A cut must not leave half a UTF-8 character at the end.
  if (address.size() > kLoggedAddressLength) {
    while (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80) shown.pop_back();
    if (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0x80) != 0) shown.pop_back();
    shown += "... (" + std::to_string(address.size()) + " bytes)";
  }
  return shown;
}

}  // namespace lanling::platform
