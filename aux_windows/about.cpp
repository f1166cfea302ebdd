// The about window: the butterfly, cut off 24 px into the top edge, the name
// with its version, and a line offering business cooperation. No handlers.
#include "aux_windows/aux_windows.h"
#include "lanling_resources.h"

namespace lanling {
namespace about_window {
namespace {

const ControlDefinition kControls[] = {
    {.name = "Label8", .kind = ControlKind::Label, .caption = "岚铃软件  V1.03",
     .box = {4200, 1200, 2295, 375}, .tab_index = 1, .back_style = 0},
    {.name = "Label6", .kind = ControlKind::Label, .caption = "业务合作：我们提供软件资源共享，互相做推广",
     .box = {1320, 2280, 3975, 375}, .tab_index = 0, .back_style = 0},
    {.name = "Image1", .kind = ControlKind::Image, .picture = resources::butterfly_128_ico,
     .box = {2040, -360, 1920, 1920}},
};

}  // namespace
}  // namespace about_window

const WindowDefinition about = {
    .name = "about",
    .caption = "关于我们",
    .back_color = kWhite,
    .further_value_1 = 1,
    .further_value_2 = 0,
    .border_style = BorderStyle::FixedSingle,
    .icon = resources::cd_note_64_ico,
    .link_topic = "Form1",
    .max_button = false,
    .min_button = false,
    .client = {.left = 45, .top = 330, .width = 7035, .height = 4935},
    .start_up_position = 1,
    .controls = about_window::kControls,
};

}  // namespace lanling
