// How labels break their captions into lines at their box's width.
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <string>

#include "platform/label_text.h"
#include "project.h"
#include "player_window/frm_main.h"
#include "platform/client_area.h"

namespace lanling::platform {
namespace {

// Lays captions out with a real Pango context and font. Both are made anew for each test and
// released after it.
class LabelText : public ::testing::Test {
 protected:
  void SetUp() override {
    // The default font map belongs to Pango and is not released here. The context made from it is
    // a new reference, which TearDown drops.
    context_ = pango_font_map_create_context(pango_cairo_font_map_get_default());
    font_ = DefaultLabelFont("Sans 10");
  }
  void TearDown() override {
    pango_font_description_free(font_);
    g_object_unref(context_);
  }
  struct Laid {
    int lines;
    int width;
    int height;
  };
  // Measures a caption at a width in pixels. The numbers are copied into the result before the
  // layout is released, so nothing returned refers to Pango's memory.
  Laid Lay(std::string_view caption, int width) {
    PangoLayout* layout = CreateLabelLayout(context_, font_, caption, width);
    Laid laid{pango_layout_get_line_count(layout), 0, 0};
    pango_layout_get_pixel_size(layout, &laid.width, &laid.height);
    g_object_unref(layout);
    return laid;
  }
  PangoContext* context_ = nullptr;
  PangoFontDescription* font_ = nullptr;
};

// Ties the caption, font and box of each header link together: a longer caption, a larger font or
// a smaller box can wrap the text or push it out.
TEST_F(LabelText, EveryHeaderLinkFitsOneLineOfItsBox) {
  for (const char* name : {"Label7", "Label6", "Label5", "Label4", "Label3"}) {
    const ControlDefinition& link = *frmMain.FindControl(name);
    const PixelRect box = ControlRect(link);
    const Laid laid = Lay(*link.caption, box.width);
    EXPECT_EQ(laid.lines, 1) << name;
    EXPECT_LE(laid.width, box.width) << name;
    EXPECT_LE(laid.height, box.height) << name;
  }
}

TEST_F(LabelText, ChineseBreaksBetweenAnyTwoCharacters) {
  const Laid narrow = Lay("官方网站", 25);  // two characters a line
  EXPECT_EQ(narrow.lines, 2);
  EXPECT_LE(narrow.width, 25);
  const Laid long_text = Lay(
      "本软件主要是针对伤感情歌音乐这块，对于伤感情歌是我们年轻人的喜爱，伤感的情歌能反映我们的心情，"
      "我们开发这款软件就是为了方便我们的年轻人不必再网上费太多的时间去搜索",
      513);
  // Only a lower bound, because the exact number of lines depends on the widths of the installed
  // font. The width limit still has to hold.
  EXPECT_GE(long_text.lines, 2);
  EXPECT_LE(long_text.width, 513);
}

TEST_F(LabelText, TheHelpOverviewFillsItsBoxInFourLines) {
  const ControlDefinition* overview = nullptr;
  for (const WindowDefinition* window : Project().windows)
    if (window->name == "help") overview = window->FindControl("Label4");
  // The pointer stays null if no window is named "help" or it has no Label4, so the test must stop
  // before using it.
  ASSERT_NE(overview, nullptr);
  const PixelRect box = ControlRect(*overview);
  const Laid laid = Lay(*overview->caption, box.width);
  // An exact count: with a wider or narrower font the text may break elsewhere, and this check
  // fails even if it still fits the box.
  EXPECT_EQ(laid.lines, 4);
  EXPECT_LE(laid.height, box.height);
}

// The address has no blank to break at. Without breaks inside a word it would stay on one line and
// run past the 60 pixels.
TEST_F(LabelText, AWordTooLongForTheBoxStillBreaks) {
  const Laid laid = Lay("www.lanling-music.example", 60);
  EXPECT_GE(laid.lines, 2);
  EXPECT_LE(laid.width, 60);
}

}  // namespace
}  // namespace lanling::platform
