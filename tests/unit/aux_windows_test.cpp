// The auxiliary windows' definitions against their tables, and their handlers.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "aux_windows/aux_windows.h"
#include "common/site_addresses.h"
#include "lanling_resources.h"
#include "platform/client_area.h"
#include "recording_runtime.h"

namespace lanling {
namespace {

// One window's expected properties. An empty back_color means that the definition stores no colour
// at all, which is a different thing from storing the default one.
struct WindowRow {
  const WindowDefinition* window;
  const char* name;
  const char* caption;
  std::optional<ColourValue> back_color;
  Twips width, height;
  std::size_t icon_bytes;
  std::size_t controls, bindings;
};

TEST(AuxWindows, WindowProperties) {
  const WindowRow rows[] = {
      {&update, "update", "升级软件", std::nullopt, 5460, 3855, 12862, 4, 2},
      {&yinyue, "yinyue", "伤感情歌推荐,您推荐的歌曲我们会给喜欢伤感情歌的朋友共分享！", std::nullopt, 10650, 7485,
       12862, 1, 1},
      {&jieshao, "jieshao", "软件介绍", kWhite, 5505, 3720, 12862, 2, 1},
      {&about, "about", "关于我们", kWhite, 7035, 4935, 12862, 3, 0},
      {&help, "help", "软件使用帮助", kBlack, 13725, 9435, 51262, 8, 0},
  };
  for (const auto& row : rows) {
    const WindowDefinition& w = *row.window;
    SCOPED_TRACE(row.name);
    EXPECT_EQ(w.name, row.name);
    EXPECT_EQ(w.caption, row.caption);
    EXPECT_EQ(w.back_color, row.back_color);
    // The stored colour and the effective one are tested apart: update stores none and must fall
    // back to kButtonFaceColour, while help stores kBlack and must return just that.
    EXPECT_EQ(w.BackColour(), row.back_color.value_or(kButtonFaceColour));
    EXPECT_EQ(w.border_style, BorderStyle::FixedSingle);
    EXPECT_EQ(w.link_topic, "Form1");
    EXPECT_EQ(w.max_button, false);
    EXPECT_EQ(w.min_button, false);
    EXPECT_EQ(w.client.left, 45);
    EXPECT_EQ(w.client.top, 330);
    EXPECT_EQ(w.client.width, row.width);
    EXPECT_EQ(w.client.height, row.height);
    // The setting must stay unset and still read as true, which pins the default as well as the
    // definition.
    EXPECT_FALSE(w.show_in_taskbar.has_value());
    EXPECT_TRUE(w.ShowsInTaskbar());
    EXPECT_EQ(w.start_up_position, 1);
    EXPECT_EQ(w.icon.size(), row.icon_bytes);
    EXPECT_EQ(w.controls.size(), row.controls);
    EXPECT_EQ(w.bindings.size(), row.bindings);
  }
  // The offset counts UTF-8 bytes: the six Chinese characters before the comma take three bytes
  // each, 6 x 3 = 18.
  EXPECT_EQ(yinyue.caption.substr(18, 1), ",");  // the seventh character is the ASCII comma
}

// One control's expected settings. An empty caption means "not compared here", whereas an empty
// tab_index, fore_color or back_style is itself expected to be unset in the definition.
struct ControlRow {
  const WindowDefinition* window;
  const char* name;
  ControlKind kind;
  Box box;
  std::optional<std::int16_t> tab_index;
  std::optional<std::string> caption;
  std::optional<ColourValue> fore_color;
  std::optional<std::uint8_t> back_style;
};

TEST(AuxWindows, ControlsInStoredOrder) {
  // The host comes from the build's setting, so the expected text follows it when the setting
  // changes.
  const std::string kNotice = std::string("根据官方提示升级！") + LANLING_SECOND_SITE_HOST_UTF8;
  const ControlRow rows[] = {
      {&update, "Command1", ControlKind::CommandButton, {4080, 3480, 1215, 375}, 2, "离开", {}, {}},
      {&update, "WebBrowser1", ControlKind::WebBrowser, {0, 600, 5415, 2655}, 1, {}, {}, {}},
      {&update, "Label2", ControlKind::Label, {360, 3480, 3255, 375}, 3, kNotice, {}, {}},
      {&update, "Label1", ControlKind::Label, {1080, 240, 4095, 375}, 0, "软件版本：V1.03", {}, {}},
      {&yinyue, "WebBrowser1", ControlKind::WebBrowser, {0, 0, 10695, 7455}, 0, {}, {}, {}},
      {&jieshao, "Command1", ControlKind::CommandButton, {4080, 3240, 1215, 375}, 1, "确定", {}, {}},
      {&jieshao, "Label1", ControlKind::Label, {360, 360, 4575, 1695}, 0, {}, {}, 0},
      {&about, "Label8", ControlKind::Label, {4200, 1200, 2295, 375}, 1, "岚铃软件  V1.03", {}, 0},
      {&about, "Label6", ControlKind::Label, {1320, 2280, 3975, 375}, 0, "业务合作：我们提供软件资源共享，互相做推广", {}, 0},
      {&about, "Image1", ControlKind::Image, {2040, -360, 1920, 1920}, {}, {}, {}, {}},
      {&help, "Label6", ControlKind::Label, {1920, 4800, 2535, 495}, 5, "这是上一个版本的图标！", kGreen, 0},
      {&help, "Label5", ControlKind::Label, {480, 8640, 11295, 735}, 4, {}, kRed, 0},
      {&help, "Label4", ControlKind::Label, {1920, 120, 7695, 855}, 3, {}, kHighlightTextColour, 0},
      {&help, "Label3", ControlKind::Label, {120, 120, 1335, 375}, 2, "介绍概览：", kWhite, 0},
      {&help, "Image2", ControlKind::Image, {1800, 5400, 3990, 2910}, {}, {}, {}, {}},
      {&help, "Image1", ControlKind::Image, {1800, 2280, 5085, 2325}, {}, {}, {}, {}},
      {&help, "Label2", ControlKind::Label, {1920, 1680, 4935, 255}, 1, "1.软件缩小到托盘后打开的问题！",
       kHighlightTextColour, 0},
      {&help, "Label1", ControlKind::Label, {120, 1680, 1215, 255}, 0, "常见问题：", kHighlightTextColour, 0},
  };
  // Rows are matched to controls by position, so the rows of one window must stand together and in
  // stored order: a change of window restarts the index at 0. The order matters because an earlier
  // control lies above a later one of the same sort. Controls beyond the last row of a window
  // would go unnoticed here; the counts in WindowProperties catch them.
  const WindowDefinition* window = nullptr;
  std::size_t index = 0;
  for (const auto& row : rows) {
    if (row.window != window) window = row.window, index = 0;
    SCOPED_TRACE(std::string(window->name) + "." + row.name);
    // Stops the test before an index past the end is used, should a definition have fewer controls
    // than rows.
    ASSERT_LT(index, window->controls.size());
    const ControlDefinition& c = window->controls[index++];
    EXPECT_EQ(c.name, row.name);
    EXPECT_EQ(c.kind, row.kind);
    EXPECT_TRUE(c.box == row.box);
    EXPECT_EQ(c.tab_index, row.tab_index);
    if (row.caption) {
      EXPECT_EQ(std::string(c.caption.value_or("")), *row.caption);
    }
    EXPECT_EQ(c.fore_color, row.fore_color);
    EXPECT_EQ(c.back_style, row.back_style);
  }
}

// Covers what the control table leaves out: the long captions, by a part of each, and the pictures
// and browser states. FindControl's result is used unchecked, so a renamed control breaks the test
// at the dereference instead of failing an expectation.
TEST(AuxWindows, LongCaptionsAndPictures) {
  EXPECT_EQ(help.FindControl("Label5")->caption->substr(0, 9), "声明：");
  EXPECT_TRUE(help.FindControl("Label4")->caption->find("10000首") != std::string_view::npos);
  EXPECT_EQ(help.FindControl("Image1")->picture.size(), 158154u);
  EXPECT_EQ(help.FindControl("Image2")->picture.size(), 155254u);
  // Compares addresses, not contents: the definition must point at the shared resource itself, and
  // an equal copy would fail.
  EXPECT_EQ(about.FindControl("Image1")->picture.data(), resources::butterfly_128_ico);
  // Byte 4 starts the little-endian width and byte 8 the height, both in HIMETRIC. The browser's
  // 5415 twips give 9551, whose low byte is 79; yinyue's 7455 twips of height give 13150, low byte
  // 94.
  EXPECT_EQ(update.FindControl("WebBrowser1")->browser_state[4], 9551 & 0xFF);
  EXPECT_EQ(yinyue.FindControl("WebBrowser1")->browser_state[8], 13150 & 0xFF);
}

// Positions are in pixels of 15 twips. In update, Label1 covers rows 16 to 40 (240 / 15, then 375
// / 15 = 25 rows) and the browser starts at row 40 (600 / 15), so the two share that row. In
// about, the picture's top of -360 twips is -24 px, which leaves 128 - 24 = 104 rows.
TEST(AuxWindows, Geometry) {
  using platform::ControlAt;
  using platform::VisibleRect;
  // The browser covers update's Label1's lowest pixel row.
  EXPECT_EQ(std::string(ControlAt(update, 100, 40)->name), "WebBrowser1");
  EXPECT_EQ(std::string(ControlAt(update, 100, 39)->name), "Label1");
  EXPECT_EQ(ControlAt(update, 362, 100), nullptr);  // the 3 px strip right of the browser
  // yinyue's browser loses its right 3 px; a 2 px strip shows below it.
  EXPECT_EQ(VisibleRect(yinyue, *yinyue.FindControl("WebBrowser1")), (platform::PixelRect{0, 0, 710, 497}));
  // The browser is 7455 / 15 = 497 px high, so row 496 is its last; the client area has 7485 / 15
  // = 499 rows.
  EXPECT_EQ(ControlAt(yinyue, 10, 497), nullptr);
  // about's picture loses its top 24 rows.
  EXPECT_EQ(VisibleRect(about, *about.FindControl("Image1")), (platform::PixelRect{136, 0, 128, 104}));
  // jieshao's empty label still takes clicks.
  EXPECT_EQ(std::string(ControlAt(jieshao, 30, 30)->name), "Label1");
}

// The handler is fetched through the definition's bindings, so a missing or misplaced binding
// fails here as well as a wrong handler.
TEST(AuxWindows, ActivateNavigatesItsOwnBrowser) {
  struct Case {
    const WindowDefinition* window;
    std::u16string_view address;
  };
  for (const Case& c : {Case{&update, site_addresses::UpdatePage}, Case{&yinyue, site_addresses::AddMusicPage}}) {
    testing::RecordingRuntime runtime;
    testing::RecordingWindow window(std::string(c.window->name));
    const Handler activate = c.window->FindHandler(kFormSource, EventKind::Activate);
    ASSERT_NE(activate, nullptr);
    activate(runtime, window);
    activate(runtime, window);  // every activation navigates again
    ASSERT_EQ(runtime.calls.size(), 2u);
    for (const auto& call : runtime.calls) {
      EXPECT_EQ(call.operation, "CallByDispatchId");
      EXPECT_EQ(call.number, 104);
      // Checks identity: the call must go to the browser of the window passed in, not merely to a
      // control of that name.
      EXPECT_EQ(call.target, &window.Control("WebBrowser1"));
      ASSERT_EQ(call.arguments.size(), 1u);
      // std::get throws when the argument holds another type, so a wrong type fails the test too.
      EXPECT_EQ(std::get<std::u16string>(call.arguments[0]), c.address);
    }
  }
}

TEST(AuxWindows, Command1ClosesItsOwnWindowAndTestsTheStatus) {
  for (const WindowDefinition* definition : {&update, &jieshao}) {
    SCOPED_TRACE(definition->name);
    const Handler click = definition->FindHandler("Command1", EventKind::Click);
    ASSERT_NE(click, nullptr);
    testing::RecordingRuntime runtime;
    testing::RecordingWindow window(std::string(definition->name));
    click(runtime, window);
    ASSERT_EQ(runtime.calls.size(), 1u);
    EXPECT_EQ(runtime.calls[0].operation, "UnloadWindow");
    EXPECT_EQ(runtime.calls[0].target, &window);

    // The first click succeeded with the runtime's initial status; a negative one must now surface
    // as a RuntimeError instead of being dropped.
    runtime.status_to_return = -1;
    EXPECT_THROW(click(runtime, window), RuntimeError);
  }
  // jieshao has a single binding, Command1's click, so lookups for its form and its label must
  // give null.
  EXPECT_EQ(jieshao.FindHandler(kFormSource, EventKind::Activate), nullptr);
  EXPECT_EQ(jieshao.FindHandler("Label1", EventKind::Click), nullptr);
}

}  // namespace
}  // namespace lanling
