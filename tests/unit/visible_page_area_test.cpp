// Where each browser's page is seen: frmMain's band hides the page's top and
// the window ends left of the page's right edge; the auxiliary windows' client
// areas cut off their browsers' edges.
#include <gtest/gtest.h>

#include "aux_windows/aux_windows.h"
#include "platform/visible_page_area.h"
#include "player_window/frm_main.h"

namespace lanling::platform {
namespace {

const ControlDefinition& Named(const WindowDefinition& window, std::string_view name) {
  for (const auto& control : window.controls)
    if (control.name == name) return control;
  throw std::logic_error("no such control");
}

struct AreaCase {
  const WindowDefinition* window;
  PixelRect expected;
};

TEST(VisiblePageArea, OfEachBrowser) {
  const AreaCase cases[] = {
      {&frmMain, {0, 65, 785, 398}},  // under the 65 px the band covers, within the window's 785 px
      {&update, {0, 0, 361, 177}},    // wholly inside its window
      {&yinyue, {0, 0, 710, 497}},    // right 3 px and nothing else cut off
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window->name);
    EXPECT_EQ(VisiblePageArea(*c.window, Named(*c.window, "WebBrowser1")), c.expected);
  }
}

TEST(VisiblePageArea, ControlsBelowTheBrowserOrInItsMiddleCutNothing) {
  const ControlDefinition controls[] = {
      {.name = "Middle", .kind = ControlKind::Frame, .box = {1500, 1500, 300, 300}},
      {.name = "Browser", .kind = ControlKind::WebBrowser, .box = {0, 0, 6000, 6000}},
      {.name = "Below", .kind = ControlKind::Frame, .box = {0, 0, 6000, 600}},
      {.name = "Label", .kind = ControlKind::Label, .box = {0, 5400, 6000, 600}},
  };
  const WindowDefinition window = {.name = "test", .client = {.width = 6000, .height = 6000}, .controls = controls};
  EXPECT_EQ(VisiblePageArea(window, controls[1]), (PixelRect{0, 0, 400, 400}));
}

TEST(VisiblePageArea, StripsAboveOnEveryEdgeAreCutOff) {
  const ControlDefinition controls[] = {
      {.name = "Top", .kind = ControlKind::Frame, .box = {0, 0, 6000, 300}},
      {.name = "Left", .kind = ControlKind::Frame, .box = {0, 0, 150, 6000}},
      {.name = "Bottom", .kind = ControlKind::CommandButton, .box = {0, 5700, 6000, 300}},
      {.name = "Right", .kind = ControlKind::Frame, .box = {5850, 0, 150, 6000}},
      {.name = "Browser", .kind = ControlKind::WebBrowser, .box = {0, 0, 6000, 6000}},
  };
  const WindowDefinition window = {.name = "test", .client = {.width = 6000, .height = 6000}, .controls = controls};
  EXPECT_EQ(VisiblePageArea(window, controls[4]), (PixelRect{10, 20, 380, 360}));
}

}  // namespace
}  // namespace lanling::platform
