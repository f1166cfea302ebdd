/*
 * Supplies the project description, with frmMain as its only window.
 */
#include "common/project.h"

#include "player_window/frm_main.h"

namespace lanling {

const ProjectDescription& Project() {
  // Static, since kProject's span points into it.
  static const WindowDefinition* const kWindows[] = {&frmMain};
  static const ProjectDescription kProject = {.windows = kWindows, .startup_window = "frmMain"};
  return kProject;
}

}  // namespace lanling
