// The application's boxes built on MessageBoxA: the plain box and the error box.
#include <cstring>

#include "ui/win32/app.h"
#include "ui/win32/handles.h"
#include "ui/win32/system_error.h"

namespace win32 {
namespace {

// Puts the box above all windows when it activates. Some systems (Wine) ignore MB_TOPMOST and give
// the box no WS_EX_TOPMOST. Only the box is a dialog: the owner that activates again when the box
// goes must stay as it was.
LRESULT CALLBACK PutBoxOnTop(int code, WPARAM w_param, LPARAM l_param) {
  const HWND window = reinterpret_cast<HWND>(w_param);
  char class_name[8] = "";
  if (code == HCBT_ACTIVATE && ::GetClassNameA(window, class_name, sizeof(class_name)) &&
      std::strcmp(class_name, "#32770") == 0) {
    ::SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  return ::CallNextHookEx(nullptr, code, w_param, l_param);
}

}  // namespace

void App::MessageBox(const std::string& text, const std::string& caption, bool topmost) {
  const HWND owner = PrepareBox();
  Hook on_top(topmost ? ::SetWindowsHookExA(WH_CBT, &PutBoxOnTop, nullptr, ::GetCurrentThreadId())
                      : nullptr);
  const UINT flags = MB_OK | (topmost ? MB_TOPMOST : 0u);
  const int answer = ::MessageBoxA(owner, text.c_str(), caption.c_str(), flags);
  if (EndedByQuit()) throw ui::Abandoned();
  if (!answer) {
    // Closing the form that owned the box took the box with it.
    if (owner && !::IsWindow(owner)) throw ui::Abandoned();
    ThrowSystemError(::GetLastError(), "Cannot show a message box");
  }
}

void App::HandleException(const std::exception& error) {
  std::string text = ErrorBoxText(error);
  UINT flags = MB_ICONERROR;
  if (GetErrorBoxStyle() == ui::ErrorBoxStyle::OkCancel) {
    text += "\n\nChoose OK to carry on, or Cancel to end the program.";
    flags |= MB_OKCANCEL;
  } else {
    flags |= MB_OK;
  }
  // A box that went with the form that owned it answers 0, and one a quit message ended answers
  // as if OK: the tool is ending already, with its own exit code.
  if (::MessageBoxA(PrepareBox(), text.c_str(), Title().c_str(), flags) == IDCANCEL &&
      !EndedByQuit()) {
    ::ExitProcess(1);
  }
}

}  // namespace win32
