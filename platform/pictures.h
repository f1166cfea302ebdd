// Built-in picture files (icons, GIFs, BMPs) decoded for drawing.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "common/window_model.h"

namespace lanling::platform {

// Decodes a picture file; the caller owns the reference. Raises the run
// time's error for a picture that does not decode.
GdkPixbuf* LoadPicture(Picture picture);

}  // namespace lanling::platform
