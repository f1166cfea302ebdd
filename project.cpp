/*
 * Builds the project description once, in static storage, so the returned reference and the window
 * table behind it stay valid.
 */
#include "project.h"

#include "aux_windows/aux_windows.h"
#include "player_window/frm_main.h"

namespace lanling {

const ProjectDescription& Project() {
  static const WindowDefinition* const kWindows[] = {&frmMain, &update, &yinyue, &jieshao, &about, &help};
  static const ProjectDescription kProject = {.windows = kWindows, .startup_window = "frmMain"};
  return kProject;
}

}  // namespace lanling
