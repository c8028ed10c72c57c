// The input dialog, from a template built in memory: a prompt sized to its text, one edit, when the
// caller asks for it a line under the edit that follows the typing, OK and Cancel. Its texts are
// set after creation with the A functions, so the template holds none.
#include <algorithm>
#include <string>
#include <vector>

#include "ui/win32/app.h"
#include "ui/win32/handles.h"
#include "ui/win32/system_error.h"

namespace win32 {
namespace {

constexpr int kPromptId = 100;
constexpr int kEditId = 101;
constexpr int kNoteId = 102;
constexpr WORD kButtonAtom = 0x0080;
constexpr WORD kEditAtom = 0x0081;
constexpr WORD kStaticAtom = 0x0082;

struct InputBoxState {
  App& app;
  const std::string& caption;
  const std::string& prompt;
  const std::string& default_text;
  const ui::InputBoxOptions& options;
  std::string result;
};

// A DLGTEMPLATE is a run of WORDs; items start on DWORD boundaries and strings are UTF-16.
class DialogTemplate {
 public:
  DialogTemplate(DWORD style, WORD item_count) {
    AddDword(style | DS_SETFONT);
    AddDword(0);  // extended style
    words_.push_back(item_count);
    AddZeroBounds();
    words_.push_back(0);  // no menu
    words_.push_back(0);  // the standard dialog class
    words_.push_back(0);  // empty title
    words_.push_back(8);  // point size and face of the font
    for (const char* c = "MS Shell Dlg"; *c; ++c) words_.push_back(WORD(*c));
    words_.push_back(0);
  }

  void AddItem(WORD class_atom, DWORD style, int id) {
    if (words_.size() % 2) words_.push_back(0);
    AddDword(style | WS_CHILD | WS_VISIBLE);
    AddDword(0);
    AddZeroBounds();  // laid out at WM_INITDIALOG, once the prompt is measured
    words_.push_back(WORD(id));
    words_.push_back(0xFFFF);
    words_.push_back(class_atom);
    words_.push_back(0);  // empty text
    words_.push_back(0);  // no creation data
  }

  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  void AddDword(DWORD value) {
    words_.push_back(LOWORD(value));
    words_.push_back(HIWORD(value));
  }
  void AddZeroBounds() { words_.insert(words_.end(), 4, 0); }

  std::vector<WORD> words_;
};

RECT DialogUnits(HWND dialog, int left, int top, int right, int bottom) {
  RECT rect{left, top, right, bottom};
  ::MapDialogRect(dialog, &rect);
  return rect;
}

// The prompt's extent in the dialog's font, wrapped at most at max_width.
SIZE MeasurePrompt(HWND dialog, const std::string& prompt, int max_width) {
  WindowDc dc(dialog, ::GetDC(dialog));
  SelectedObject font(dc.Get(),
                      reinterpret_cast<HGDIOBJ>(::SendMessageA(dialog, WM_GETFONT, 0, 0)));
  RECT rect{0, 0, max_width, 0};
  ::DrawTextA(dc.Get(), prompt.c_str(), int(prompt.size()), &rect,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  return SIZE{rect.right, rect.bottom};
}

void Place(HWND dialog, int id, int x, int y, int width, int height) {
  ::SetWindowPos(::GetDlgItem(dialog, id), nullptr, x, y, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void LayOut(HWND dialog, const std::string& prompt, bool with_note) {
  // left and top: the border around the controls; right and bottom: the gaps between them.
  const RECT spacing = DialogUnits(dialog, 7, 7, 4, 4);
  const RECT button = DialogUnits(dialog, 0, 0, 50, 14);
  const RECT edit = DialogUnits(dialog, 0, 0, 220, 12);

  HMONITOR monitor = ::MonitorFromWindow(dialog, MONITOR_DEFAULTTONEAREST);
  MONITORINFO screen{};
  screen.cbSize = sizeof(screen);
  ::GetMonitorInfoA(monitor, &screen);
  const RECT& work = screen.rcWork;
  const int max_width = (work.right - work.left) * 3 / 4;

  const SIZE text = MeasurePrompt(dialog, prompt, max_width);
  const int width = std::max<int>(text.cx, edit.right);
  const int edit_top = spacing.top + text.cy + spacing.bottom;
  const int note_top = edit_top + edit.bottom + spacing.bottom;
  const int note_height = with_note ? MeasurePrompt(dialog, "X", max_width).cy : 0;
  const int button_top =
      (with_note ? note_top + note_height : edit_top + edit.bottom) + spacing.top;
  Place(dialog, kPromptId, spacing.left, spacing.top, width, text.cy);
  Place(dialog, kEditId, spacing.left, edit_top, width, edit.bottom);
  if (with_note) Place(dialog, kNoteId, spacing.left, note_top, width, note_height);
  const int cancel_left = spacing.left + width - button.right;
  Place(dialog, IDCANCEL, cancel_left, button_top, button.right, button.bottom);
  Place(dialog, IDOK, cancel_left - spacing.right - button.right, button_top, button.right,
        button.bottom);

  RECT frame{0, 0, width + 2 * spacing.left, button_top + button.bottom + spacing.top};
  ::AdjustWindowRectEx(&frame, DWORD(::GetWindowLongPtrA(dialog, GWL_STYLE)), FALSE,
                       DWORD(::GetWindowLongPtrA(dialog, GWL_EXSTYLE)));
  const int frame_width = frame.right - frame.left;
  const int frame_height = frame.bottom - frame.top;
  ::SetWindowPos(dialog, nullptr, work.left + (work.right - work.left - frame_width) / 2,
                 work.top + (work.bottom - work.top - frame_height) / 2, frame_width, frame_height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

std::string WindowText(HWND window) {
  std::string text(size_t(::GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(size_t(::GetWindowTextA(window, text.data(), int(text.size()))));
  return text;
}

void ShowNote(HWND dialog, const InputBoxState& state) {
  if (!state.options.Note) return;
  const std::string note = state.options.Note(WindowText(::GetDlgItem(dialog, kEditId)));
  ::SetDlgItemTextA(dialog, kNoteId, note.c_str());
}

INT_PTR CALLBACK InputBoxProc(HWND dialog, UINT message, WPARAM w_param, LPARAM l_param) {
  if (message == WM_INITDIALOG) ::SetWindowLongPtrA(dialog, DWLP_USER, l_param);
  auto* state = reinterpret_cast<InputBoxState*>(::GetWindowLongPtrA(dialog, DWLP_USER));
  if (!state) return FALSE;
  try {
    switch (message) {
      case WM_INITDIALOG: {
        ::SetWindowTextA(dialog, state->caption.c_str());
        ::SetDlgItemTextA(dialog, kPromptId, state->prompt.c_str());
        const HWND edit = ::GetDlgItem(dialog, kEditId);
        // Only what the person types is limited; the default is shown whole.
        if (state->options.MaxLength > 0) {
          ::SendMessageA(edit, EM_LIMITTEXT, WPARAM(state->options.MaxLength), 0);
        }
        ::SetWindowTextA(edit, state->default_text.c_str());
        ::SetDlgItemTextA(dialog, IDOK, "OK");
        ::SetDlgItemTextA(dialog, IDCANCEL, "Cancel");
        ShowNote(dialog, *state);
        LayOut(dialog, state->prompt, bool(state->options.Note));
        ::SendMessageA(edit, EM_SETSEL, 0, -1);
        ::SetFocus(edit);
        return FALSE;  // the focus is set
      }
      case WM_COMMAND:
        if (LOWORD(w_param) == kEditId && HIWORD(w_param) == EN_CHANGE) {
          ShowNote(dialog, *state);
          return TRUE;
        }
        if (LOWORD(w_param) == IDOK) {
          state->result = WindowText(::GetDlgItem(dialog, kEditId));
          ::EndDialog(dialog, IDOK);
          return TRUE;
        }
        // Esc and the close box arrive here too.
        if (LOWORD(w_param) == IDCANCEL) {
          ::EndDialog(dialog, IDCANCEL);
          return TRUE;
        }
        break;
    }
  } catch (...) {
    state->app.HandleCurrentException();
  }
  return FALSE;
}

}  // namespace

std::string App::InputBox(const std::string& caption, const std::string& prompt,
                          const std::string& default_text, const ui::InputBoxOptions& options) {
  const bool with_note = bool(options.Note);
  DialogTemplate dialog(DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, with_note ? 5 : 4);
  dialog.AddItem(kStaticAtom, SS_LEFT | SS_NOPREFIX, kPromptId);
  dialog.AddItem(kEditAtom, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, kEditId);
  if (with_note) dialog.AddItem(kStaticAtom, SS_LEFT | SS_NOPREFIX, kNoteId);
  dialog.AddItem(kButtonAtom, WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK);
  dialog.AddItem(kButtonAtom, WS_TABSTOP | BS_PUSHBUTTON, IDCANCEL);
  InputBoxState state{*this, caption, prompt, default_text, options, {}};
  const HWND owner = PrepareBox();
  const INT_PTR answer = ::DialogBoxIndirectParamA(::GetModuleHandleA(nullptr), dialog.Get(), owner,
                                                   &InputBoxProc, reinterpret_cast<LPARAM>(&state));
  // Closing the form that owned the dialog took the dialog with it, or a quit message ended it: no
  // text was chosen.
  if ((owner && !::IsWindow(owner)) || EndedByQuit()) throw ui::Abandoned();
  if (answer == -1) ThrowSystemError(::GetLastError(), "Cannot show the input box");
  return answer == IDOK ? state.result : default_text;
}

}  // namespace win32
