// The label strip: opaque in its colour, its caption centred in the form's font; it reports the
// release of a press that began on it when the release is over it.
#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/win32/bound_window.h"
#include "ui/win32/child_control.h"
#include "ui/win32/handles.h"
#include "ui/win32/mouse_capture.h"

namespace win32 {

class FormWindow;

class LabelControl : public ui::Label, public ChildControl, private BoundWindow {
 public:
  LabelControl(FormWindow& form, const ui::LabelSettings& settings);
  ~LabelControl() override;

  HWND ControlWindow() const override { return Handle(); }
  ui::Align Alignment() const override { return align_; }
  int AlignedHeight() const override;
  void Notify(WORD) override {}
  void FormFontChanged() override { ::InvalidateRect(Handle(), nullptr, FALSE); }

 private:
  LRESULT HandleMessage(UINT message, WPARAM w_param, LPARAM l_param) override;
  void Paint();

  FormWindow& form_;
  ui::Align align_;
  std::string caption_;
  GdiObject<HBRUSH> background_;
  CapturedGesture gesture_;
};

}  // namespace win32
