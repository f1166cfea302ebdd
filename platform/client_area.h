// Geometry of a window's client area in pixels: where each control lies, what
// the client area cuts off, and which control is on top at a point.
//
// Stacking: every windowed control lies above every windowless one; within
// each layer a control stored earlier lies above one stored later.
#pragma once

#include <vector>

#include "common/window_model.h"

namespace lanling::platform {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool Contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
  bool Empty() const { return width <= 0 || height <= 0; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

PixelRect ControlRect(const ControlDefinition& control);
PixelRect ClientRect(const WindowDefinition& window);
// The part of a control's box that the client area shows.
PixelRect VisibleRect(const WindowDefinition& window, const ControlDefinition& control);

// Controls of one layer from bottom to top, the order they are drawn or stacked in.
std::vector<const ControlDefinition*> WindowlessBottomToTop(const WindowDefinition& window);
std::vector<const ControlDefinition*> WindowedBottomToTop(const WindowDefinition& window);

// The control on top at a point of the client area, or nullptr; a point
// outside the client area reaches nothing.
const ControlDefinition* ControlAt(const WindowDefinition& window, int x, int y);

}  // namespace lanling::platform
