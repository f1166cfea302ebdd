// Variables the program sets for its own processes only. WebKit's helper
// processes inherit them from us; the programs we launch for the user (the
// desktop's opener and the browser it starts) get the user's environment as
// it was, so a renderer workaround meant for our web view never reaches them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lanling::platform {

// Sets name=value for this process and its WebKit helpers, unless the user
// has set name already: a value of the user's always wins and is passed on.
void SetForOwnProcesses(const char* name, const char* value);

// The environment for a launched program: ours, without what
// SetForOwnProcesses added. Each entry is "NAME=value".
std::vector<std::string> LaunchEnvironment();

// The rule beneath LaunchEnvironment: environment minus the entries whose
// names are in own_names.
std::vector<std::string> WithoutVariables(const std::vector<std::string>& environment,
                                          const std::vector<std::string>& own_names);

}  // namespace lanling::platform
