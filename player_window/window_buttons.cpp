// The three picture buttons stand in for the missing title bar: minimize,
// a maximize glyph that opens the official site, and close, which ends the
// program. Label1, which ends it too, lies outside the client area.
#include "common/site_addresses.h"
#include "common/site_helpers.h"
#include "lanling_resources.h"
#include "player_window/frm_main.h"

namespace lanling::frm_main {
namespace {

constexpr FontSetting kSongTi9 = {.name = "宋体", .size_points = 9, .charset = 134, .weight = 400};

// The three buttons store the same settings but for their pictures.
constexpr PictureButtonSettings ButtonWith(Picture normal, Picture mouse_over) {
  return {
      .extentx = 661,
      .extenty = 450,
      .custompicture = normal,
      .mouseoverpicture = mouse_over,
      .mousedownpicture = mouse_over,
      .caption = u"",
      .font = kSongTi9,
      .forecolor = 16711680,
      .backcolor = 16777215,
      .maskcolor = 16777215,
      .bevelwidth = 0,
      .layout = 3,
      .scalewidth = 25,
      .scalemode = 0,
      .scaleheight = 17,
      .backstyle = 0,
  };
}

}  // namespace

const PictureButtonSettings kMinimizeButton = ButtonWith(resources::min_normal_gif, resources::min_hover_gif);
const PictureButtonSettings kOfficialSiteButton =
    ButtonWith(resources::max_normal_gif, resources::max_hover_bmp);
const PictureButtonSettings kCloseButton = ButtonWith(resources::close_normal_gif, resources::close_hover_bmp);

void asPopup1_Press(FormsRuntime& runtime, FormWindow&) { runtime.EndProgram(); }

void asPopup2_Press(FormsRuntime& runtime, FormWindow& me) {
  RaiseOnFailure(runtime.SetWindowState(me, kWindowStateMinimized));
}

void asPopup3_Press(FormsRuntime& runtime, FormWindow&) {
  OpenExternalUrl(runtime, site_addresses::OfficialSite);
}

void Label1_Click(FormsRuntime& runtime, FormWindow&) { runtime.EndProgram(); }

}  // namespace lanling::frm_main
