/*
 * Turns the twips of a window definition into pixel rectangles and applies the stacking order in
 * both directions. Drawing takes a layer from the bottom up, while ControlAt searches from the top
 * down, so the two must change together or clicks would reach a control other than the one seen on
 * top.
 */
#include "platform/client_area.h"

#include <algorithm>

namespace lanling::platform {

PixelRect ControlRect(const ControlDefinition& control) {
  return {TwipsToPixels(control.box.left), TwipsToPixels(control.box.top),
          TwipsToPixels(control.box.width), TwipsToPixels(control.box.height)};
}

PixelRect ClientRect(const WindowDefinition& window) {
  return {0, 0, TwipsToPixels(window.client.width), TwipsToPixels(window.client.height)};
}

PixelRect VisibleRect(const WindowDefinition& window, const ControlDefinition& control) {
  const PixelRect box = ControlRect(control);
  const PixelRect client = ClientRect(window);
  const int left = std::max(box.x, client.x);
  const int top = std::max(box.y, client.y);
  const int right = std::min(box.x + box.width, client.x + client.width);
  const int bottom = std::min(box.y + box.height, client.y + client.height);
  // A box wholly outside gives a negative difference, which becomes 0 so that Empty() holds. A box
  // at x 180 and 50 wide in a client area 200 wide keeps 200 - 180 = 20.
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

namespace {

std::vector<const ControlDefinition*> LayerBottomToTop(const WindowDefinition& window, bool windowed) {
  std::vector<const ControlDefinition*> layer;
  // The stored order is top first, so it is walked backwards. The pointers refer to the window's
  // own controls and must not outlive them.
  for (auto it = window.controls.rbegin(); it != window.controls.rend(); ++it)
    if (IsWindowed(it->kind) == windowed) layer.push_back(&*it);
  return layer;
}

}  // namespace

std::vector<const ControlDefinition*> WindowlessBottomToTop(const WindowDefinition& window) {
  return LayerBottomToTop(window, false);
}

std::vector<const ControlDefinition*> WindowedBottomToTop(const WindowDefinition& window) {
  return LayerBottomToTop(window, true);
}

const ControlDefinition* ControlAt(const WindowDefinition& window, int x, int y) {
  if (!ClientRect(window).Contains(x, y)) return nullptr;
  for (bool windowed : {true, false})
    for (const auto& control : window.controls)  // stored order: top first
      if (IsWindowed(control.kind) == windowed && ControlRect(control).Contains(x, y)) return &control;
  return nullptr;
}

}  // namespace lanling::platform
