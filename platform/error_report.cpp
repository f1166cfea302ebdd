/*
 * Prints the error to standard error before opening the message box, then ends the process.
 */
#include "platform/error_report.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/message_box.h"

namespace lanling::platform {

void ReportUntrappedError(GtkWindow* parent, const RuntimeError& error) {
  const std::string text = "实时错误 '" + std::to_string(error.number()) + "':\n\n" + error.description();
  std::fprintf(stderr, "lanling: run-time error %d: %s\n", error.number(), error.description().c_str());
  RunMessageBox(parent, text, kMessageBoxCritical, "岚铃软件");
  // Exit does not unwind the stack, so destructors of the callers' local objects do not run.
  std::exit(kUntrappedErrorExitStatus);
}

}  // namespace lanling::platform
