// The entry point of a console tool: the real process, handed to the tool's own RunConsoleTool.
#include "ui/win32/console.h"
#include "ui/win32/console_system.h"

int main() {
  win32::Console console;
  return win32::ConsoleSystem().Run(console);
}
