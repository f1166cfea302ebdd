// The platform's modal message box: a title, a text, an icon from the style,
// and one OK button ("确定"). Modal to the whole program.
#pragma once

#include <gtk/gtk.h>

#include <cstdint>
#include <string>

namespace lanling::platform {

// The style's icon field: 0x10 critical, 0x20 question, 0x30 exclamation,
// 0x40 information.
inline constexpr std::uint32_t kMessageBoxCritical = 0x10;

// The value returned for OK.
inline constexpr std::int32_t kMessageBoxOk = 1;

// Returns when the box is dismissed. Raises the run time's error for a style
// that asks for buttons other than OK alone.
std::int32_t RunMessageBox(GtkWindow* parent, const std::string& prompt, std::uint32_t style,
                           const std::string& title);

}  // namespace lanling::platform
