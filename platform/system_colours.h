// Colours of the user interface: a ColourValue is either a fixed colour or
// one of the system colours, which follow the desktop's theme.
#pragma once

#include <gtk/gtk.h>

#include "common/window_model.h"

namespace lanling::platform {

// The colour a ColourValue stands for on the given widget's theme.
GdkRGBA ResolveColour(GtkWidget* widget, ColourValue colour);

}  // namespace lanling::platform
