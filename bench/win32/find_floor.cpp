// find_floor.exe
//
// A console program that only lists the top-level windows and prints one line: the floor of
// zonepick-find from its start to its output. It carries the tools' manifest, so it starts as DPI
// aware as the tools do.
#include <cstdio>

#include "ui/win32/windows_api.h"

namespace {

BOOL CALLBACK CountWindow(HWND, LPARAM count_address) {
  ++*reinterpret_cast<int*>(count_address);
  return TRUE;
}

}  // namespace

int main() {
  int windows = 0;
  ::EnumWindows(&CountWindow, reinterpret_cast<LPARAM>(&windows));
  std::printf("%d windows\n", windows);
  return 0;
}
