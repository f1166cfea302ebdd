// The run time's own report of an error that no handler trapped: a message
// box with the error's number and description, after which the program ends
// with a failure status.
#pragma once

#include <gtk/gtk.h>

#include "common/forms_runtime.h"

namespace lanling::platform {

inline constexpr int kUntrappedErrorExitStatus = 1;

[[noreturn]] void ReportUntrappedError(GtkWindow* parent, const RuntimeError& error);

}  // namespace lanling::platform
