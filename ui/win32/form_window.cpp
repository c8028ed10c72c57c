#include "ui/win32/form_window.h"

#include <algorithm>

#include "ui/dpi.h"
#include "ui/pointer_keys.h"
#include "ui/win32/button_control.h"
#include "ui/win32/colors.h"
#include "ui/win32/dpi.h"
#include "ui/win32/front.h"
#include "ui/win32/image_control.h"
#include "ui/win32/label_control.h"
#include "ui/win32/shift_state.h"

namespace win32 {
namespace {

constexpr char kClassName[] = "ZonepickForm";

DWORD StyleOf(const ui::FormSettings& settings) {
  // Controls clip the background away, so it is never painted under them and nothing flickers.
  return WS_CLIPCHILDREN |
         (settings.Border == ui::BorderStyle::None ? WS_POPUP : WS_OVERLAPPEDWINDOW);
}

WindowPlace InitialPlace(const ui::FormSettings& settings) {
  if (settings.Designed) {
    const ui::DesignedPlace& place = *settings.Designed;
    RECT bounds{0, 0, place.ClientWidth, place.ClientHeight};
    ::AdjustWindowRectEx(&bounds, StyleOf(settings), FALSE, 0);
    return {place.OuterTopLeft.x, place.OuterTopLeft.y, bounds.right - bounds.left,
            bounds.bottom - bounds.top};
  }
  if (settings.Border == ui::BorderStyle::None) {
    // A popup gets no default place from the system.
    return {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
  }
  return {CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT};
}

HFONT CreateFormFont(const ui::FontSettings& font, int dpi) {
  return ::CreateFontA(ui::ScaleToDpi(font.Height, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, font.Name.c_str());
}

int LineHeight(HFONT font) {
  WindowDc screen(nullptr, ::GetDC(nullptr));
  SelectedObject use_font(screen.Get(), font);
  TEXTMETRICA metrics{};
  ::GetTextMetricsA(screen.Get(), &metrics);
  return metrics.tmHeight;
}

}  // namespace

FormWindow::FormWindow(App& app, const ui::FormSettings& settings)
    : BoundWindow(app),
      maximized_(settings.Maximized),
      key_preview_(settings.KeyPreview),
      colour_(settings.Color),
      background_(::CreateSolidBrush(ToColorRef(settings.Color))),
      font_settings_(settings.Font),
      font_colour_(ToColorRef(settings.Font.Color)) {
  RegisterWindowClass(kClassName, 0);
  CreateHandle(kClassName, 0, StyleOf(settings), InitialPlace(settings), nullptr,
               settings.Caption.c_str());
  // The window first, so that its monitor is known.
  UseDpi(DrawingDpi(Handle()));
  app.AddForm(*this);
}

FormWindow::~FormWindow() {
  for (const auto& control : controls_) control->FormDestroying();
  DestroyHandle();
  OwnerApp().RemoveForm(*this);
}

template <class Control>
Control& FormWindow::Add(std::unique_ptr<Control> control) {
  Control& added = *control;
  controls_.push_back(std::move(control));
  Realign();
  return added;
}

ui::Image& FormWindow::AddImage(const ui::ImageSettings& settings) {
  return Add(std::make_unique<ImageControl>(*this, settings));
}

ui::Label& FormWindow::AddLabel(const ui::LabelSettings& settings) {
  return Add(std::make_unique<LabelControl>(*this, settings));
}

ui::Button& FormWindow::AddButton(const ui::ButtonSettings& settings) {
  return Add(std::make_unique<ButtonControl>(*this, settings));
}

void FormWindow::Show() {
  ::ShowWindow(Handle(), maximized_ && !shown_before_ ? SW_SHOWMAXIMIZED : SW_SHOW);
  shown_before_ = true;
  BringToFront();
  HoldFront();
}

void FormWindow::HoldFront() {
  hold_front_ticks_ = kHoldFrontTicks;
  ::SetTimer(Handle(), kHoldFrontTimer, kHoldFrontEveryMs, nullptr);
}

void FormWindow::HoldFrontTick() {
  if (--hold_front_ticks_ <= 0) {
    ::KillTimer(Handle(), kHoldFrontTimer);
    return;
  }
  if (OursInFront()) {
    FocusAgain();
  } else if (const HWND answerable = AnswerableWindow()) {
    BringWindowToFront(answerable);
  }
}

void FormWindow::Hide() {
  for (const auto& control : controls_) control->FormHiding();
  // A hidden form keeps no hold on the mouse.
  const HWND captured = ::GetCapture();
  if (captured && (captured == Handle() || ::IsChild(Handle(), captured))) ::ReleaseCapture();
  // Nor on the front: the person is to bring another window there.
  hold_front_ticks_ = 0;
  ::KillTimer(Handle(), kHoldFrontTimer);
  ::ShowWindow(Handle(), SW_HIDE);
}

bool FormWindow::Visible() const { return ::IsWindowVisible(Handle()) != FALSE; }

void FormWindow::BringToFront() { BringWindowToFront(Handle()); }

void FormWindow::SetStayOnTop(bool stay_on_top) {
  ::SetWindowPos(Handle(), stay_on_top ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void FormWindow::SetBounds(const ui::Rect& bounds) {
  ::SetWindowPos(Handle(), nullptr, bounds.left, bounds.top, bounds.Width(), bounds.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::Close() {
  ui::CloseAction action = ui::CloseAction::Free;
  if (OnClose) OnClose(action);
  const bool main = OwnerApp().IsMainForm(*this);
  if (action == ui::CloseAction::Free || (action == ui::CloseAction::Hide && main)) {
    DestroyHandle();
    if (main) OwnerApp().Terminate();
  } else if (action == ui::CloseAction::Hide) {
    Hide();
  }
}

bool FormWindow::PreviewKey(MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
  auto* form = dynamic_cast<FormWindow*>(FromHandle(::GetAncestor(message.hwnd, GA_ROOT)));
  if (!form) return false;
  if (const auto step =
          ui::PointerStep(static_cast<ui::KeyCode>(message.wParam), KeyShiftState())) {
    // The system turns the pointer's move into the mouse messages a real move would give.
    POINT pointer{};
    ::GetCursorPos(&pointer);
    ::SetCursorPos(pointer.x + step->x, pointer.y + step->y);
  }
  if (!form->OnKeyDown || (message.hwnd != form->Handle() && !form->key_preview_)) return false;
  ui::KeyCode key = static_cast<ui::KeyCode>(message.wParam);
  form->OnKeyDown(key, KeyShiftState());
  if (key == 0) return true;
  message.wParam = key;
  return false;
}

void FormWindow::UseDpi(int dpi) {
  dpi_ = dpi;
  // The old font stays until every control has been given the new one.
  const GdiObject<HFONT> old_font(font_.Release());
  font_.Reset(CreateFormFont(font_settings_, dpi_));
  text_height_ = LineHeight(font_.Get());
  for (const auto& control : controls_) control->FormFontChanged();
}

void FormWindow::DpiChanged(int dpi, const RECT& suggested) {
  UseDpi(dpi);
  // The system's place keeps the window where the person moved it, at the new monitor's size; a
  // maximised window is the system's to place.
  if (!::IsZoomed(Handle())) {
    ::SetWindowPos(Handle(), nullptr, suggested.left, suggested.top,
                   suggested.right - suggested.left, suggested.bottom - suggested.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
  }
  Realign();
  ::RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void FormWindow::Realign() {
  RECT client{};
  ::GetClientRect(Handle(), &client);
  int bottom = client.bottom;
  for (const auto& control : controls_) {
    const HWND window = control->ControlWindow();
    // The control's own flag: IsWindowVisible is false for all of them while the form is hidden.
    const bool shown = ::GetWindowLongPtrA(window, GWL_STYLE) & WS_VISIBLE;
    if (control->Alignment() != ui::Align::Bottom || !shown) continue;
    const int height = control->AlignedHeight();
    bottom -= height;
    ::SetWindowPos(window, nullptr, 0, bottom, client.right, height, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  for (const auto& control : controls_) {
    if (control->Alignment() != ui::Align::Client) continue;
    ::SetWindowPos(control->ControlWindow(), nullptr, 0, 0, client.right, std::max(bottom, 0),
                   SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

LRESULT FormWindow::HandleMessage(UINT message, WPARAM w_param, LPARAM l_param) {
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client{};
      ::GetClientRect(Handle(), &client);
      ::FillRect(reinterpret_cast<HDC>(w_param), &client, background_.Get());
      return 1;
    }
    case WM_SIZE:
      Realign();
      return 0;
    case WM_TIMER:
      if (w_param == kHoldFrontTimer) {
        HoldFrontTick();
        return 0;
      }
      break;
    case WM_DPICHANGED:
      DpiChanged(HIWORD(w_param), *reinterpret_cast<const RECT*>(l_param));
      return 0;
    case WM_CLOSE:  // Alt+F4, the task bar and the system menu come this way
      Close();
      return 0;
    case WM_COMMAND:
      for (const auto& control : controls_) {
        if (l_param && control->ControlWindow() == reinterpret_cast<HWND>(l_param)) {
          control->Notify(HIWORD(w_param));
          return 0;
        }
      }
      break;
  }
  return Default(message, w_param, l_param);
}

}  // namespace win32
