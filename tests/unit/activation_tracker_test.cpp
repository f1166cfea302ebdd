// When Activate is raised.
#include <gtest/gtest.h>

#include "platform/activation_tracker.h"

namespace lanling::platform {
namespace {

// Both ints hold 0, so only their addresses set the two windows apart; the tracker gets these
// pointers as plain identities.
const int kMain = 0, kUpdate = 0;
const void* const main_window = &kMain;
const void* const update_window = &kUpdate;

TEST(ActivationTracker, FirstShowingRaisesOnceEvenWhenTheDesktopConfirmsIt) {
  ActivationTracker tracker;
  EXPECT_TRUE(tracker.OnShown(main_window));
  EXPECT_FALSE(tracker.OnActivated(main_window));
}

TEST(ActivationTracker, BackFromAnotherProgramMessageBoxOrCaptionBarRaisesNothing) {
  // None of those is a program window: the main window is activated again
  // with no other program window in between.
  ActivationTracker tracker;
  tracker.OnShown(main_window);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(tracker.OnActivated(main_window));
}

TEST(ActivationTracker, MovingBetweenProgramWindowsRaisesEachTime) {
  ActivationTracker tracker;
  tracker.OnShown(main_window);
  EXPECT_TRUE(tracker.OnShown(update_window));
  EXPECT_TRUE(tracker.OnActivated(main_window));
  EXPECT_TRUE(tracker.OnActivated(update_window));
  // update_window was the last one raised and nothing came between, so this second report is no
  // move.
  EXPECT_FALSE(tracker.OnActivated(update_window));
}

// update_window was the last one raised, so the return to main_window counts as a move even though
// the other window is gone.
TEST(ActivationTracker, AfterTheActiveWindowClosesTheNextOneRaises) {
  ActivationTracker tracker;
  tracker.OnShown(main_window);
  tracker.OnShown(update_window);
  tracker.OnClosed(update_window);
  EXPECT_TRUE(tracker.OnActivated(main_window));
}

// main_window was shown last and is still the active one; a tracker that cleared its record on
// every close would raise again here.
TEST(ActivationTracker, ClosingAnInactiveWindowChangesNothing) {
  ActivationTracker tracker;
  tracker.OnShown(update_window);
  tracker.OnShown(main_window);
  tracker.OnClosed(update_window);
  EXPECT_FALSE(tracker.OnActivated(main_window));
}

}  // namespace
}  // namespace lanling::platform
