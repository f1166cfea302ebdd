// The proxy variables of the environment (http_proxy, https_proxy), checked.
// A value that is set must be a proxy address; one that is not is an error,
// and the browser then loads nothing rather than connect round the proxy.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lanling::platform {

// The proxy address that value names, as "scheme://[userinfo@]host[:port]",
// or nullopt when value is not one. A value without a scheme is an http
// proxy and must give its port; the schemes are http, https, socks, socks4,
// socks4a and socks5. Nothing may follow the port but one "/".
std::optional<std::string> ParseProxyAddress(std::string_view value);

// A set proxy variable whose value is not a proxy address.
struct BadProxyVariable {
  std::string name;
  std::string value;
};

}  // namespace lanling::platform
