/*
 * Picks a reload or a notice from the time since the web process last ended.
 */
#include "platform/web_process_restart.h"

namespace lanling::platform {

AfterWebProcessEnded DecideAfterWebProcessEnded(std::optional<std::chrono::steady_clock::time_point> previous,
                                                std::chrono::steady_clock::time_point now) {
  // Ends 9 s apart show the notice; exactly 10 s apart, or a first end, loads again.
  if (previous && now - *previous < kWebProcessEndsTooOften) return AfterWebProcessEnded::kShowNotice;
  return AfterWebProcessEnded::kLoadAgain;
}

}  // namespace lanling::platform
