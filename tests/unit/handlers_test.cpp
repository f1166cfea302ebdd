// Each handler of the player window makes exactly one call of the run time,
// with exactly its arguments.
#include <gtest/gtest.h>

#include <ostream>

#include "common/site_addresses.h"
#include "player_window/frm_main.h"
#include "player_window/messages.h"
#include "platform/text.h"
#include "recording_runtime.h"

namespace lanling {
namespace {

using testing::RecordingRuntime;
using testing::RecordingWindow;

// One binding and the call it must lead to. The meaning of number depends on the operation: for
// CallByDispatchId it is the dispatch number, and for an operation without a number the table has
// 0. An operation without a text has an empty one.
struct BindingCase {
  const char* source;
  EventKind event;
  const char* operation;
  std::u16string_view text;  // command line or prompt
  std::int64_t number;       // window style, state, message style
};

// How a failing case names itself: "Label7 Click -> StartProgram(\"explorer.exe ...\", 2)".
void PrintTo(const BindingCase& c, std::ostream* out) {
  // Indexed by the numeric value of EventKind, so the names must stay in the order of the
  // enumerators. GoogleTest finds PrintTo by argument lookup, which is why it stands in the same
  // namespace as BindingCase.
  constexpr const char* kEvents[] = {"Activate", "Click", "Press"};
  *out << c.source << ' ' << kEvents[static_cast<int>(c.event)] << " -> " << c.operation << "(\""
       << platform::Utf16ToUtf8(c.text) << "\", " << c.number << ')';
}

class FrmMainHandlers : public ::testing::TestWithParam<BindingCase> {};

// Looks the handler up as a source and event pair, runs it against a recording run time and
// window, and compares the single recorded call with the row.
TEST_P(FrmMainHandlers, MakeTheirOneCall) {
  const BindingCase& expected = GetParam();
  const Handler handler = frmMain.FindHandler(expected.source, expected.event);
  ASSERT_NE(handler, nullptr);

  RecordingRuntime runtime;
  RecordingWindow window("frmMain");
  handler(runtime, window);

  // Exactly one call, so an extra one fails too. It must stop the test, since front() on an empty
  // list is undefined.
  ASSERT_EQ(runtime.calls.size(), 1u);
  const auto& call = runtime.calls.front();
  EXPECT_EQ(call.operation, expected.operation);
  EXPECT_EQ(call.text, expected.text);
  EXPECT_EQ(call.number, expected.number);
  // The table cannot hold addresses of objects made inside the test, so the targets are checked
  // here, by operation.
  if (call.operation == "SetWindowState") {
    EXPECT_EQ(call.target, &window);
  }
  if (call.operation == "CallByDispatchId") {
    // The call has to go to the browser control of this very window, so the address is compared
    // rather than a name.
    EXPECT_EQ(call.target, &window.Control("WebBrowser1"));
    ASSERT_EQ(call.arguments.size(), 1u);
    // std::get throws if the argument holds another type, so passing the address as anything but a
    // UTF-16 string fails as well.
    EXPECT_EQ(std::get<std::u16string>(call.arguments[0]), site_addresses::PlayerPage);
  }
  if (call.operation == "ShowMessageBox") {
    // The optional help arguments must be left out, which the recording keeps apart from passing
    // empty ones.
    EXPECT_FALSE(call.help_file_given);
    EXPECT_FALSE(call.help_context_given);
  }
}

// The lambda builds test names such as Label7_StartProgram. GoogleTest needs them unique and made
// of letters, digits and underscores; here each source occurs once, which keeps them apart. A
// second row with the same source and operation would need a longer name.
INSTANTIATE_TEST_SUITE_P(
    TheTenBindings, FrmMainHandlers,
    ::testing::Values(
        BindingCase{"Form", EventKind::Activate, "CallByDispatchId", u"", 104},
        BindingCase{"Label7", EventKind::Click, "StartProgram", site_addresses::GamesSite, 2},
        BindingCase{"Label6", EventKind::Click, "StartProgram", site_addresses::RecommendationPage, 2},
        BindingCase{"Label4", EventKind::Click, "StartProgram", site_addresses::OfficialSiteRoot, 2},
        BindingCase{"Label5", EventKind::Click, "ShowMessageBox", messages::kStatementText, 0x40},
        BindingCase{"Label3", EventKind::Click, "ShowMessageBox", messages::kAboutUsText, 0x40},
        BindingCase{"asPopup2", EventKind::Press, "SetWindowState", u"", 1},
        BindingCase{"asPopup3", EventKind::Press, "StartProgram", site_addresses::OfficialSite, 2},
        BindingCase{"asPopup1", EventKind::Press, "EndProgram", u"", 0},
        BindingCase{"Label1", EventKind::Click, "EndProgram", u"", 0}),
    [](const auto& info) { return std::string(info.param.source) + "_" + info.param.operation; });

// BindingCase has no title field, so titles are checked here. Both handlers write to one run time,
// and the records stand in call order: Label5 first, then Label3.
TEST(FrmMainHandlers, MessageTitles) {
  RecordingRuntime runtime;
  RecordingWindow window("frmMain");
  frmMain.FindHandler("Label5", EventKind::Click)(runtime, window);
  frmMain.FindHandler("Label3", EventKind::Click)(runtime, window);
  ASSERT_EQ(runtime.calls.size(), 2u);
  EXPECT_EQ(runtime.calls[0].title, u"软件申明");
  EXPECT_EQ(runtime.calls[1].title, u"关于岚铃软件");
}

// A handler that remembered its first activation and skipped the second would leave one call here
// instead of two.
TEST(FrmMainHandlers, ActivateNavigatesEveryTime) {
  RecordingRuntime runtime;
  RecordingWindow window("frmMain");
  const Handler activate = frmMain.FindHandler("Form", EventKind::Activate);
  activate(runtime, window);
  activate(runtime, window);
  EXPECT_EQ(runtime.calls.size(), 2u);
}

// The recording run time is told to report -1. The handler must turn that failed status into a
// RuntimeError instead of ignoring it.
TEST(FrmMainHandlers, MinimizeFailureIsRaised) {
  RecordingRuntime runtime;
  runtime.status_to_return = -1;
  RecordingWindow window("frmMain");
  EXPECT_THROW(frmMain.FindHandler("asPopup2", EventKind::Press)(runtime, window), RuntimeError);
}

// Three presses must give three launches of the same address, so the handler may not hold back or
// merge repeated ones.
TEST(FrmMainHandlers, RepeatedLaunchesAreNotRefused) {
  RecordingRuntime runtime;
  RecordingWindow window("frmMain");
  for (int i = 0; i < 3; ++i) frmMain.FindHandler("asPopup3", EventKind::Press)(runtime, window);
  ASSERT_EQ(runtime.calls.size(), 3u);
  for (const auto& call : runtime.calls) EXPECT_EQ(call.text, site_addresses::OfficialSite);
}

}  // namespace
}  // namespace lanling
