// The input dialog, answered from another thread the way a person would: its prompt fits its
// text, its edit starts with the default selected, and only OK gives the edited text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// The title dialog's line under the edit follows the typing, and the edit takes no more than its
// limit of what is typed or pasted.
TEST(InputBoxTest, TheNoteFollowsTheTypingAndTheEditKeepsToItsLimit) {
  win32::App app;
  ui::InputBoxOptions options;
  options.MaxLength = 254;
  options.Note = [](const std::string& text) { return "holds " + std::to_string(text.size()); };
  std::vector<std::string> notes;
  LRESULT limit = 0;
  RECT edit_area{}, note_area{}, ok_area{};
  std::string result;
  {
    test::TestThread user([&] {
      const HWND dialog = test::WaitForWindow("#32770", "Edit Window Title");
      if (!dialog) return;
      const HWND prompt = ::FindWindowExA(dialog, nullptr, "Static", nullptr);
      const HWND note = ::FindWindowExA(dialog, prompt, "Static", nullptr);
      const HWND edit = ::FindWindowExA(dialog, nullptr, "Edit", nullptr);
      notes.push_back(Text(note));
      limit = ::SendMessageA(edit, EM_GETLIMITTEXT, 0, 0);
      ::SendMessageA(edit, EM_SETSEL, 0, -1);
      ::SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("typed"));
      notes.push_back(Text(note));
      const std::string pasted(300, 'p');
      ::SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(pasted.c_str()));
      notes.push_back(Text(note));
      ::GetWindowRect(edit, &edit_area);
      ::GetWindowRect(note, &note_area);
      ::GetWindowRect(::GetDlgItem(dialog, IDOK), &ok_area);
      ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    result = app.InputBox("Edit Window Title", "prompt", "Default", options);
  }
  EXPECT_EQ(notes, (std::vector<std::string>{"holds 7", "holds 5", "holds 254"}));
  EXPECT_EQ(limit, 254);
  EXPECT_EQ(result, "typed" + std::string(249, 'p'));
  EXPECT_GE(note_area.top, edit_area.bottom) << "under the edit";
  EXPECT_LE(note_area.bottom, ok_area.top) << "above the buttons";
  EXPECT_GT(note_area.bottom - note_area.top, 0);
}

}  // namespace
