// The web context that every embedded browser of the program shares: proxies
// and cache model, set up once before the first web view is made.
#pragma once

namespace lanling::platform {

void ConfigureWebContextOnce();

}  // namespace lanling::platform
