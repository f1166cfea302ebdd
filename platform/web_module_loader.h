// Loads the browser module (see web_module.h) the first time a browser is
// built.
#pragma once

#include "platform/web_module.h"

namespace lanling::platform {

// The module's entry point. Without its module the program cannot show its
// page: it says so and ends.
NewWebBrowserFunction WebBrowserFactory();

}  // namespace lanling::platform
