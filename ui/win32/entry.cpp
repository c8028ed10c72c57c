// The entry point of every tool: the real desktop, handed to the tool's own RunTool.
#include "ui/program.h"
#include "ui/win32/desktop.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  win32::Desktop desktop;
  return ui::RunTool(desktop);
}
