/*
 * Remembers, for the whole process, which variables the program itself added, and leaves them out
 * of the environment copied for launched programs. A name is recorded only if the variable was
 * unset before, so a value that was already there is passed on.
 */
#include "platform/own_environment.h"

#include <algorithm>
#include <cstdlib>

extern char** environ;

namespace lanling::platform {
namespace {

std::vector<std::string>& OwnNames() {
  static std::vector<std::string> names;
  return names;
}

std::string_view NameOf(std::string_view entry) { return entry.substr(0, entry.find('=')); }

}  // namespace

void SetForOwnProcesses(const char* name, const char* value) {
  // A variable set to an empty value counts as set too.
  if (std::getenv(name) != nullptr) return;
  setenv(name, value, /*overwrite=*/0);
  OwnNames().emplace_back(name);
}

std::vector<std::string> LaunchEnvironment() {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
  return WithoutVariables(environment, OwnNames());
}

std::vector<std::string> WithoutVariables(const std::vector<std::string>& environment,
                                          const std::vector<std::string>& own_names) {
  std::vector<std::string> kept;
  // Whole names are compared, so an own name "A" does not drop "AB=1".
  for (const std::string& entry : environment)
    if (std::find(own_names.begin(), own_names.end(), NameOf(entry)) == own_names.end()) kept.push_back(entry);
  return kept;
}

}  // namespace lanling::platform
