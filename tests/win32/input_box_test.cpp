// The input dialog, answered from another thread the way a person would: its prompt fits its
// text, its edit starts with the default selected, and only OK gives the edited text.
#include <gtest/gtest.h>

#include <string>

#include "tests/win32/test_thread.h"
#include "ui/win32/app.h"

namespace {

std::string Text(HWND window) {
  std::string text(size_t(::GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(size_t(::GetWindowTextA(window, text.data(), int(text.size()))));
  return text;
}

struct Seen {
  bool found = false;
  std::string prompt;
  std::string edit;
  DWORD selection_start = 99;
  DWORD selection_end = 0;
  int prompt_height = 0;
  int prompt_width = 0;
  int lines_height = 0;
  int widest_line = 0;
};

// Reads the dialog, types into the edit and leaves it with the given message.
void Answer(Seen& seen, const std::string& typed, UINT message, WPARAM command,
            const std::string& widest) {
  const HWND dialog = test::WaitForWindow("#32770", "Edit Window Title");
  if (!dialog) return;
  seen.found = true;
  const HWND prompt = ::FindWindowExA(dialog, nullptr, "Static", nullptr);
  const HWND edit = ::FindWindowExA(dialog, nullptr, "Edit", nullptr);
  seen.prompt = Text(prompt);
  seen.edit = Text(edit);
  ::SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&seen.selection_start),
                 reinterpret_cast<LPARAM>(&seen.selection_end));
  RECT area{};
  ::GetClientRect(prompt, &area);
  seen.prompt_height = area.bottom;
  seen.prompt_width = area.right;
  win32::WindowDc dc(prompt, ::GetDC(prompt));
  win32::SelectedObject font(dc.Get(),
                             reinterpret_cast<HGDIOBJ>(::SendMessageA(prompt, WM_GETFONT, 0, 0)));
  TEXTMETRICA metrics{};
  ::GetTextMetricsA(dc.Get(), &metrics);
  seen.lines_height = 10 * metrics.tmHeight;
  SIZE extent{};
  ::GetTextExtentPoint32A(dc.Get(), widest.c_str(), int(widest.size()), &extent);
  seen.widest_line = extent.cx;
  ::SetWindowTextA(edit, typed.c_str());
  ::PostMessageA(dialog, message, command, 0);
}

TEST(InputBoxTest, OnlyOkGivesTheEditedText) {
  std::string prompt;
  for (int line = 1; line <= 9; ++line) prompt += "Line " + std::to_string(line) + "\r\n";
  const std::string widest =
      "The tenth line is the widest by far, so the prompt must be at least this wide";
  prompt += widest;
  struct Case {
    UINT message;
    WPARAM command;
    std::string expected;
  };
  for (const Case& c : {Case{WM_COMMAND, IDOK, "typed"}, Case{WM_COMMAND, IDCANCEL, "Default"},
                        Case{WM_CLOSE, 0, "Default"}}) {
    win32::App app;
    Seen seen;
    std::string result;
    {
      test::TestThread user([&] { Answer(seen, "typed", c.message, c.command, widest); });
      result = app.InputBox("Edit Window Title", prompt, "Default", {});
    }
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(seen.prompt, prompt);
    EXPECT_EQ(seen.edit, "Default");
    EXPECT_EQ(seen.selection_start, 0u);
    EXPECT_EQ(seen.selection_end, 7u);
    EXPECT_GE(seen.prompt_height, seen.lines_height) << "all ten lines fit";
    EXPECT_GE(seen.prompt_width, seen.widest_line) << "the widest line fits";
  }
}

}  // namespace
