// e2e_probe.exe exstyle CLASS TITLE   prints the extended style of that window as 0x........
// e2e_probe.exe close CLASS TITLE     posts WM_CLOSE to it, as the task bar's close does
//
// What xdotool cannot see or do from the X side: the Windows styles of a window, and a close
// request that reaches the window itself. CLASS "-" matches any class. Exit code 2 when no visible
// window of that class and title exists.
#include <windows.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: e2e_probe exstyle|close CLASS TITLE\n");
    return 64;
  }
  const char* class_name = std::strcmp(argv[2], "-") == 0 ? nullptr : argv[2];
  HWND window = nullptr;
  while ((window = FindWindowExA(nullptr, window, class_name, argv[3])) != nullptr) {
    if (IsWindowVisible(window)) break;
  }
  if (!window) return 2;
  if (std::strcmp(argv[1], "exstyle") == 0) {
    std::printf("0x%08lx\n", static_cast<unsigned long>(GetWindowLongA(window, GWL_EXSTYLE)));
    return 0;
  }
  if (std::strcmp(argv[1], "close") == 0) return PostMessageA(window, WM_CLOSE, 0, 0) ? 0 : 1;
  return 64;
}
