#include "platform/visible_page_area.h"

#include <algorithm>

namespace lanling::platform {
namespace {

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  const int left = std::max(a.x, b.x);
  const int top = std::max(a.y, b.y);
  const int right = std::min(a.x + a.width, b.x + b.width);
  const int bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Cuts off what cover hides of area when it hides a whole strip along one
// edge; a cover in the middle leaves a hole, which a rectangle cannot show,
// and is left alone.
bool TrimEdge(PixelRect& area, const PixelRect& cover) {
  const PixelRect hidden = Intersection(area, cover);
  if (hidden.Empty()) return false;
  const bool full_width = hidden.x == area.x && hidden.width == area.width;
  const bool full_height = hidden.y == area.y && hidden.height == area.height;
  if (full_width && hidden.y == area.y) {
    area.y += hidden.height;
    area.height -= hidden.height;
  } else if (full_width && hidden.y + hidden.height == area.y + area.height) {
    area.height -= hidden.height;
  } else if (full_height && hidden.x == area.x) {
    area.x += hidden.width;
    area.width -= hidden.width;
  } else if (full_height && hidden.x + hidden.width == area.x + area.width) {
    area.width -= hidden.width;
  } else {
    return false;
  }
  return true;
}

}  // namespace

PixelRect VisiblePageArea(const WindowDefinition& window, const ControlDefinition& browser) {
  PixelRect area = VisibleRect(window, browser);
  // Windowed controls stored before the browser lie above it; windowless ones
  // lie below every windowed control.
  std::vector<PixelRect> covers;
  for (const auto& control : window.controls) {
    if (&control == &browser) break;
    if (IsWindowed(control.kind)) covers.push_back(ControlRect(control));
  }
  for (bool trimmed = true; trimmed && !area.Empty();) {
    trimmed = false;
    for (const PixelRect& cover : covers) trimmed = TrimEdge(area, cover) || trimmed;
  }
  const PixelRect box = ControlRect(browser);
  return {area.x - box.x, area.y - box.y, std::max(0, area.width), std::max(0, area.height)};
}

}  // namespace lanling::platform
