// Starting other programs: a whole command line is split as Windows splits
// one and started directly with an argument vector, never through a shell,
// without waiting. Each child is reaped when it ends.
#pragma once

#include <string>
#include <string_view>

namespace lanling::platform {

// Returns the started process's id as the task number. Raises the run time's
// error when the program cannot be started.
double StartCommandLine(std::u16string_view command_line);

// Hands an address to the desktop's opener, as the Windows shell would open
// it. For requests that come from outside any handler: a failure is logged.
void OpenInSystemBrowser(const std::string& address);

}  // namespace lanling::platform
