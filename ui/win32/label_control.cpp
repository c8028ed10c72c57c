/*
 * Creates a child window for a caption, paints it and turns mouse messages into OnMouseUp calls.
 * Button messages pass through gesture_ first, and a release it does not accept is dropped. Font
 * and text colour are read from the form at each paint, so the form must outlive the label.
 */
#include "ui/win32/label_control.h"

#include "ui/win32/colors.h"
#include "ui/win32/form_window.h"
#include "ui/win32/shift_state.h"

namespace win32 {
namespace {

// Redrawn whole on every resize: the caption is centred.
constexpr char kClassName[] = "ZonepickLabel";

}  // namespace

LabelControl::LabelControl(FormWindow& form, const ui::LabelSettings& settings)
    : BoundWindow(form.OwnerApp()),
      form_(form),
      align_(settings.Align),
      caption_(settings.Caption),
      background_(::CreateSolidBrush(ToColorRef(settings.Color))) {
  // All members, the brush included, are ready by now, because messages can arrive while the
  // window is being created.
  RegisterWindowClass(kClassName, CS_HREDRAW | CS_VREDRAW);
  CreateHandle(kClassName, 0, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, WindowPlace{}, form.Handle(),
               caption_.c_str());
}

// The window goes first, while the members its messages use still exist.
LabelControl::~LabelControl() { DestroyHandle(); }

int LabelControl::AlignedHeight() const { return form_.TextHeight(); }

LRESULT LabelControl::HandleMessage(UINT message, WPARAM w_param, LPARAM l_param) {
  if (const auto button = ReadButtonMessage(message)) {
    if (button->Down) {
      gesture_.Press(Handle(), button->Button);
    } else if (gesture_.Release(button->Button)) {
      // Under capture the release may lie outside the window, so coordinates can be negative.
      // PtInRect leaves out the right and bottom edges: in a client 200 wide, x = 199 counts and x
      // = 200 does not.
      const POINT at{GET_X_LPARAM(l_param), GET_Y_LPARAM(l_param)};
      RECT client{};
      ::GetClientRect(Handle(), &client);
      if (OnMouseUp && ::PtInRect(&client, at)) {
        OnMouseUp(button->Button, MouseShiftState(w_param), at.x, at.y);
      }
    }
    return 0;
  }
  switch (message) {
    case WM_CAPTURECHANGED:
      gesture_.CaptureChanged(Handle(), reinterpret_cast<HWND>(l_param));
      return 0;
    case WM_GETFONT:  // the form's font, which the caption is drawn in
      return reinterpret_cast<LRESULT>(form_.Font());
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT covers every pixel
    case WM_PAINT:
      Paint();
      return 0;
  }
  return Default(message, w_param, l_param);
}

void LabelControl::Paint() {
  PaintSession paint(Handle());
  RECT client{};
  ::GetClientRect(Handle(), &client);
  ::FillRect(paint.Dc(), &client, background_.Get());
  // Declared after paint, so the previous font is selected back before EndPaint.
  SelectedObject font(paint.Dc(), form_.Font());
  ::SetBkMode(paint.Dc(), TRANSPARENT);
  ::SetTextColor(paint.Dc(), form_.FontColour());
  ::DrawTextA(paint.Dc(), caption_.c_str(), int(caption_.size()), &client,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace win32
