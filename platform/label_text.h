// How a label lays out its caption: from the box's top left, aligned left,
// broken into lines at the box's width (between any two Chinese characters),
// in the default user-interface font. What the box's height cannot hold is cut
// off when drawn.
#pragma once

#include <pango/pango.h>

#include <string_view>

namespace lanling::platform {

// The labels' boxes are laid out for a font 12 px high (9 pt at 96 dpi): four
// Chinese characters in 49 px, one line in 17 px.
inline constexpr int kLabelFontPixels = 12;
// Lines follow each other at 14 px, so that four lines fill a 57 px box.
inline constexpr int kLabelLinePixels = 14;

// The desktop's interface font family at the labels' size. Caller frees it.
PangoFontDescription* DefaultLabelFont(const char* desktop_font_name);

// Caller unrefs the layout.
PangoLayout* CreateLabelLayout(PangoContext* context, const PangoFontDescription* font,
                               std::string_view caption, int box_width);

}  // namespace lanling::platform
