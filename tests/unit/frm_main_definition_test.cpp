// The player window's definition against its tables.
#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <string>

#include "project.h"
#include "player_window/frm_main.h"

namespace lanling {
namespace {

// The text in code page 936, or nothing if a character lies outside GB2312.
std::optional<std::string> InGb2312(std::string_view utf8) {
  // iconv_open takes the target encoding first. GB2312 is a narrower set than code page 936, so a
  // character found only in the wider page makes the conversion fail here instead of passing.
  iconv_t cd = iconv_open("GB2312", "UTF-8");
  // The copy gives iconv a writable, non-const source pointer. The output has ample room: a
  // Chinese character takes three bytes in UTF-8 and two in GB2312, so "岚铃" is 6 bytes in, 16
  // bytes of buffer and 4 bytes used. A failure therefore means a character that cannot be
  // converted, not a full buffer.
  std::string in(utf8), out(utf8.size() * 2 + 4, '\0');
  char* src = in.data();
  char* dst = out.data();
  size_t src_left = in.size(), dst_left = out.size();
  // iconv moves both pointers and counts both sizes down as it goes. It returns the number of
  // inexact conversions, or -1 cast to size_t on failure, so any other value counts as success.
  const bool ok = iconv(cd, &src, &src_left, &dst, &dst_left) != static_cast<size_t>(-1);
  iconv_close(cd);
  if (!ok) return std::nullopt;
  // dst_left is now the unused tail. Cutting it off makes size() the byte length in GB2312, which
  // the length checks further down depend on.
  out.resize(out.size() - dst_left);
  return out;
}

// Places and sizes are stored in twips. At 15 twips a pixel, the client area of 11775 by 8145 is
// 785 by 543 pixels.
TEST(FrmMainDefinition, WindowProperties) {
  EXPECT_EQ(frmMain.name, "frmMain");
  EXPECT_EQ(frmMain.caption, "岚铃软件V2010 beta1");
  EXPECT_EQ(frmMain.back_color, kBlack);
  EXPECT_EQ(frmMain.further_value_1, 1);
  EXPECT_EQ(frmMain.further_value_2, 0);
  EXPECT_EQ(frmMain.border_style, BorderStyle::None);
  EXPECT_EQ(frmMain.link_topic, "Form1");
  EXPECT_EQ(frmMain.client.left, 0);
  EXPECT_EQ(frmMain.client.top, 0);
  EXPECT_EQ(frmMain.client.width, 11775);
  EXPECT_EQ(frmMain.client.height, 8145);
  EXPECT_EQ(frmMain.show_in_taskbar, false);
  EXPECT_EQ(frmMain.start_up_position, 1);
  // No value at all is expected for the two buttons, which is different from a stored false.
  EXPECT_FALSE(frmMain.max_button.has_value());
  EXPECT_FALSE(frmMain.min_button.has_value());
  // The same byte count is expected of the butterfly icon in pictures_test.cpp, so a changed icon
  // file has to be changed in both tests.
  EXPECT_EQ(frmMain.icon.size(), 51262u);
}

// One expected control. An empty optional means that the definition must hold no such value, so a
// tab index of 0 or an empty caption would not match it.
struct ControlRow {
  const char* name;
  ControlKind kind;
  Box box;
  std::optional<std::int16_t> tab_index;
  std::optional<std::string_view> caption;
};

// Rows are compared with the definition by position, so moving a control fails the test even if
// its own values are unchanged.
TEST(FrmMainDefinition, TwelveControlsInStoredOrder) {
  const ControlRow rows[] = {
      {"Frame1", ControlKind::Frame, {0, 1080, 11775, 1095}, 7, "Frame1"},
      {"WebBrowser1", ControlKind::WebBrowser, {0, 1200, 13815, 8175}, 2, std::nullopt},
      {"asPopup2", ControlKind::PictureButton, {10680, 0, 375, 255}, std::nullopt, std::nullopt},
      {"asPopup3", ControlKind::PictureButton, {11040, 0, 375, 255}, std::nullopt, std::nullopt},
      {"asPopup1", ControlKind::PictureButton, {11400, 0, 375, 255}, std::nullopt, std::nullopt},
      {"Label7", ControlKind::Label, {5160, 120, 1095, 375}, 8, "娱乐游戏"},
      {"Label6", ControlKind::Label, {6360, 120, 855, 255}, 6, "歌曲推荐"},
      {"Label5", ControlKind::Label, {7440, 120, 735, 255}, 5, "软件申明"},
      {"Label4", ControlKind::Label, {8400, 120, 735, 255}, 4, "官方网站"},
      {"Label3", ControlKind::Label, {9360, 120, 735, 255}, 3, "关于我们"},
      {"Label2", ControlKind::Label, {12600, 0, 375, 375}, 1, std::nullopt},
      {"Label1", ControlKind::Label, {13320, 0, 495, 375}, 0, std::nullopt},
  };
  // This has to stop the test on a mismatch, because the loop indexes the definition's controls by
  // the row count and would run past a shorter list.
  ASSERT_EQ(frmMain.controls.size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const ControlDefinition& control = frmMain.controls[i];
    const ControlRow& row = rows[i];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(control.name, row.name);
    EXPECT_EQ(control.kind, row.kind);
    EXPECT_TRUE(control.box == row.box);
    EXPECT_EQ(control.tab_index, row.tab_index);
    EXPECT_EQ(control.caption, row.caption);
    // Every stored place and size is a whole number of pixels.
    for (int twips : {control.box.left, control.box.top, control.box.width, control.box.height})
      EXPECT_EQ(twips % kTwipsPerPixel, 0);
    // Further rules for labels only: the background style is 0, and white text is stored just for
    // the labels that have a caption. Label2 and Label1 have none, so a colour stored for them is
    // an error.
    if (control.kind == ControlKind::Label) {
      EXPECT_EQ(control.back_style, 0);
      EXPECT_EQ(control.fore_color, control.caption ? std::optional(kWhite) : std::nullopt);
    }
  }
  const ControlDefinition& frame = *frmMain.FindControl("Frame1");
  EXPECT_EQ(frame.back_color, kBlack);
  EXPECT_EQ(frame.border_style, 0);
  // Only the length of the browser's saved state is pinned here; a change to its bytes that keeps
  // the 208 would pass.
  EXPECT_EQ(frmMain.FindControl("WebBrowser1")->browser_state.size(), 208u);
}

// Each binding ties a control's name and an event to a handler. The order is compared as well, and
// it is not the order of the controls: Label4 comes before Label5 here. "Form" stands for the
// window itself, which is not in the control table.
TEST(FrmMainDefinition, TenBindings) {
  const std::pair<const char*, EventKind> rows[] = {
      {"Form", EventKind::Activate}, {"Label7", EventKind::Click},   {"Label6", EventKind::Click},
      {"Label4", EventKind::Click},  {"Label5", EventKind::Click},   {"Label3", EventKind::Click},
      {"asPopup2", EventKind::Press}, {"asPopup3", EventKind::Press}, {"asPopup1", EventKind::Press},
      {"Label1", EventKind::Click},
  };
  // Stops the test before the loop can index past a shorter binding list.
  ASSERT_EQ(frmMain.bindings.size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(frmMain.bindings[i].source, rows[i].first);
    EXPECT_EQ(frmMain.bindings[i].event, rows[i].second);
    EXPECT_NE(frmMain.bindings[i].handler, nullptr);
  }
  // These three controls exist in the window but have no click binding, and the lookup answers
  // that with null. Callers have to test the result before they call it.
  EXPECT_EQ(frmMain.FindHandler("WebBrowser1", EventKind::Click), nullptr);
  EXPECT_EQ(frmMain.FindHandler("Label2", EventKind::Click), nullptr);
  EXPECT_EQ(frmMain.FindHandler("Frame1", EventKind::Click), nullptr);
}

// The three picture buttons share one set of expected values, so a change to a single button fails
// under its own name in the trace. scalewidth and scaleheight agree with the boxes in the control
// table: 375 / 15 = 25 and 255 / 15 = 17.
TEST(FrmMainDefinition, PictureButtonSettings) {
  for (const char* name : {"asPopup2", "asPopup3", "asPopup1"}) {
    SCOPED_TRACE(name);
    const PictureButtonSettings& s = *frmMain.FindControl(name)->button_settings;
    EXPECT_EQ(s.extentx, 661);
    EXPECT_EQ(s.extenty, 450);
    EXPECT_TRUE(s.caption.empty());
    EXPECT_EQ(s.font.name, "宋体");
    EXPECT_EQ(s.font.size_points, 9);
    EXPECT_EQ(s.font.charset, 134);
    EXPECT_EQ(s.font.weight, 400);
    EXPECT_FALSE(s.font.italic || s.font.underline || s.font.strikethrough);
    EXPECT_EQ(s.forecolor, 16711680);
    EXPECT_EQ(s.backcolor, 16777215);
    EXPECT_EQ(s.maskcolor, 16777215);
    EXPECT_EQ(s.bevelwidth, 0);
    EXPECT_EQ(s.layout, 3);
    EXPECT_EQ(s.scalewidth, 25.0f);
    EXPECT_EQ(s.scalemode, 0);
    EXPECT_EQ(s.scaleheight, 17.0f);
    EXPECT_EQ(s.backstyle, 0);
    // With both end iterators given, std::equal also compares the lengths. The pressed picture
    // must therefore be the same bytes as the hover picture, not merely begin with them.
    EXPECT_TRUE(std::equal(s.mousedownpicture.begin(), s.mousedownpicture.end(), s.mouseoverpicture.begin(),
                           s.mouseoverpicture.end()));
  }
}

TEST(ProjectDescription, SixWindowsStartingWithFrmMain) {
  const ProjectDescription& project = Project();
  EXPECT_EQ(project.startup_window, "frmMain");
  std::string names;
  // Joining the names checks order and number in one comparison; the blank after each name
  // explains the one at the end of the expected text.
  for (const WindowDefinition* window : project.windows) names += std::string(window->name) + " ";
  EXPECT_EQ(names, "frmMain update yinyue jieshao about help ");
  // Compares addresses: the project must list the frmMain object itself, not a copy with equal
  // contents.
  EXPECT_EQ(project.windows[0], &frmMain);
}

TEST(ProjectDescription, EveryCaptionLiesInCodePage936) {
  for (const WindowDefinition* window : Project().windows) {
    const auto caption = InGb2312(window->caption);
    // Names the window whose caption does not convert and ends the test there, before the checks
    // below dereference converted texts.
    ASSERT_TRUE(caption) << window->name;
    for (const auto& control : window->controls)
      if (control.caption) {
        EXPECT_TRUE(InGb2312(*control.caption)) << window->name << "." << control.name;
      }
  }
  // Byte lengths in code page 936: two bytes a Chinese character, one for ASCII.
  const std::pair<std::string_view, std::size_t> lengths[] = {
      {frmMain.caption, 19},
      {Project().windows[2]->caption, 59},  // yinyue, with its ASCII comma
  };
  // The player window's caption shows the sum: four Chinese characters make 8 bytes and "V2010
  // beta1" makes 11, so 19.
  for (const auto& [text, bytes] : lengths) EXPECT_EQ(InGb2312(text)->size(), bytes) << text;
  // The help window is found by name, so these checks do not depend on its place in the list. The
  // byte counts pin its long captions without repeating their text.
  for (const WindowDefinition* window : Project().windows) {
    if (window->name != "help") continue;
    EXPECT_EQ(InGb2312(*window->FindControl("Label5")->caption)->size(), 118u);
    EXPECT_EQ(InGb2312(*window->FindControl("Label4")->caption)->size(), 323u);
    EXPECT_EQ(InGb2312(*window->FindControl("Label2")->caption)->size(), 30u);
  }
}

}  // namespace
}  // namespace lanling
