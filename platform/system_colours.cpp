#include "platform/system_colours.h"

namespace lanling::platform {
namespace {

struct SystemColour {
  std::uint32_t index;
  const char* theme_name;  // the GTK theme's named colour
  ColourValue fallback;    // the standard Windows scheme's value
};

// The system colours the windows use.
constexpr SystemColour kSystemColours[] = {
    {14, "theme_selected_fg_color", ColourValue{0x00FFFFFF}},  // text of selected items
    {15, "theme_bg_color", ColourValue{0x00F0F0F0}},           // face of buttons and dialogs
    {18, "theme_fg_color", ColourValue{0x00000000}},           // text on buttons
};

GdkRGBA FixedColour(ColourValue colour) {
  return {colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0, 1.0};
}

}  // namespace

GdkRGBA ResolveColour(GtkWidget* widget, ColourValue colour) {
  if (!colour.IsSystemColour()) return FixedColour(colour);
  for (const auto& system : kSystemColours) {
    if (system.index != colour.SystemColourIndex()) continue;
    GdkRGBA themed;
    if (widget != nullptr &&
        gtk_style_context_lookup_color(gtk_widget_get_style_context(widget), system.theme_name, &themed))
      return themed;
    return FixedColour(system.fallback);
  }
  return FixedColour(kBlack);
}

}  // namespace lanling::platform
