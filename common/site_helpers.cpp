/*
 * Passes a web address to an embedded browser, or a command line to the system.
 */
#include "common/site_helpers.h"

#include <array>
#include <string>

namespace lanling {

void NavigateEmbedded(FormsRuntime& runtime, AutomationObject& browser, std::u16string_view address) {
  // Variant holds a std::u16string, so the view's text is copied here.
  const std::array<Variant, 1> arguments{std::u16string(address)};
  runtime.CallByDispatchId(browser, kNavigateDispatchId, arguments);
}

void OpenExternalUrl(FormsRuntime& runtime, std::u16string_view command_line) {
  runtime.StartProgram(command_line, kStartMinimizedWithFocus);
}

}  // namespace lanling
