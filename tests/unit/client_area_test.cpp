// Stacking, cutting off at the client area, and what a click reaches.
#include <gtest/gtest.h>

#include <string>

#include "platform/client_area.h"
#include "player_window/frm_main.h"

namespace lanling::platform {
namespace {

std::string At(const WindowDefinition& window, int x, int y) {
  const ControlDefinition* control = ControlAt(window, x, y);
  return control != nullptr ? std::string(control->name) : "";
}

struct PointCase {
  int x, y;
  const char* expected;
};

TEST(ClientArea, WhatAClickOnThePlayerWindowReaches) {
  const PointCase cases[] = {
      {100, 20, ""},              // empty header strip
      {343, 8, ""},               // just left of the first link
      {344, 8, "Label7"},
      {414, 30, "Label7"},        // transparent part of its larger box
      {417, 8, ""},               // between Label7 and Label6
      {450, 10, "Label6"},
      {500, 24, "Label5"},
      {500, 25, ""},              // below its 17 px box
      {580, 10, "Label4"},
      {672, 24, "Label3"},
      {711, 0, ""},
      {712, 0, "asPopup2"},
      {736, 5, "asPopup2"},       // shared column: the left button is on top
      {737, 5, "asPopup3"},
      {760, 5, "asPopup3"},       // shared column again
      {761, 5, "asPopup1"},
      {784, 0, "asPopup1"},       // the top right corner
      {784, 17, ""},
      {400, 72, "Frame1"},
      {400, 144, "Frame1"},       // the band lies over the browser's top
      {400, 145, "WebBrowser1"},
      {784, 542, "WebBrowser1"},
      {785, 0, ""},               // outside the client area: Label2, Label1 lie there
      {850, 10, ""},
      {900, 10, ""},
      {400, 543, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(At(frmMain, c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(ClientArea, ControlsOutsideTheClientAreaShowNothing) {
  EXPECT_TRUE(VisibleRect(frmMain, *frmMain.FindControl("Label1")).Empty());
  EXPECT_TRUE(VisibleRect(frmMain, *frmMain.FindControl("Label2")).Empty());
  EXPECT_EQ(VisibleRect(frmMain, *frmMain.FindControl("WebBrowser1")), (PixelRect{0, 80, 785, 463}));
  EXPECT_EQ(ControlRect(*frmMain.FindControl("WebBrowser1")), (PixelRect{0, 80, 921, 545}));
}

// A window whose stored order puts labels first: windowed controls still lie above.
const ControlDefinition kOverlapping[] = {
    {.name = "LabelA", .kind = ControlKind::Label, .box = {0, 0, 300, 300}},
    {.name = "LabelB", .kind = ControlKind::Label, .box = {150, 150, 300, 300}},
    {.name = "Button", .kind = ControlKind::CommandButton, .box = {0, 0, 150, 150}},
    {.name = "Frame", .kind = ControlKind::Frame, .box = {75, 75, 150, 150}},
    {.name = "Picture", .kind = ControlKind::Image, .box = {-150, -150, 300, 300}},
};
const WindowDefinition kOverlapWindow = {.name = "overlap", .client = {0, 0, 600, 600}, .controls = kOverlapping};

TEST(ClientArea, WindowedAboveWindowlessThenEarlierAboveLater) {
  const PointCase cases[] = {
      {2, 2, "Button"},    // over LabelA and Picture, under nothing
      {6, 6, "Button"},    // Button and Frame overlap: Button is stored first
      {12, 12, "Frame"},   // Frame over LabelA, although stored after it
      {16, 16, "LabelA"},  // LabelA over LabelB
      {25, 25, "LabelB"},
      {0, 15, "LabelA"},   // LabelA over Picture, stored later
  };
  for (const auto& c : cases) EXPECT_EQ(At(kOverlapWindow, c.x, c.y), c.expected) << c.x << "," << c.y;

  std::string windowless;
  for (const auto* control : WindowlessBottomToTop(kOverlapWindow)) windowless += std::string(control->name) + " ";
  EXPECT_EQ(windowless, "Picture LabelB LabelA ");
  std::string windowed;
  for (const auto* control : WindowedBottomToTop(kOverlapWindow)) windowed += std::string(control->name) + " ";
  EXPECT_EQ(windowed, "Frame Button ");
}

TEST(ClientArea, NegativeTopLosesItsTop) {
  EXPECT_EQ(VisibleRect(kOverlapWindow, kOverlapping[4]), (PixelRect{0, 0, 10, 10}));
}

}  // namespace
}  // namespace lanling::platform
