// The application object on the real desktop: the command line by the system's rules, the boxes
// and the end of the run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// The system's splitter is for the test alone: the tools do without the shell's library.
#include "ui/win32/windows_api.h"
// clang-format off
#include <shellapi.h>
// clang-format on

#include "tests/property.h"
#include "tests/win32/test_thread.h"
#include "ui/win32/form_window.h"
#include "ui/win32/text.h"

namespace {

// The system's own splitter, the rule ours must keep.
std::vector<std::string> SplitBySystem(const std::wstring& line) {
  int count = 0;
  const win32::LocalMemory memory(::CommandLineToArgvW(line.c_str(), &count));
  const auto* arguments = static_cast<const wchar_t* const*>(memory.Get());
  std::vector<std::string> split;
  for (int i = 0; i < count; ++i) split.push_back(win32::ToUtf8(arguments[i]));
  return split;
}

TEST(AppCommandLineTest, SplitsAsTheSystemDoes) {
  // Lines of the characters that mean something to the rule, and some that do not.
  static const wchar_t kAlphabet[] = {L'a', L' ', L'\t', L'"', L'\\', L'\x03B1', L'/'};
  property::Random random;
  const int cases = property::Cases(5000);
  property::Report("command lines against CommandLineToArgvW", cases);
  for (int i = 0; i < cases; ++i) {
    // Never empty: for "" the system gives the running program's path, which no tool reads.
    std::wstring line = L"p";
    for (auto length = random.Between(0, 14); length > 0; --length) {
      line += kAlphabet[random.Between(0, std::size(kAlphabet) - 1)];
    }
    if (random.OneIn(3)) line[0] = L'"';
    const win32::App app(line.c_str());
    std::vector<std::string> ours;
    for (int index = 1; index <= app.ParamCount(); ++index) {
      ours.push_back(app.ParamFileName(index).Exact);
    }
    std::vector<std::string> system = SplitBySystem(line);
    ASSERT_FALSE(system.empty());
    system.erase(system.begin());
    ASSERT_EQ(ours, system) << win32::ToUtf8(line);
  }
}

TEST(AppCommandLineTest, ArgumentsKeepEveryCharacterTheScriptGave) {
  // "αβ.txt" and "sub／r.txt" (a fullwidth solidus): characters outside most code pages.
  win32::App app(L"zonepick.exe \"C:\\my files\\\x03B1\x03B2.txt\" sub\xFF0Fr.txt \"\" plain");
  ASSERT_EQ(app.ParamCount(), 4);
  EXPECT_EQ(app.ParamFileName(1).Exact, "C:\\my files\\\xCE\xB1\xCE\xB2.txt");
  EXPECT_EQ(app.ParamFileName(2).Exact, "sub\xEF\xBC\x8Fr.txt");
  EXPECT_EQ(app.ParamFileName(3).Exact, "");
  EXPECT_EQ(app.ParamFileName(4).Exact, "plain");
  // What the boxes show is the text of the ANSI command line, whatever look-alikes it has.
  for (int index = 1; index <= 4; ++index) {
    EXPECT_EQ(app.ParamFileName(index).Shown, app.ParamStr(index)) << index;
  }
  EXPECT_EQ(app.ParamStr(4), "plain");
  EXPECT_EQ(app.ParamFileName(5).Exact, "");
  EXPECT_EQ(win32::App(L"zonepick.exe").ParamCount(), 0);
}

class AppTest : public ::testing::Test {
 protected:
  AppTest() { app_.Initialize(); }
  static ui::FormSettings Settings() {
    ui::FormSettings settings;
    settings.Caption = "Zonepick app test";
    settings.Designed = ui::DesignedPlace{{100, 80}, 300, 200};
    return settings;
  }
  win32::App app_;
};

TEST_F(AppTest, NothingQueuedIsHandledOnceTheToolIsEnding) {
  win32::FormWindow form(app_, Settings());
  form.Show();
  std::vector<ui::KeyCode> keys;
  form.OnKeyDown = [&](ui::KeyCode& key, ui::ShiftState) {
    keys.push_back(key);
    if (key == ui::kKeyF9) app_.Terminate();
  };
  ::PostMessageA(form.Handle(), WM_KEYDOWN, ui::kKeyF9, 0);
  ::PostMessageA(form.Handle(), WM_KEYDOWN, ui::kKeyF7, 0);
  app_.ProcessMessages();
  EXPECT_EQ(keys, std::vector<ui::KeyCode>{ui::kKeyF9});
  app_.Run(form);
  EXPECT_EQ(keys, std::vector<ui::KeyCode>{ui::kKeyF9});
}

// The box's extended style once it is on top, or after two seconds; then it is dismissed.
DWORD BoxStyleThenOk(const char* caption) {
  const HWND box = test::WaitForWindow("#32770", caption);
  if (!box) return 0;
  DWORD style = 0;
  for (int tries = 0; tries < 100 && !(style & WS_EX_TOPMOST); ++tries) {
    ::Sleep(20);
    style = DWORD(::GetWindowLongPtrA(box, GWL_EXSTYLE));
  }
  ::PostMessageA(box, WM_COMMAND, IDOK, 0);
  return style;
}

TEST_F(AppTest, ABoxAskedToStayOnTopIsTopmostWithOrWithoutAnOwner) {
  win32::FormWindow form(app_, Settings());
  for (const bool owned : {false, true}) {
    if (owned) form.Show();
    DWORD style = 0;
    {
      test::TestThread user([&] { style = BoxStyleThenOk("On top"); });
      app_.MessageBox("text", "On top", true);
    }
    EXPECT_TRUE(style & WS_EX_TOPMOST) << "owned " << owned;
    EXPECT_FALSE(::GetWindowLongPtrA(form.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST)
        << "the owner stays as it was";
  }
}

// A close request that reaches the form while its box is open (the task bar, a script's WM_CLOSE)
// closes the form, which takes the box with it; the handler that opened the box goes no further,
// and no error box of ours follows.
TEST_F(AppTest, ClosingTheFormWhileItsBoxIsOpenEndsTheBoxAndTheRun) {
  struct Case {
    const char* what;
    std::function<void(win32::App&)> open;
  };
  const Case cases[] = {
      {"message box", [](win32::App& app) { app.MessageBox("text", "Information", true); }},
      {"input box",
       [](win32::App& app) { app.InputBox("Edit Window Title", "prompt", "title", {}); }},
  };
  for (const Case& c : cases) {
    win32::App app;
    win32::FormWindow form(app, Settings());
    form.Show();
    ::PostMessageA(form.Handle(), WM_CLOSE, 0, 0);
    // Should the box stay, the test's user dismisses it after a while, so the test fails and ends.
    test::TestThread user([&] {
      for (int tries = 0; tries < 100 && form.Handle(); ++tries) ::Sleep(50);
      if (const HWND box = ::FindWindowA("#32770", nullptr)) {
        ::PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
      }
    });
    EXPECT_THROW(c.open(app), ui::Abandoned) << c.what;
    EXPECT_EQ(form.Handle(), nullptr) << c.what;
    EXPECT_TRUE(app.Terminated()) << c.what;
  }
}

// A quit message posted while a box is open (as a program that ends others politely posts it)
// ends the box's modal loop, which posts the quit again and answers as if OK had been chosen. The
// box is not taken as answered: the message and input boxes leave their handler, the error box
// neither goes on nor ends the process itself, and the quit is left for the run loop to end with.
TEST_F(AppTest, AQuitEndsAnOpenBoxUnansweredAndThenTheRun) {
  struct Case {
    const char* caption;
    std::function<void(win32::App&)> open;
    bool leaves_the_handler;
  };
  const Case cases[] = {
      {"Information", [](win32::App& app) { app.MessageBox("text", "Information", true); }, true},
      {"Edit Window Title",
       [](win32::App& app) { app.InputBox("Edit Window Title", "prompt", "title", {}); }, true},
      {"Zonepick app test",
       [](win32::App& app) { app.HandleException(ui::Error("Cannot write file")); }, false},
  };
  const DWORD thread = ::GetCurrentThreadId();
  for (const Case& c : cases) {
    win32::App app;
    app.SetTitle("Zonepick app test");
    win32::FormWindow form(app, Settings());
    form.Show();
    bool quit_posted = false;
    {
      // Should the box stay, the test's user answers it after a while, so the test fails and ends.
      test::TestThread user([&] {
        if (const HWND box = test::WaitForWindow("#32770", c.caption)) {
          quit_posted = ::PostThreadMessageA(thread, WM_QUIT, 0, 0) != FALSE;
          for (int tries = 0; tries < 100 && ::IsWindow(box); ++tries) ::Sleep(50);
          if (::IsWindow(box)) ::PostMessageA(box, WM_COMMAND, IDOK, 0);
        }
      });
      if (c.leaves_the_handler) {
        EXPECT_THROW(c.open(app), ui::Abandoned) << c.caption;
      } else {
        EXPECT_NO_THROW(c.open(app)) << c.caption;
      }
    }
    ASSERT_TRUE(quit_posted) << c.caption;
    EXPECT_FALSE(app.Terminated()) << c.caption;
    app.ProcessMessages();
    EXPECT_TRUE(app.Terminated()) << c.caption << ": the quit is left for the run loop";
  }
}

}  // namespace
