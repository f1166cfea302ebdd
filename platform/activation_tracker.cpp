/*
 * Compares each window's address with the last active one to tell the caller whether to raise
 * Activate.
 */
#include "platform/activation_tracker.h"

namespace lanling::platform {

bool ActivationTracker::OnShown(const void* window) {
  current_ = window;
  return true;
}

bool ActivationTracker::OnActivated(const void* window) {
  if (window == current_) return false;
  current_ = window;
  return true;
}

void ActivationTracker::OnClosed(const void* window) {
  // A later window may get the same address and must still raise.
  if (window == current_) current_ = nullptr;
}

}  // namespace lanling::platform
