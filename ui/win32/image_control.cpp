#include "ui/win32/image_control.h"

#include <algorithm>

#include "ui/win32/drag_aids_painter.h"
#include "ui/win32/form_window.h"
#include "ui/win32/region_rects.h"
#include "ui/win32/shift_state.h"

namespace win32 {
namespace {

constexpr char kClassName[] = "ZonepickImage";

}  // namespace

ImageControl::ImageControl(FormWindow& form, const ui::ImageSettings& settings)
    : BoundWindow(form.OwnerApp()),
      form_(form),
      align_(settings.Align),
      hint_(settings.Hint),
      aids_(
          [this](const std::string& text) {
            return MeasureReadout(Handle(), form_.Font(), form_.Dpi(), text);
          },
          [this] { return form_.Dpi(); }) {
  RegisterWindowClass(kClassName, 0);
  CreateHandle(kClassName, 0, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, WindowPlace{}, form.Handle(),
               nullptr);
  if (!settings.ShowHint) return;
  try {
    tooltip_.emplace(Handle());
    tooltip_->SetText(hint_);
  } catch (...) {
    // No destructor runs for a constructor that throws: the window must not outlive this object.
    DestroyHandle();
    throw;
  }
}

ImageControl::~ImageControl() { DestroyHandle(); }

ui::Bitmap& ImageControl::PictureBitmap() {
  if (!picture_) {
    picture_ = std::make_unique<DibBitmap>();
    picture_->SetDamageListener(this);
  }
  return *picture_;
}

ui::Canvas& ImageControl::GetCanvas() {
  if (!picture_) {
    RECT client{};
    ::GetClientRect(Handle(), &client);
    auto blank = std::make_unique<DibBitmap>();
    blank->Resize(client.right, client.bottom);
    blank->Fill(form_.Colour());
    blank->SetDamageListener(this);
    picture_ = std::move(blank);
    PictureChanged();
  }
  return picture_->GetCanvas();
}

void ImageControl::SetHint(const std::string& hint) {
  hint_ = hint;
  if (tooltip_) tooltip_->SetText(hint_);
}

void ImageControl::SetVisible(bool visible) {
  ::ShowWindow(Handle(), visible ? SW_SHOW : SW_HIDE);
  form_.Realign();
}

bool ImageControl::Visible() const {
  return (::GetWindowLongPtrA(Handle(), GWL_STYLE) & WS_VISIBLE) != 0;
}

void ImageControl::SetBounds(const ui::Rect& bounds) {
  // Only a bottom strip's height is free; the form puts every aligned control in its place.
  asked_height_ = bounds.Height();
  form_.Realign();
}

ui::Rect ImageControl::Bounds() const {
  RECT bounds{};
  ::GetClientRect(Handle(), &bounds);
  ::MapWindowPoints(Handle(), form_.Handle(), reinterpret_cast<POINT*>(&bounds), 2);
  return {bounds.left, bounds.top, bounds.right, bounds.bottom};
}

void ImageControl::FormHiding() {
  // A hint left showing would stay on screen through the wait and land in the capture.
  if (tooltip_) tooltip_->Hide();
}

void ImageControl::PictureDamaged(const ui::Rect& area) {
  const RECT rect{area.left, area.top, area.right, area.bottom};
  if (Handle()) ::InvalidateRect(Handle(), &rect, FALSE);
}

void ImageControl::PictureChanged() {
  if (Handle()) ::InvalidateRect(Handle(), nullptr, FALSE);
}

LRESULT ImageControl::HandleMessage(UINT message, WPARAM w_param, LPARAM l_param) {
  if (tooltip_ && message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) {
    tooltip_->Relay(message, w_param, l_param);
  }
  if (const auto button = ReadButtonMessage(message)) {
    if (button->Down) {
      MouseDown(button->Button, w_param, l_param);
    } else {
      MouseUp(button->Button, w_param, l_param);
    }
    return 0;
  }
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT covers every pixel
    case WM_PAINT:
      Paint();
      return 0;
    case WM_MOUSEMOVE: {
      // Read once: the keyboard's part is a call to the system for every move.
      const ui::ShiftState shift = MouseShiftState(w_param);
      if (!gesture_.Move(shift)) return 0;
      const ui::Point at{GET_X_LPARAM(l_param), GET_Y_LPARAM(l_param)};
      Repaint(aids_.Follow(at, VisibleSize()));
      if (OnMouseMove) OnMouseMove(shift, at.x, at.y);
      return 0;
    }
    case WM_CAPTURECHANGED: {
      const bool dragging = gesture_.Active();
      gesture_.CaptureChanged(Handle(), reinterpret_cast<HWND>(l_param));
      if (gesture_.Active()) return 0;
      Repaint(aids_.Stop());
      // No release will come, so the form must hear that the gesture is over.
      if (dragging && OnMouseCancel) OnMouseCancel();
      return 0;
    }
  }
  return Default(message, w_param, l_param);
}

void ImageControl::MouseDown(ui::MouseButton button, WPARAM w_param, LPARAM l_param) {
  if (!gesture_.Press(Handle(), button)) return;
  if (button == ui::MouseButton::Left) {
    Repaint(aids_.Start({GET_X_LPARAM(l_param), GET_Y_LPARAM(l_param)}, VisibleSize()));
  }
  if (OnMouseDown) {
    OnMouseDown(button, MouseShiftState(w_param), GET_X_LPARAM(l_param), GET_Y_LPARAM(l_param));
  }
}

void ImageControl::MouseUp(ui::MouseButton button, WPARAM w_param, LPARAM l_param) {
  const int x = GET_X_LPARAM(l_param);
  const int y = GET_Y_LPARAM(l_param);
  if (!gesture_.Release(button)) return;
  Repaint(aids_.Stop());
  RECT client{};
  ::GetClientRect(Handle(), &client);
  const bool click = button == ui::MouseButton::Left && ::PtInRect(&client, POINT{x, y});
  if (OnMouseUp) OnMouseUp(button, MouseShiftState(w_param), x, y);
  if (click && OnClick) OnClick();
}

ui::Size ImageControl::VisibleSize() const {
  RECT client{};
  ::GetClientRect(Handle(), &client);
  return {client.right, client.bottom};
}

void ImageControl::Repaint(const std::vector<ui::Rect>& areas) {
  for (const ui::Rect& area : areas) PictureDamaged(area);
}

void ImageControl::Paint() {
  std::vector<RECT> areas = UpdateRects(Handle());
  PaintSession paint(Handle());
  // Without the region's rectangles, its bounding box (empty when nothing is to be repainted).
  if (areas.empty()) areas.push_back(paint.Area());
  for (const RECT& area : areas) PaintArea(paint.Dc(), area);
  // Over the picture, clipped to what is repainted: the picture itself never holds them.
  if (aids_.Shown()) {
    PaintDragAids(paint.Dc(), *aids_.Shown(), picture_.get(), form_.Background(), form_.Font());
  }
}

void ImageControl::PaintArea(HDC dc, const RECT& area) {
  const LONG width = picture_ ? picture_->Width() : 0;
  const LONG height = picture_ ? picture_->Height() : 0;
  const RECT shown{area.left, area.top, std::min(area.right, width), std::min(area.bottom, height)};
  if (shown.left < shown.right && shown.top < shown.bottom) {
    ::BitBlt(dc, shown.left, shown.top, shown.right - shown.left, shown.bottom - shown.top,
             picture_->Dc(), shown.left, shown.top, SRCCOPY);
  }
  // The form's colour where the picture does not reach: to its right, and below it.
  const RECT right{std::max(area.left, width), area.top, area.right, area.bottom};
  const RECT below{area.left, std::max(area.top, height), std::min(area.right, width), area.bottom};
  for (const RECT& rest : {right, below}) {
    if (rest.left < rest.right && rest.top < rest.bottom) ::FillRect(dc, &rest, form_.Background());
  }
}

}  // namespace win32
