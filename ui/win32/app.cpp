#include "ui/win32/app.h"

#include <algorithm>
#include <cstdlib>

#include "ui/command_line.h"
#include "ui/win32/form_window.h"
#include "ui/win32/text.h"

namespace win32 {

App::App(const wchar_t* command_line) : arguments_(ui::SplitCommandLine(ToUtf8(command_line))) {}

void App::Initialize() {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof(controls);
  controls.dwICC = ICC_WIN95_CLASSES;
  ::InitCommonControlsEx(&controls);
}

std::string App::ParamStr(int index) const {
  if (index == 0) {
    // Grown until the whole path fits: a path may be longer than MAX_PATH.
    std::string path(MAX_PATH, '\0');
    for (;;) {
      const DWORD length = ::GetModuleFileNameA(nullptr, path.data(), DWORD(path.size()));
      if (length < path.size()) {
        path.resize(length);
        return path;
      }
      path.resize(path.size() * 2);
    }
  }
  return index > 0 && index <= ParamCount() ? ToAnsi(FromUtf8(arguments_[size_t(index)]))
                                            : std::string();
}

ui::FileName App::ParamFileName(int index) const {
  if (index <= 0 || index > ParamCount()) return {};
  return {ParamStr(index), arguments_[size_t(index)]};
}

void App::Run(ui::Form& main_form) {
  main_form.Show();
  for (;;) {
    ProcessMessages();
    if (terminated_) return;
    ::WaitMessage();
  }
}

void App::ProcessMessages() {
  MSG message;
  // Once the tool is ending, what is still queued (a click, a key, a close request) does nothing.
  while (!terminated_ && ::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    // Nothing of ours posts WM_QUIT; a program that ends others politely may. The tool ends with
    // the exit code its form has set so far, never with the one the message carries.
    if (message.message == WM_QUIT) {
      terminated_ = true;
      continue;
    }
    bool taken = false;
    try {
      taken = FormWindow::PreviewKey(message);
    } catch (...) {
      HandleCurrentException();
    }
    if (taken) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
}

void App::Sleep(int milliseconds) { ::Sleep(DWORD(std::max(milliseconds, 0))); }

void App::HandleCurrentException() noexcept {
  try {
    throw;
  } catch (const ui::Abandoned&) {
    // Not an error: the handler stopped because its form is gone.
  } catch (const std::exception& error) {
    HandleException(error);
  } catch (...) {
    HandleException(ui::Error("Unknown error"));
  }
}

void App::AddForm(FormWindow& form) {
  if (!main_form_) main_form_ = &form;
}

void App::RemoveForm(const FormWindow& form) {
  if (&form == main_form_) main_form_ = nullptr;
}

bool App::EndedByQuit() {
  MSG quit;
  return ::PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) != FALSE;
}

HWND App::PrepareBox() const {
  ::ReleaseCapture();
  if (!main_form_) return nullptr;
  main_form_->HoldFront();
  const HWND owner = main_form_->Handle();
  return ::IsWindowVisible(owner) ? owner : nullptr;
}

}  // namespace win32
