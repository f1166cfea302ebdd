// The player window: a black, borderless 785 x 543 window. A header strip
// holds five white links and three picture buttons; under the black band
// Frame1 lies the embedded browser, whose top 65 px the band hides and whose
// right and bottom the window cuts off.
#include "player_window/frm_main.h"

#include "common/browser_state.h"
#include "common/site_addresses.h"
#include "common/site_helpers.h"
#include "lanling_resources.h"

namespace lanling {
namespace frm_main {
namespace {

// Sizes are in units of 1/15 pixel, so this is 921 x 545 px. It must equal the width and height of
// WebBrowser1's box below: the view takes its size from here, the visible area is worked out from
// the box.
constexpr BrowserState kWebBrowser1State = MakeBrowserState(13815, 8175);

constexpr std::uint8_t kTransparent = 0;

// The order is the stacking order: Frame1 must stand before WebBrowser1 to lie above it. The band
// ends at 1080 + 1095 = 2175 and the browser starts at 1200, so 975 units, or 65 px, are hidden.
// The window cuts 136 px off the right and 82 px off the bottom, which leaves 785 x 398 px of the
// page in view. The picture buttons start at 712, 736 and 760 px and are 25 px wide, so the last
// ends at the window's right edge, 785.
const ControlDefinition kControls[] = {
    {.name = "Frame1", .kind = ControlKind::Frame, .caption = "Frame1", .back_color = kBlack,
     .box = {0, 1080, 11775, 1095}, .tab_index = 7, .border_style = 0},
    {.name = "WebBrowser1", .kind = ControlKind::WebBrowser,
     .box = {0, 1200, 13815, 8175}, .tab_index = 2, .browser_state = kWebBrowser1State},
    {.name = "asPopup2", .kind = ControlKind::PictureButton,
     .box = {10680, 0, 375, 255}, .button_settings = &kMinimizeButton},
    {.name = "asPopup3", .kind = ControlKind::PictureButton,
     .box = {11040, 0, 375, 255}, .button_settings = &kOfficialSiteButton},
    {.name = "asPopup1", .kind = ControlKind::PictureButton,
     .box = {11400, 0, 375, 255}, .button_settings = &kCloseButton},
    {.name = "Label7", .kind = ControlKind::Label, .caption = "娱乐游戏", .fore_color = kWhite,
     .box = {5160, 120, 1095, 375}, .tab_index = 8, .back_style = kTransparent},
    {.name = "Label6", .kind = ControlKind::Label, .caption = "歌曲推荐", .fore_color = kWhite,
     .box = {6360, 120, 855, 255}, .tab_index = 6, .back_style = kTransparent},
    {.name = "Label5", .kind = ControlKind::Label, .caption = "软件申明", .fore_color = kWhite,
     .box = {7440, 120, 735, 255}, .tab_index = 5, .back_style = kTransparent},
    {.name = "Label4", .kind = ControlKind::Label, .caption = "官方网站", .fore_color = kWhite,
     .box = {8400, 120, 735, 255}, .tab_index = 4, .back_style = kTransparent},
    {.name = "Label3", .kind = ControlKind::Label, .caption = "关于我们", .fore_color = kWhite,
     .box = {9360, 120, 735, 255}, .tab_index = 3, .back_style = kTransparent},
    {.name = "Label2", .kind = ControlKind::Label,
     .box = {12600, 0, 375, 375}, .tab_index = 1, .back_style = kTransparent},
    {.name = "Label1", .kind = ControlKind::Label,
     .box = {13320, 0, 495, 375}, .tab_index = 0, .back_style = kTransparent},
};

// Sources are matched to controls by name, so renaming a control above means changing its row here
// too. Labels raise Click; picture buttons raise Press, which comes on release over the button.
constexpr EventBinding kBindings[] = {
    {kFormSource, EventKind::Activate, Form_Activate},
    {"Label7", EventKind::Click, Label7_Click},
    {"Label6", EventKind::Click, Label6_Click},
    {"Label4", EventKind::Click, Label4_Click},
    {"Label5", EventKind::Click, Label5_Click},
    {"Label3", EventKind::Click, Label3_Click},
    {"asPopup2", EventKind::Press, asPopup2_Press},
    {"asPopup3", EventKind::Press, asPopup3_Press},
    {"asPopup1", EventKind::Press, asPopup1_Press},
    {"Label1", EventKind::Click, Label1_Click},
};

}  // namespace

// The browser starts without a page, and this gives it one. Nothing here remembers an earlier
// call, so each Activate event navigates again.
void Form_Activate(FormsRuntime& runtime, FormWindow& me) {
  NavigateEmbedded(runtime, me.Control("WebBrowser1"), site_addresses::PlayerPage);
}

}  // namespace frm_main

// The client width equals Frame1's, so the band covers the browser from edge to edge and TrimEdge
// can cut it off as a full strip. With a narrower band the notice area would still include the
// hidden 65 px.
const WindowDefinition frmMain = {
    .name = "frmMain",
    .caption = "岚铃软件V2010 beta1",
    .back_color = kBlack,
    .further_value_1 = 1,
    .further_value_2 = 0,
    .border_style = BorderStyle::None,
    .icon = resources::butterfly_128_ico,
    .link_topic = "Form1",
    .client = {.left = 0, .top = 0, .width = 11775, .height = 8145},
    .show_in_taskbar = false,
    .start_up_position = 1,
    .controls = frm_main::kControls,
    .bindings = frm_main::kBindings,
};

}  // namespace lanling
