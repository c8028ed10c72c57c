// messagebox_floor.exe
//
// A program that only shows a message box: the floor of a tool's start-up, from process start to
// its first box, and, stripped, of a tool's size, as the least a static program built like the
// tools can be. It carries the tools' manifest, so its box is the same kind of box as theirs.
#include "ui/win32/windows_api.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  ::MessageBoxA(nullptr, "Nothing but this box.", "Zonepick floor", MB_OK);
  return 0;
}
