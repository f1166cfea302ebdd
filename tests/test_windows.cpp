// Test windows of the tests' own, run by the real forms run time: a window
// titled "fault" whose Activate calls a member that its browser lacks.
#include <array>

#include "common/browser_state.h"
#include "common/forms_runtime.h"
#include "platform/gtk_runtime.h"

namespace {

using namespace lanling;

constexpr BrowserState kBrowserState = MakeBrowserState(3000, 2000);

const ControlDefinition kControls[] = {
    {.name = "WebBrowser1", .kind = ControlKind::WebBrowser, .box = {0, 0, 3000, 2000}, .tab_index = 0,
     .browser_state = kBrowserState},
};

void Form_Activate(FormsRuntime& runtime, FormWindow& me) {
  const std::array<Variant, 1> arguments{std::u16string(u"http://fault.example/")};
  runtime.CallByDispatchId(me.Control("WebBrowser1"), 999, arguments);
}

constexpr EventBinding kBindings[] = {{kFormSource, EventKind::Activate, Form_Activate}};

const WindowDefinition kFault = {
    .name = "fault",
    .caption = "fault",
    .back_color = kWhite,
    .border_style = BorderStyle::FixedSingle,
    .link_topic = "Form1",
    .client = {.left = 45, .top = 330, .width = 3000, .height = 2000},
    .controls = kControls,
    .bindings = kBindings,
};

const WindowDefinition* const kWindows[] = {&kFault};

}  // namespace

int main() { platform::RunProject({.windows = kWindows, .startup_window = "fault"}); }
