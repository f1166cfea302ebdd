// When a window's Activate is raised: at its first showing, and when
// activation moves to it from another window of the program. Activation that
// comes back from another program, from a message box or from the caption bar
// of a minimized window raises nothing, as none of those is a program window.
#pragma once

namespace lanling::platform {

class ActivationTracker {
 public:
  // The run time has shown a window and made it active: always raises.
  bool OnShown(const void* window);
  // The desktop made a program window the active window.
  bool OnActivated(const void* window);
  void OnClosed(const void* window);

 private:
  const void* current_ = nullptr;  // the program window that was active last
};

}  // namespace lanling::platform
