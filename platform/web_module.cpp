// The entry point of the browser module; see web_module.h.
#include "platform/web_module.h"

#include <type_traits>

#include "platform/start_program.h"
#include "platform/web_browser.h"

extern "C" __attribute__((visibility("default"))) lanling::AutomationObject* lanling_new_web_browser(
    const lanling::ControlDefinition& definition, const lanling::platform::PixelRect& notice_area,
    GtkWidget** widget) {
  auto* browser = new lanling::platform::WebBrowserControl(definition, lanling::platform::OpenInSystemBrowser);
  browser->ShowNoticesWithin(notice_area);
  *widget = browser->widget();
  return browser;
}

// The type the program looks the entry point up as.
static_assert(std::is_same_v<decltype(&lanling_new_web_browser), lanling::platform::NewWebBrowserFunction>);
