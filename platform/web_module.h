// The embedded browser lives in a module of its own, liblanling_web.so, the
// only part of the program that links WebKit. The program loads it once its
// first window has been drawn: loading WebKit's libraries takes longer than
// everything else the program does before its window shows.
#pragma once

#include <gtk/gtk.h>

#include "common/forms_runtime.h"
#include "common/window_model.h"
#include "platform/client_area.h"

namespace lanling::platform {

// The module's entry point: makes the browser of a control's definition,
// whose notices go within notice_area (see WebBrowserControl), and gives the
// view to place in *widget; the caller owns the object.
using NewWebBrowserFunction = AutomationObject* (*)(const ControlDefinition& definition, const PixelRect& notice_area,
                                                    GtkWidget** widget);
inline constexpr char kNewWebBrowserSymbol[] = "lanling_new_web_browser";
inline constexpr char kWebModuleName[] = "liblanling_web.so";

}  // namespace lanling::platform
