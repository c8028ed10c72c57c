// The picture control: shows its bitmap unscaled at its top-left corner, repaints only the pixels a
// drawing changed, reports the mouse of the gestures that begin on it, with capture, and shows the
// drag aids over the picture while the left button drags.
#pragma once

#include <memory>
#include <optional>

#include "ui/controls.h"
#include "ui/drag_aids.h"
#include "ui/win32/bound_window.h"
#include "ui/win32/child_control.h"
#include "ui/win32/dib_bitmap.h"
#include "ui/win32/mouse_capture.h"
#include "ui/win32/tooltip.h"

namespace win32 {

class FormWindow;

class ImageControl : public ui::Image,
                     public ChildControl,
                     private BoundWindow,
                     private DamageListener {
 public:
  ImageControl(FormWindow& form, const ui::ImageSettings& settings);
  ~ImageControl() override;

  ui::Bitmap& PictureBitmap() override;
  ui::Canvas& GetCanvas() override;
  void SetDragAids(bool shown) override { aids_.SetEnabled(shown); }
  void SetHint(const std::string& hint) override;
  std::string Hint() const override { return hint_; }
  void SetVisible(bool visible) override;
  bool Visible() const override;
  void SetBounds(const ui::Rect& bounds) override;
  ui::Rect Bounds() const override;

  HWND ControlWindow() const override { return Handle(); }
  ui::Align Alignment() const override { return align_; }
  int AlignedHeight() const override { return asked_height_; }
  void Notify(WORD) override {}
  void FormHiding() override;
  void FormDestroying() override { OnMouseCancel = nullptr; }

 private:
  LRESULT HandleMessage(UINT message, WPARAM w_param, LPARAM l_param) override;
  void PictureDamaged(const ui::Rect& area) override;
  void PictureChanged() override;
  void Paint();
  void PaintArea(HDC dc, const RECT& area);
  void MouseDown(ui::MouseButton button, WPARAM w_param, LPARAM l_param);
  void MouseUp(ui::MouseButton button, WPARAM w_param, LPARAM l_param);
  ui::Size VisibleSize() const;
  void Repaint(const std::vector<ui::Rect>& areas);

  FormWindow& form_;
  ui::Align align_;
  int asked_height_ = 0;
  std::string hint_;
  std::unique_ptr<DibBitmap> picture_;
  std::optional<Tooltip> tooltip_;
  CapturedGesture gesture_;
  ui::DragAids aids_;
};

}  // namespace win32
