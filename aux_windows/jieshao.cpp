// The introduction window: white, with one button that closes it. Label1 has
// no text and a transparent back, so it shows nothing but takes clicks.
#include "aux_windows/aux_windows.h"
#include "lanling_resources.h"

namespace lanling {
namespace jieshao_window {
namespace {

const ControlDefinition kControls[] = {
    {.name = "Command1", .kind = ControlKind::CommandButton, .caption = "确定",
     .box = {4080, 3240, 1215, 375}, .tab_index = 1},
    {.name = "Label1", .kind = ControlKind::Label,
     .box = {360, 360, 4575, 1695}, .tab_index = 0, .back_style = 0},
};

constexpr EventBinding kBindings[] = {
    {"Command1", EventKind::Click, Command1_Click},
};

}  // namespace

void Command1_Click(FormsRuntime& runtime, FormWindow& me) { RaiseOnFailure(runtime.UnloadWindow(me)); }

}  // namespace jieshao_window

const WindowDefinition jieshao = {
    .name = "jieshao",
    .caption = "软件介绍",
    .back_color = kWhite,
    .further_value_1 = 1,
    .further_value_2 = 0,
    .border_style = BorderStyle::FixedSingle,
    .icon = resources::cd_note_64_ico,
    .link_topic = "Form1",
    .max_button = false,
    .min_button = false,
    .client = {.left = 45, .top = 330, .width = 5505, .height = 3720},
    .start_up_position = 1,
    .controls = jieshao_window::kControls,
    .bindings = jieshao_window::kBindings,
};

}  // namespace lanling
