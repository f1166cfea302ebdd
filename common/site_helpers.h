// The two ways the program reaches the web.
#pragma once

#include <string_view>

#include "common/forms_runtime.h"

namespace lanling {

// Dispatch number of the embedded browser's Navigate method.
inline constexpr std::int32_t kNavigateDispatchId = 104;

// Loads an address into a window's own embedded browser.
void NavigateEmbedded(FormsRuntime& runtime, AutomationObject& browser, std::u16string_view address);

// Starts a command line of SiteAddresses, which opens the address in the
// system's web browser; the task number is dropped.
void OpenExternalUrl(FormsRuntime& runtime, std::u16string_view command_line);

}  // namespace lanling
