// What a script reads of a console program's line depends on where the line goes: a console is
// given the characters, whatever its code page; a pipe or a file the code page's bytes.
#include <gtest/gtest.h>

#include "ui/win32/console.h"
#include "ui/win32/handles.h"
#include "ui/win32/text.h"

namespace {

// Standard output goes to HANDLE until the end of the scope.
class StandardOutput {
 public:
  explicit StandardOutput(HANDLE handle) : saved_(::GetStdHandle(STD_OUTPUT_HANDLE)) {
    ::SetStdHandle(STD_OUTPUT_HANDLE, handle);
  }
  ~StandardOutput() { ::SetStdHandle(STD_OUTPUT_HANDLE, saved_); }
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

 private:
  HANDLE saved_;
};

// A console of the process's own until the end of the scope, in an OEM code page, in which the
// ANSI bytes of a title outside ASCII stand for other characters. Wine gives a process started
// without a terminal a console that has no code page and cannot be read back: it is left first.
class OemConsole {
 public:
  OemConsole() {
    ::FreeConsole();
    made_ = ::AllocConsole() != FALSE;
    if (made_) ::SetConsoleOutputCP(437);
  }
  ~OemConsole() {
    if (made_) ::FreeConsole();
  }
  OemConsole(const OemConsole&) = delete;
  OemConsole& operator=(const OemConsole&) = delete;

 private:
  bool made_ = false;
};

const wchar_t kTitle[] = L"R\x00E9gion \x00E0 droite";

TEST(ConsoleOutputTest, AConsoleShowsTheCharactersWhateverItsCodePage) {
  const OemConsole console;
  ASSERT_EQ(::GetConsoleOutputCP(), 437u);
  const win32::FileHandle screen(::CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                               FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                               OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(screen.Valid());
  CONSOLE_SCREEN_BUFFER_INFO before{};
  ASSERT_TRUE(::GetConsoleScreenBufferInfo(screen.Get(), &before));
  {
    const StandardOutput output(screen.Get());
    EXPECT_TRUE(win32::Console(L"zonepick-find").WriteOut(win32::ToAnsi(kTitle)));
  }
  std::wstring shown(std::size(kTitle) - 1, L'\0');
  DWORD read = 0;
  ASSERT_TRUE(::ReadConsoleOutputCharacterW(screen.Get(), shown.data(), DWORD(shown.size()),
                                            before.dwCursorPosition, &read));
  shown.resize(read);
  EXPECT_EQ(win32::ToUtf8(shown), win32::ToUtf8(kTitle));
}

TEST(ConsoleOutputTest, APipeGetsTheCodePagesBytes) {
  HANDLE read_end = nullptr;
  HANDLE write_end = nullptr;
  ASSERT_TRUE(::CreatePipe(&read_end, &write_end, nullptr, 0));
  const win32::KernelHandle reader(read_end);
  {
    const win32::KernelHandle writer(write_end);
    const StandardOutput output(writer.Get());
    EXPECT_TRUE(win32::Console(L"zonepick-find").WriteOut(win32::ToAnsi(kTitle)));
  }
  std::string bytes(64, '\0');
  DWORD read = 0;
  ::ReadFile(reader.Get(), bytes.data(), DWORD(bytes.size()), &read, nullptr);
  bytes.resize(read);
  // The test prefix's code page is 1252.
  EXPECT_EQ(bytes, "R\xE9gion \xE0 droite");
}

}  // namespace
