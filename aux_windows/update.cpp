// The update window: the version line, the update page in its own browser,
// a notice that names the second site, and a button that closes the window.
#include "aux_windows/aux_windows.h"
#include "common/browser_state.h"
#include "common/site_addresses.h"
#include "common/site_helpers.h"
#include "lanling_resources.h"

namespace lanling {
namespace update_window {
namespace {

constexpr BrowserState kWebBrowser1State = MakeBrowserState(5415, 2655);

// No control stores a colour: both labels are opaque in system colour 15,
// the window's own back colour, and the browser covers Label1's lowest row.
const ControlDefinition kControls[] = {
    {.name = "Command1", .kind = ControlKind::CommandButton, .caption = "离开",
     .box = {4080, 3480, 1215, 375}, .tab_index = 2},
    {.name = "WebBrowser1", .kind = ControlKind::WebBrowser,
     .box = {0, 600, 5415, 2655}, .tab_index = 1, .browser_state = kWebBrowser1State},
    {.name = "Label2", .kind = ControlKind::Label, .caption = "根据官方提示升级！" LANLING_SECOND_SITE_HOST_UTF8,
     .box = {360, 3480, 3255, 375}, .tab_index = 3},
    {.name = "Label1", .kind = ControlKind::Label, .caption = "软件版本：V1.03",
     .box = {1080, 240, 4095, 375}, .tab_index = 0},
};

constexpr EventBinding kBindings[] = {
    {kFormSource, EventKind::Activate, Form_Activate},
    {"Command1", EventKind::Click, Command1_Click},
};

}  // namespace

void Form_Activate(FormsRuntime& runtime, FormWindow& me) {
  NavigateEmbedded(runtime, me.Control("WebBrowser1"), site_addresses::UpdatePage);
}

void Command1_Click(FormsRuntime& runtime, FormWindow& me) { RaiseOnFailure(runtime.UnloadWindow(me)); }

}  // namespace update_window

const WindowDefinition update = {
    .name = "update",
    .caption = "升级软件",
    .further_value_1 = 1,
    .further_value_2 = 0,
    .border_style = BorderStyle::FixedSingle,
    .icon = resources::cd_note_64_ico,
    .link_topic = "Form1",
    .max_button = false,
    .min_button = false,
    .client = {.left = 45, .top = 330, .width = 5460, .height = 3855},
    .start_up_position = 1,
    .controls = update_window::kControls,
    .bindings = update_window::kBindings,
};

}  // namespace lanling
