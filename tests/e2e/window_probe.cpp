// e2e_probe.exe exstyle CLASS TITLE   prints the extended style of that window as 0x........
// e2e_probe.exe close CLASS TITLE     posts WM_CLOSE to it, as the task bar's close does
// e2e_probe.exe quit CLASS TITLE      posts WM_QUIT to its thread, as a program that ends others
//                                     politely may
// e2e_probe.exe watch                 prints "ready", then until ended a line for each dialog box
//                                     that shows and each that goes (see PrintBox)
// e2e_probe.exe answer HWND ID        ends that box as a press of its button ID would (1 OK)
// e2e_probe.exe hold FILE SECONDS     holds FILE open with no sharing, prints "held", waits
//
// What xdotool cannot see or do from the X side: the Windows styles of a window, the texts in a
// box of another process, a close request or a button press that reaches the window itself, and
// a file held open the way Windows programs lock each other out. CLASS "-" matches any class.
// Exit code 2 when no visible window of that class and title exists, or the file cannot be opened.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "ui/win32/handles.h"

namespace {

constexpr char kDialogClass[] = "#32770";
constexpr DWORD kWatchStepMs = 50;

// Through the window's own WM_GETTEXT: the system carries it across processes.
std::string TextOf(HWND window) {
  const LRESULT length = SendMessageA(window, WM_GETTEXTLENGTH, 0, 0);
  std::string text(size_t(length > 0 ? length : 0) + 1, '\0');
  const LRESULT got =
      SendMessageA(window, WM_GETTEXT, WPARAM(text.size()), reinterpret_cast<LPARAM>(&text[0]));
  text.resize(size_t(got > 0 ? got : 0));
  return text;
}

// Hex, so that any byte a box holds, line breaks included, stays on its line.
std::string Hex(const std::string& bytes) {
  if (bytes.empty()) return "-";
  std::string hex;
  char pair[3];
  for (const unsigned char c : bytes) {
    std::snprintf(pair, sizeof(pair), "%02x", c);
    hex += pair;
  }
  return hex;
}

struct BoxTexts {
  std::string statics;  // the message, or the prompt
  std::string edit;     // an input box's field
  std::string buttons;  // e.g. "OK/Cancel"
};

void Append(std::string& to, const std::string& text, const char* separator) {
  if (text.empty()) return;
  if (!to.empty()) to += separator;
  to += text;
}

BOOL CALLBACK CollectChild(HWND child, LPARAM texts_address) {
  auto& texts = *reinterpret_cast<BoxTexts*>(texts_address);
  char class_name[16] = "";
  GetClassNameA(child, class_name, sizeof(class_name));
  if (_stricmp(class_name, "Static") == 0) Append(texts.statics, TextOf(child), "\n");
  if (_stricmp(class_name, "Edit") == 0) Append(texts.edit, TextOf(child), "\n");
  if (_stricmp(class_name, "Button") == 0) Append(texts.buttons, TextOf(child), "/");
  return TRUE;
}

// "box HWND CAPTION TEXT FIELD BUTTONS", each text in hex ("-" when empty).
void PrintBox(HWND box) {
  BoxTexts texts;
  EnumChildWindows(box, &CollectChild, reinterpret_cast<LPARAM>(&texts));
  std::printf("box %llx %s %s %s %s\n", static_cast<unsigned long long>(UINT_PTR(box)),
              Hex(TextOf(box)).c_str(), Hex(texts.statics).c_str(), Hex(texts.edit).c_str(),
              Hex(texts.buttons).c_str());
}

BOOL CALLBACK CollectBox(HWND window, LPARAM shown_address) {
  char class_name[16] = "";
  GetClassNameA(window, class_name, sizeof(class_name));
  if (std::strcmp(class_name, kDialogClass) == 0 && IsWindowVisible(window)) {
    reinterpret_cast<std::set<HWND>*>(shown_address)->insert(window);
  }
  return TRUE;
}

int Watch() {
  // Plain line feeds, for the shell that reads the lines as they come.
  _setmode(_fileno(stdout), _O_BINARY);
  std::printf("ready\n");
  std::set<HWND> seen;
  for (;;) {
    std::set<HWND> shown;
    EnumWindows(&CollectBox, reinterpret_cast<LPARAM>(&shown));
    for (const HWND box : shown) {
      if (seen.insert(box).second) PrintBox(box);
    }
    for (auto box = seen.begin(); box != seen.end();) {
      if (shown.count(*box)) {
        ++box;
        continue;
      }
      std::printf("gone %llx\n", static_cast<unsigned long long>(UINT_PTR(*box)));
      box = seen.erase(box);
    }
    std::fflush(stdout);
    Sleep(kWatchStepMs);
  }
}

int Hold(const char* file, int seconds) {
  const win32::FileHandle handle(
      CreateFileA(file, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!handle.Valid()) return 2;
  std::printf("held\n");
  std::fflush(stdout);
  Sleep(DWORD(seconds) * 1000);
  return 0;
}

HWND FindVisible(const char* class_name, const char* title) {
  HWND window = nullptr;
  while ((window = FindWindowExA(nullptr, window, class_name, title)) != nullptr) {
    if (IsWindowVisible(window)) break;
  }
  return window;
}

int Usage() {
  std::fprintf(stderr,
               "usage: e2e_probe exstyle|close|quit CLASS TITLE | watch | answer HWND ID |"
               " hold FILE SECONDS\n");
  return 64;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "watch") == 0) return Watch();
  if (argc == 4 && std::strcmp(argv[1], "answer") == 0) {
    const HWND box = reinterpret_cast<HWND>(UINT_PTR(std::strtoull(argv[2], nullptr, 16)));
    if (!IsWindow(box)) return 2;
    return PostMessageA(box, WM_COMMAND, WPARAM(std::atoi(argv[3])), 0) ? 0 : 1;
  }
  if (argc == 4 && std::strcmp(argv[1], "hold") == 0) return Hold(argv[2], std::atoi(argv[3]));
  if (argc != 4) return Usage();
  const HWND window = FindVisible(std::strcmp(argv[2], "-") == 0 ? nullptr : argv[2], argv[3]);
  if (!window) return 2;
  if (std::strcmp(argv[1], "exstyle") == 0) {
    std::printf("0x%08lx\n", static_cast<unsigned long>(GetWindowLongA(window, GWL_EXSTYLE)));
    return 0;
  }
  if (std::strcmp(argv[1], "close") == 0) return PostMessageA(window, WM_CLOSE, 0, 0) ? 0 : 1;
  if (std::strcmp(argv[1], "quit") == 0) {
    return PostThreadMessageA(GetWindowThreadProcessId(window, nullptr), WM_QUIT, 0, 0) ? 0 : 1;
  }
  return Usage();
}
