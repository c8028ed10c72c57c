// What the real system tells of whether input sent to another program's window reaches it: a
// window its own box disabled, the box that holds it, and the integrity levels of both programs.
#include <gtest/gtest.h>

#include "common/capture.h"
#include "tests/win32/other_process.h"
#include "ui/win32/window_search.h"
#include "ui/win32/window_system.h"

namespace {

template <class Condition>
bool Eventually(Condition condition) {
  for (int attempt = 0; attempt < 250 && !condition(); ++attempt) ::Sleep(20);
  return condition();
}

class InputReachTest : public ::testing::Test {
 protected:
  win32::WindowSystem windows;
  win32::WindowSearch search;
};

TEST_F(InputReachTest, AWindowHeldByItsBoxIsDisabledAndTheBoxIsTheEnabledWindowItOwns) {
  test::OtherProcess free(test::TargetCommand("", "Zonepick free", 100, 100, 200, 150));
  test::OtherProcess held(
      test::TargetCommand("--box \"Zonepick box\"", "Zonepick held", 100, 300, 200, 150));
  ASSERT_TRUE(free.Window() && held.Window());
  const auto target =
      reinterpret_cast<ui::WindowHandle>(::FindWindowA("ZonepickE2ETarget", "Zonepick held"));
  ASSERT_NE(target, 0u);
  // The box is made before it disables its owner: wait for both.
  ASSERT_TRUE(Eventually(
      [&] { return search.EnabledOwnedWindow(target) != 0 && !search.IsEnabled(target); }));
  EXPECT_EQ(
      windows.StoredWindowText(search.EnabledOwnedWindow(target), common::kIdentityBufferSize),
      "Zonepick box");

  EXPECT_TRUE(search.IsEnabled(free.Handle()));
  EXPECT_EQ(search.EnabledOwnedWindow(free.Handle()), 0u);
  // Under Wine the window manager cannot say, and a window it cannot say of counts as shown.
  EXPECT_FALSE(search.IsCloaked(free.Handle()));
}

// Another program of the same person runs at the same level as this one; a level read wrongly
// from the token would set them apart, and every click would be refused.
TEST_F(InputReachTest, AnotherProgramStartedAlikeRunsAtOurIntegrityLevel) {
  test::OtherProcess other(test::TargetCommand("", "Zonepick level", 100, 100, 200, 150));
  ASSERT_TRUE(other.Window());
  const auto ours = search.OwnIntegrityLevel();
  ASSERT_TRUE(ours.has_value());
  EXPECT_GE(*ours, 0x1000u);
  EXPECT_EQ(search.IntegrityLevel(other.Handle()), ours);
}

}  // namespace
