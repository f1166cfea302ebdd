// When the browser loads its page again after its web process ended, and
// when it shows the notice instead.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "platform/web_process_restart.h"

namespace lanling::platform {
namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

struct EndingCase {
  std::optional<milliseconds> since_previous;  // nullopt: the first ending
  AfterWebProcessEnded expected;
};

TEST(WebProcessRestart, LoadsAgainUnlessItEndedWithinTenSeconds) {
  const Clock::time_point now = Clock::time_point{} + std::chrono::hours(5);
  const EndingCase cases[] = {
      {std::nullopt, AfterWebProcessEnded::kLoadAgain},
      {milliseconds(0), AfterWebProcessEnded::kShowNotice},
      {milliseconds(500), AfterWebProcessEnded::kShowNotice},
      {milliseconds(9999), AfterWebProcessEnded::kShowNotice},
      {milliseconds(10000), AfterWebProcessEnded::kLoadAgain},
      {milliseconds(60000), AfterWebProcessEnded::kLoadAgain},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.since_previous ? c.since_previous->count() : -1);
    std::optional<Clock::time_point> previous;
    if (c.since_previous) previous = now - *c.since_previous;
    EXPECT_EQ(DecideAfterWebProcessEnded(previous, now), c.expected);
  }
}

}  // namespace
}  // namespace lanling::platform
