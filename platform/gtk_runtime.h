// The forms run time on GTK: opens the start-up window, runs the message loop
// and delivers each bound event to its handler. It never returns.
#pragma once

#include "common/window_model.h"

namespace lanling::platform {

[[noreturn]] void RunProject(const ProjectDescription& project);

}  // namespace lanling::platform
