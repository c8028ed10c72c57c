// A push button along the form's bottom; the only control that takes the keyboard focus.
#pragma once

#include "ui/controls.h"
#include "ui/win32/child_control.h"

namespace win32 {

class FormWindow;

class ButtonControl : public ui::Button, public ChildControl {
 public:
  // The BUTTON window is a child of the form and is destroyed with it.
  ButtonControl(FormWindow& form, const ui::ButtonSettings& settings);

  HWND ControlWindow() const override { return window_; }
  ui::Align Alignment() const override { return align_; }
  int AlignedHeight() const override;
  void Notify(WORD code) override;
  void FormFontChanged() override;

 private:
  FormWindow& form_;
  HWND window_;
  ui::Align align_;
  int height_;  // as designed, at 96 DPI
};

}  // namespace win32
