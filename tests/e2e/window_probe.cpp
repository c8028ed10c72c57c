// e2e_probe.exe watch               reports the desktop's top-level windows on standard output and
//                                   takes requests on standard input, until its input ends
// e2e_probe.exe hold FILE SECONDS   holds FILE open with no sharing, prints "held", waits
// e2e_probe.exe attributes FILE [HEX]  sets FILE's attributes to HEX when given, prints them in hex
//
// What the X side cannot see or do: the Windows class, styles and rectangles of a window and of
// its child controls, the texts in a box of another process, a close request or a button press
// that reaches the window itself, a file held open the way Windows programs lock each other out,
// and the attributes Windows keeps for a file. The test harness (tests/harness/probe.py) reads the
// lines; see Watch for their form. Exit code 2 when the file cannot be opened or its attributes
// set or read.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "ui/win32/handles.h"
#include "ui/win32/windows_api.h"

namespace {

constexpr char kDialogClass[] = "#32770";
constexpr DWORD kWatchStepMs = 50;
// A box whose program hangs must not hang the watcher.
constexpr UINT kTextTimeoutMs = 500;

// Lines from the watching loop and the request thread go out whole.
class OutputLock {
 public:
  OutputLock() { InitializeCriticalSection(&section_); }
  ~OutputLock() { DeleteCriticalSection(&section_); }
  OutputLock(const OutputLock&) = delete;
  OutputLock& operator=(const OutputLock&) = delete;

  void PrintLine(const std::string& line) {
    EnterCriticalSection(&section_);
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    LeaveCriticalSection(&section_);
  }

 private:
  CRITICAL_SECTION section_;
};

OutputLock output;

// Hex, so that any byte a text holds, spaces and line breaks included, stays in its field.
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

std::string HandleText(HWND window) {
  char text[32];
  std::snprintf(text, sizeof(text), "%llx", static_cast<unsigned long long>(UINT_PTR(window)));
  return text;
}

std::string RectText(const RECT& rect) {
  char text[64];
  std::snprintf(text, sizeof(text), "%ld,%ld,%ld,%ld", rect.left, rect.top, rect.right,
                rect.bottom);
  return text;
}

std::string ClassOf(HWND window) {
  char name[64] = "";
  GetClassNameA(window, name, sizeof(name));
  return name;
}

// A control of another process answers WM_GETTEXT itself; the system carries it across.
std::string ControlText(HWND control) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutA(control, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kTextTimeoutMs,
                           &length)) {
    return "";
  }
  std::string text(size_t(length) + 1, '\0');
  DWORD_PTR got = 0;
  if (!SendMessageTimeoutA(control, WM_GETTEXT, WPARAM(text.size()),
                           reinterpret_cast<LPARAM>(&text[0]), SMTO_ABORTIFHUNG, kTextTimeoutMs,
                           &got)) {
    return "";
  }
  text.resize(size_t(got));
  return text;
}

// A top-level window's caption as the system keeps it: no message reaches a hung program.
std::string CaptionOf(HWND window) {
  std::string text(size_t(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(size_t(GetWindowTextA(window, &text[0], int(text.size()))));
  return text;
}

void Append(std::string& to, const std::string& text, const char* separator) {
  if (text.empty()) return;
  if (!to.empty()) to += separator;
  to += text;
}

struct Children {
  std::string places;   // "CLASS@l,t,r,b;..." of the visible ones, class in hex
  std::string statics;  // a box's message, or a dialog's prompt
  std::string edit;     // an input box's field
  std::string buttons;  // e.g. "OK/Cancel"
  bool texts = false;   // a box: its texts are read too
};

BOOL CALLBACK CollectChild(HWND child, LPARAM children_address) {
  auto& children = *reinterpret_cast<Children*>(children_address);
  if (GetParent(child) != GetAncestor(child, GA_ROOT)) return TRUE;
  const std::string class_name = ClassOf(child);
  if (IsWindowVisible(child)) {
    RECT place;
    GetWindowRect(child, &place);
    Append(children.places, Hex(class_name) + "@" + RectText(place), ";");
  }
  if (!children.texts) return TRUE;
  if (_stricmp(class_name.c_str(), "Static") == 0) {
    Append(children.statics, ControlText(child), "\n");
  }
  if (_stricmp(class_name.c_str(), "Edit") == 0) Append(children.edit, ControlText(child), "\n");
  if (_stricmp(class_name.c_str(), "Button") == 0) {
    Append(children.buttons, ControlText(child), "/");
  }
  return TRUE;
}

// The X window Wine shows a top-level window in, which it keeps as a property of the window; 0
// elsewhere. Keys go to the X window that has the input focus, so the harness focuses this one.
std::string XWindowOf(HWND window) {
  char text[32];
  std::snprintf(
      text, sizeof(text), "%llx",
      static_cast<unsigned long long>(UINT_PTR(GetPropA(window, "__wine_x11_whole_window"))));
  return text;
}

// "window HWND VISIBLE FOREGROUND MINIMISED XWINDOW EXSTYLE CLASS CAPTION WINDOW_RECT CLIENT_RECT
// CHILDREN STATICS EDIT BUTTONS": texts in hex ("-" when empty), rectangles "left,top,right,bottom"
// on the screen, CHILDREN the visible child controls as "CLASS@RECT" joined by ";", the last three
// only for dialog boxes.
std::string Describe(HWND window) {
  const std::string class_name = ClassOf(window);
  RECT outer;
  GetWindowRect(window, &outer);
  RECT client;
  GetClientRect(window, &client);
  POINT origin = {0, 0};
  ClientToScreen(window, &origin);
  OffsetRect(&client, origin.x, origin.y);
  Children children;
  children.texts = class_name == kDialogClass;
  EnumChildWindows(window, &CollectChild, reinterpret_cast<LPARAM>(&children));
  char style[16];
  std::snprintf(style, sizeof(style), "0x%08lx",
                static_cast<unsigned long>(GetWindowLongA(window, GWL_EXSTYLE)));
  return "window " + HandleText(window) + (IsWindowVisible(window) ? " 1 " : " 0 ") +
         (GetForegroundWindow() == window ? "1 " : "0 ") + (IsIconic(window) ? "1 " : "0 ") +
         XWindowOf(window) + " " + style + " " + Hex(class_name) + " " + Hex(CaptionOf(window)) +
         " " + RectText(outer) + " " + RectText(client) + " " +
         (children.places.empty() ? "-" : children.places) + " " + Hex(children.statics) + " " +
         Hex(children.edit) + " " + Hex(children.buttons);
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM windows_address) {
  reinterpret_cast<std::vector<HWND>*>(windows_address)->push_back(window);
  return TRUE;
}

// Above every other visible window of its kind (topmost or not), where Windows puts the window it
// activates.
bool OnTop(HWND window) {
  const auto topmost = [](HWND w) { return (GetWindowLongA(w, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; };
  for (HWND above = GetWindow(window, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV)) {
    if (IsWindowVisible(above) && topmost(above) == topmost(window)) return false;
  }
  return true;
}

// Raises the window to the top of the z-order, and waits until its own thread has done so.
bool Raise(HWND window) {
  if (!IsWindow(window) || !BringWindowToTop(window)) return false;
  for (int step = 0; step < 100 && !OnTop(window); ++step) Sleep(20);
  return OnTop(window);
}

// Requests, one a line: "answer HWND ID" ends that box as a press of its button ID would (1 OK,
// 2 Cancel); "close HWND" posts WM_CLOSE, as the task bar's close does; "activate HWND" brings the
// window to the front, as a click on its caption would; "minimise HWND" minimises it, as its
// minimise box does; "raise HWND" puts it on top of the z-order, where Windows puts the window it
// activates and Wine without a window manager leaves it where it was; "quit HWND" posts WM_QUIT to
// the thread the window belongs to, as a program that ends others politely may; "terminate HWND
// CODE" ends the window's process at once with that exit code, as a crash or Task Manager's End
// task does. Each is answered with "answered HWND ok|gone", "closed HWND ok|gone", "activated HWND
// ok|gone", "minimised HWND ok|gone", "raised HWND ok|gone", "quit HWND ok|gone" or "terminated
// HWND ok|gone".
DWORD WINAPI TakeRequests(void*) {
  char line[256];
  while (std::fgets(line, sizeof(line), stdin)) {
    char verb[16] = "";
    unsigned long long handle = 0;
    int button = 0;
    const int fields = std::sscanf(line, "%15s %llx %d", verb, &handle, &button);
    const HWND window = reinterpret_cast<HWND>(UINT_PTR(handle));
    bool posted = false;
    if (fields == 3 && std::strcmp(verb, "answer") == 0) {
      posted = IsWindow(window) && PostMessageA(window, WM_COMMAND, WPARAM(button), 0);
      output.PrintLine("answered " + HandleText(window) + (posted ? " ok" : " gone"));
    } else if (fields >= 2 && std::strcmp(verb, "close") == 0) {
      posted = IsWindow(window) && PostMessageA(window, WM_CLOSE, 0, 0);
      output.PrintLine("closed " + HandleText(window) + (posted ? " ok" : " gone"));
    } else if (fields >= 2 && std::strcmp(verb, "activate") == 0) {
      posted = IsWindow(window) && SetForegroundWindow(window);
      output.PrintLine("activated " + HandleText(window) + (posted ? " ok" : " gone"));
    } else if (fields >= 2 && std::strcmp(verb, "minimise") == 0) {
      posted = IsWindow(window) && PostMessageA(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
      output.PrintLine("minimised " + HandleText(window) + (posted ? " ok" : " gone"));
    } else if (fields >= 2 && std::strcmp(verb, "raise") == 0) {
      output.PrintLine("raised " + HandleText(window) + (Raise(window) ? " ok" : " gone"));
    } else if (fields >= 2 && std::strcmp(verb, "quit") == 0) {
      const DWORD thread = IsWindow(window) ? GetWindowThreadProcessId(window, nullptr) : 0;
      posted = thread && PostThreadMessageA(thread, WM_QUIT, 0, 0);
      output.PrintLine("quit " + HandleText(window) + (posted ? " ok" : " gone"));
    } else if (fields == 3 && std::strcmp(verb, "terminate") == 0) {
      DWORD process_id = 0;
      if (IsWindow(window)) GetWindowThreadProcessId(window, &process_id);
      const win32::KernelHandle process(
          process_id ? OpenProcess(PROCESS_TERMINATE, FALSE, process_id) : nullptr);
      posted = process.Valid() && TerminateProcess(process.Get(), UINT(button));
      output.PrintLine("terminated " + HandleText(window) + (posted ? " ok" : " gone"));
    } else {
      output.PrintLine("unknown request");
    }
  }
  // The harness went away: so does the watcher.
  ExitProcess(0);
}

// A mark the watcher leaves on each window it reports: the system may give a new window the handle
// of one destroyed a moment before, between two looks, and a window without the mark is new.
constexpr char kSeenProperty[] = "zonepick-e2e-probe-seen";

// Reports each window that is or was visible when it first shows and whenever its line changes,
// and "gone HWND" when it is destroyed.
int Watch() {
  // Plain line feeds, for the reader on the Unix side.
  _setmode(_fileno(stdout), _O_BINARY);
  const win32::KernelHandle requests(CreateThread(nullptr, 0, &TakeRequests, nullptr, 0, nullptr));
  if (!requests.Valid()) return 1;
  output.PrintLine("ready");
  std::map<HWND, std::string> reported;
  for (;;) {
    std::vector<HWND> windows;
    EnumWindows(&CollectWindow, reinterpret_cast<LPARAM>(&windows));
    std::map<HWND, std::string> now;
    for (const HWND window : windows) {
      auto earlier = reported.find(window);
      if (!IsWindowVisible(window) && earlier == reported.end()) continue;
      if (!GetPropA(window, kSeenProperty)) {
        SetPropA(window, kSeenProperty, reinterpret_cast<HANDLE>(1));
        if (earlier != reported.end()) {
          output.PrintLine("gone " + HandleText(window));
          reported.erase(earlier);
          earlier = reported.end();
        }
      }
      std::string line = Describe(window);
      if (earlier == reported.end() || earlier->second != line) output.PrintLine(line);
      now.emplace(window, std::move(line));
    }
    for (const auto& earlier : reported) {
      if (!now.count(earlier.first)) output.PrintLine("gone " + HandleText(earlier.first));
    }
    reported.swap(now);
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

// Prints the file's attributes in hex, after setting them to ATTRIBUTES (hex) when given.
int Attributes(const char* file, const char* attributes) {
  if (attributes && !SetFileAttributesA(file, DWORD(std::strtoul(attributes, nullptr, 16))))
    return 2;
  const DWORD now = GetFileAttributesA(file);
  if (now == INVALID_FILE_ATTRIBUTES) return 2;
  std::printf("%lx\n", static_cast<unsigned long>(now));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "watch") == 0) return Watch();
  if (argc == 4 && std::strcmp(argv[1], "hold") == 0) return Hold(argv[2], std::atoi(argv[3]));
  if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "attributes") == 0) {
    return Attributes(argv[2], argc == 4 ? argv[3] : nullptr);
  }
  std::fprintf(stderr, "usage: e2e_probe watch | hold FILE SECONDS | attributes FILE [HEX]\n");
  return 64;
}
