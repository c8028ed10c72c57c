// type_floor.exe CLASS COUNT
//
// The floor of zonepick-find typing COUNT characters: a console program that brings the first
// window of the class to the front and types COUNT characters into it the way zonepick-find does,
// one at a time with SendInput as Unicode characters, each waited for until the window's thread
// has read it (a WM_NULL sent to it once more than the messages the character makes), then prints
// one line. It carries the tools' manifest, so it starts as DPI aware as the tools do.
#include <cstdio>
#include <cstdlib>

#include "ui/win32/windows_api.h"

namespace {

INPUT Unicode(WCHAR character, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wScan = character;
  input.ki.dwFlags = KEYEVENTF_UNICODE | flags;
  return input;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const HWND window = ::FindWindowA(argv[1], nullptr);
  if (!window) return 3;
  ::SetForegroundWindow(window);
  while (::GetForegroundWindow() != window) ::Sleep(10);
  const long count = std::strtol(argv[2], nullptr, 10);
  // A press, the character it makes and a release.
  constexpr int kMessages = 3;
  for (long i = 0; i < count; ++i) {
    INPUT inputs[] = {Unicode(WCHAR('a' + i % 26), 0),
                      Unicode(WCHAR('a' + i % 26), KEYEVENTF_KEYUP)};
    if (::SendInput(2, inputs, sizeof(INPUT)) != 2) return 4;
    for (int probe = 0; probe <= kMessages; ++probe) {
      DWORD_PTR ignored = 0;
      if (!::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, &ignored)) return 5;
    }
  }
  std::printf("%ld characters\n", count);
  return 0;
}
