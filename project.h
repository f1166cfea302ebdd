// The description of the project: its windows, with their handlers, and the
// start-up window. The program's entry hands it to the forms run time.
#pragma once

#include "common/window_model.h"

namespace lanling {

const ProjectDescription& Project();

}  // namespace lanling
