// The application's boxes built on MessageBoxA: the plain box and the error box.
#include "ui/win32/app.h"
#include "ui/win32/system_error.h"

namespace win32 {

void App::MessageBox(const std::string& text, const std::string& caption, bool topmost) {
  // Some systems ignore MB_TOPMOST; the box is owned by the main form as well, and an owned window
  // always stays above its owner.
  const UINT flags = MB_OK | (topmost ? MB_TOPMOST : 0u);
  if (!::MessageBoxA(PrepareBox(), text.c_str(), caption.c_str(), flags)) {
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
  if (::MessageBoxA(PrepareBox(), text.c_str(), Title().c_str(), flags) == IDCANCEL) {
    ::ExitProcess(1);
  }
}

}  // namespace win32
