#include "platform/proxy_settings.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace lanling::platform {
namespace {

constexpr std::array<std::string_view, 6> kSchemes = {"http", "https", "socks", "socks4", "socks4a", "socks5"};

std::string Lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool IsHostNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
}

bool IsIpv6Character(char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; }

// Characters an address's user part may hold as they are (RFC 3986), with
// "%" for escapes.
bool IsUserInfoCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("-._~!$&'()*+,;=:%").find(c) != std::string_view::npos;
}

bool ValidPort(std::string_view port) {
  if (port.empty() || port.size() > 5) return false;
  if (!std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  const int number = std::stoi(std::string(port));
  return number >= 1 && number <= 65535;
}

// host[:port], where host is a name, an IPv4 address or a bracketed IPv6 one.
bool ValidHostAndPort(std::string_view text, bool port_required) {
  std::string_view host = text;
  std::string_view rest;
  if (text.starts_with('[')) {
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos) return false;
    const std::string_view inside = text.substr(1, close - 1);
    if (inside.find(':') == std::string_view::npos || !std::all_of(inside.begin(), inside.end(), IsIpv6Character))
      return false;
    host = text.substr(0, close + 1);
    rest = text.substr(close + 1);
  } else {
    const std::size_t colon = text.find(':');
    if (colon != std::string_view::npos) {
      host = text.substr(0, colon);
      rest = text.substr(colon);
    }
    if (host.empty() || !std::all_of(host.begin(), host.end(), IsHostNameCharacter)) return false;
    if (host.front() == '.' || host.front() == '-' || host.find("..") != std::string_view::npos) return false;
  }
  if (rest.empty()) return !port_required;
  return rest.front() == ':' && ValidPort(rest.substr(1));
}

}  // namespace

std::optional<std::string> ParseProxyAddress(std::string_view value) {
  std::string scheme = "http";
  std::string_view rest = value;
  // Without a scheme, only host:port reads as an address; a lone word such
  // as "garbage" is more likely a mistake than a proxy's host name.
  bool port_required = true;
  if (const std::size_t separator = value.find("://"); separator != std::string_view::npos) {
    port_required = false;
    scheme = Lowered(value.substr(0, separator));
    rest = value.substr(separator + 3);
    if (std::find(kSchemes.begin(), kSchemes.end(), scheme) == kSchemes.end()) return std::nullopt;
  }
  // Nothing may follow the address but one closing "/".
  if (rest.ends_with('/')) rest.remove_suffix(1);
  if (rest.find_first_of("/?#") != std::string_view::npos) return std::nullopt;

  std::string_view authority = rest;
  if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) {
    const std::string_view user = rest.substr(0, at);
    if (user.empty() || !std::all_of(user.begin(), user.end(), IsUserInfoCharacter)) return std::nullopt;
    authority = rest.substr(at + 1);
  }
  if (!ValidHostAndPort(authority, port_required)) return std::nullopt;
  return scheme + "://" + std::string(rest);
}

}  // namespace lanling::platform
