// Which proxy variable values are proxy addresses, and what WebKit is given.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/proxy_settings.h"

namespace lanling::platform {
namespace {

struct ProxyCase {
  const char* value;
  std::optional<std::string> address;  // nullopt: not a proxy address
};

TEST(ProxySettings, ValuesAndTheAddressesTheyName) {
  const ProxyCase cases[] = {
      // Accepted, with http:// for a value without a scheme.
      {"proxy.example:3128", "http://proxy.example:3128"},
      {"http://proxy.example", "http://proxy.example"},
      {"user@proxy.example:3128", "http://user@proxy.example:3128"},
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
      {"http://127.0.0.1:8080/", "http://127.0.0.1:8080"},
      {"HTTP://Proxy.Example:1", "http://Proxy.Example:1"},
      {"https://proxy.example:65535", "https://proxy.example:65535"},
      {"socks://s.example:1080", "socks://s.example:1080"},
      {"socks4://s.example:1080", "socks4://s.example:1080"},
      {"socks4a://s.example:1080", "socks4a://s.example:1080"},
      {"socks5://s.example:1080", "socks5://s.example:1080"},
      {"http://user:p%40ss@proxy.example:3128", "http://user:p%40ss@proxy.example:3128"},
      {"http://[::1]:3128", "http://[::1]:3128"},
      {"http://proxy_1.internal:80", "http://proxy_1.internal:80"},
      // Refused.
      {"garbage", std::nullopt},  // without a scheme, only host:port reads as an address
      {"proxy.example", std::nullopt},
      {"garbage here", std::nullopt},
      {"http://:99999", std::nullopt},
      {"http://:8080", std::nullopt},
      {"http://", std::nullopt},
      {"", std::nullopt},
      {"http://proxy.example:0", std::nullopt},
      {"http://proxy.example:65536", std::nullopt},
      {"http://proxy.example:", std::nullopt},
      {"http://proxy.example:80a", std::nullopt},
      {"http://proxy.example:-1", std::nullopt},
      {"http://proxy.example/path", std::nullopt},
      {"http://proxy.example//", std::nullopt},
      {"http://proxy.example?x=1", std::nullopt},
      {"http://proxy.example#top", std::nullopt},
      {"ftp://proxy.example:21", std::nullopt},
      {"socks6://s.example:1080", std::nullopt},
      {"://proxy.example", std::nullopt},
      {"http://@proxy.example", std::nullopt},
      {"http://us er@proxy.example", std::nullopt},
      {"http://proxy example", std::nullopt},
      {" http://proxy.example", std::nullopt},
      {"http://.example", std::nullopt},
      {"http://a..example", std::nullopt},
      {"http://[::1", std::nullopt},
      {"http://[zz]:80", std::nullopt},
      {"http://[::1]x", std::nullopt},
      {"socks5:s.example", std::nullopt},  // no "://": taken as host "socks5", port "s.example"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ParseProxyAddress(c.value), c.address);
  }
}

}  // namespace
}  // namespace lanling::platform
