// What the browser does when its web process ends (a crash, or a kill):
// it loads its page again, unless the process ended only a short while ago
// too, when loading again would only end the same way; then it shows a notice.
#pragma once

#include <chrono>
#include <optional>

namespace lanling::platform {

enum class AfterWebProcessEnded { kLoadAgain, kShowNotice };

inline constexpr std::chrono::seconds kWebProcessEndsTooOften{10};

// previous: when the web process ended the time before, if it did; times on
// a monotonic clock.
AfterWebProcessEnded DecideAfterWebProcessEnded(std::optional<std::chrono::steady_clock::time_point> previous,
                                                std::chrono::steady_clock::time_point now);

}  // namespace lanling::platform
