// A target that does not answer: asking it for its title must give up, and the title the system
// keeps must still be readable. The target is another process, as a real one is: for a window of
// the calling process GetWindowText itself sends WM_GETTEXT.
#include <gtest/gtest.h>

#include <string>

#include "common/window_match.h"
#include "tests/win32/other_process.h"
#include "ui/win32/handles.h"
#include "ui/win32/window_search.h"
#include "ui/win32/window_system.h"

namespace {

// hung_window.exe, ended when the test is over. It stops answering once it has set the event.
class HungProcess {
 public:
  HungProcess()
      : ready_(::CreateEventA(nullptr, TRUE, FALSE, EventName().c_str())),
        process_("\"" + test::BesideThisProgram("hung_window.exe") + "\" " + EventName()) {
    // Its window shows before it stops answering: the event says it has.
    ::WaitForSingleObject(ready_.Get(), 10000);
  }

  ui::WindowHandle Window() const { return process_.Handle(); }

 private:
  static std::string EventName() {
    return "ZonepickHungReady" + std::to_string(::GetCurrentProcessId());
  }

  win32::KernelHandle ready_;
  test::OtherProcess process_;
};

TEST(HungWindowTest, SendGetTextGivesUpAndStoredTextStillReadsTheTitle) {
  HungProcess hung;
  ASSERT_NE(hung.Window(), 0u) << "hung_window.exe did not show its window";
  win32::WindowSystem windows;

  std::string text = "untouched";
  const DWORD start = ::GetTickCount();
  EXPECT_FALSE(windows.SendGetText(hung.Window(), 255, 500, text));
  // Waiting for the window itself would last as long as it sleeps: a whole minute.
  EXPECT_LT(::GetTickCount() - start, 10000u);

  EXPECT_EQ(windows.StoredWindowText(hung.Window(), 255), "Zonepick hung window");
  EXPECT_EQ(windows.StoredWindowText(hung.Window(), 9), "Zonepick");
}

// Finding a window again reads every window's title without a message: a hung one holds nothing
// up, and is found by its title all the same.
TEST(HungWindowTest, FindingWindowsNeitherWaitsForItNorMissesIt) {
  HungProcess hung;
  ASSERT_NE(hung.Window(), 0u) << "hung_window.exe did not show its window";
  win32::WindowSystem windows;
  win32::WindowSearch search;
  const DWORD start = ::GetTickCount();
  const auto found = common::FindWindows(
      windows, search,
      *common::ParseIdentityLine("hung_window.exe|ZonepickHungWindow|Zonepick hung"));
  EXPECT_LT(::GetTickCount() - start, 2000u);
  EXPECT_EQ(found, std::vector<ui::WindowHandle>{hung.Window()});
}

// Bringing a window to the front and restoring it are requests its own thread carries out: a
// script that activates a window which stopped answering is told so, and is not stopped with it.
TEST(HungWindowTest, ActivationDoesNotWaitForIt) {
  HungProcess hung;
  ASSERT_NE(hung.Window(), 0u) << "hung_window.exe did not show its window";
  win32::WindowSearch search;
  const DWORD start = ::GetTickCount();
  search.Activate(hung.Window());
  // Waiting for the window itself would last as long as it sleeps: a whole minute.
  EXPECT_LT(::GetTickCount() - start, 10000u);
}

}  // namespace
