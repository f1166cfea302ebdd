// The web context that every embedded browser of the program shares: proxies,
// cache model and sandbox, set up once before the first web view is made.
#pragma once

#include <optional>

#include "platform/proxy_settings.h"

namespace lanling::platform {

void ConfigureWebContextOnce();

// The first proxy variable whose value is not a proxy address, if any: then
// the browsers load nothing.
const std::optional<BadProxyVariable>& BadProxySetting();

}  // namespace lanling::platform
