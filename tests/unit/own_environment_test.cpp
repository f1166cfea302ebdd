// Launched programs get the user's environment, not the program's own settings.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/own_environment.h"

namespace lanling::platform {
namespace {

// A name must match in full up to the equals sign: WEBKIT_DISABLE_DMABUF stays although it begins
// the longer name that is dropped. A variable with an empty value is dropped like any other, and
// the rest keep their order.
TEST(OwnEnvironment, DropsOnlyTheProgramsOwnVariables) {
  const std::vector<std::string> environment = {"PATH=/usr/bin", "WEBKIT_DISABLE_DMABUF_RENDERER=1",
                                                "WEBKIT_DISABLE_DMABUF=1", "EMPTY=", "HOME=/home/u"};
  EXPECT_EQ(WithoutVariables(environment, {"WEBKIT_DISABLE_DMABUF_RENDERER", "EMPTY"}),
            (std::vector<std::string>{"PATH=/usr/bin", "WEBKIT_DISABLE_DMABUF=1", "HOME=/home/u"}));
}

TEST(OwnEnvironment, AValueTheUserSetIsKeptAndPassedOn) {
  // Sets up the two cases, one name already present and one absent, whatever the test process
  // inherited.
  setenv("LANLING_TEST_USER_SET", "user", 1);
  unsetenv("LANLING_TEST_OURS");
  SetForOwnProcesses("LANLING_TEST_USER_SET", "ours");
  SetForOwnProcesses("LANLING_TEST_OURS", "ours");
  EXPECT_STREQ(std::getenv("LANLING_TEST_USER_SET"), "user");
  EXPECT_STREQ(std::getenv("LANLING_TEST_OURS"), "ours");

  const std::vector<std::string> launched = LaunchEnvironment();
  EXPECT_NE(std::find(launched.begin(), launched.end(), "LANLING_TEST_USER_SET=user"), launched.end());
  // rfind with position 0 tests only the start of the entry, so it gives 0 exactly when the entry
  // defines this variable.
  for (const std::string& entry : launched) EXPECT_NE(entry.rfind("LANLING_TEST_OURS=", 0), 0u) << entry;
}

}  // namespace
}  // namespace lanling::platform
