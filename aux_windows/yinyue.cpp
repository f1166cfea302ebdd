// The song-recommendation window: the second site's add-music page fills it
// but for a 2 px strip at the bottom; the browser's right 3 px are cut off.
#include "aux_windows/aux_windows.h"
#include "common/browser_state.h"
#include "common/site_addresses.h"
#include "common/site_helpers.h"
#include "lanling_resources.h"

namespace lanling {
namespace yinyue_window {
namespace {

constexpr BrowserState kWebBrowser1State = MakeBrowserState(10695, 7455);

const ControlDefinition kControls[] = {
    {.name = "WebBrowser1", .kind = ControlKind::WebBrowser,
     .box = {0, 0, 10695, 7455}, .tab_index = 0, .browser_state = kWebBrowser1State},
};

constexpr EventBinding kBindings[] = {
    {kFormSource, EventKind::Activate, Form_Activate},
};

}  // namespace

void Form_Activate(FormsRuntime& runtime, FormWindow& me) {
  NavigateEmbedded(runtime, me.Control("WebBrowser1"), site_addresses::AddMusicPage);
}

}  // namespace yinyue_window

const WindowDefinition yinyue = {
    .name = "yinyue",
    .caption = "伤感情歌推荐,您推荐的歌曲我们会给喜欢伤感情歌的朋友共分享！",
    .further_value_1 = 1,
    .further_value_2 = 0,
    .border_style = BorderStyle::FixedSingle,
    .icon = resources::cd_note_64_ico,
    .link_topic = "Form1",
    .max_button = false,
    .min_button = false,
    .client = {.left = 45, .top = 330, .width = 10650, .height = 7485},
    .start_up_position = 1,
    .controls = yinyue_window::kControls,
    .bindings = yinyue_window::kBindings,
};

}  // namespace lanling
