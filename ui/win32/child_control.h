// What a form needs from each of its controls to lay them out and pass notifications on.
#pragma once

#include "ui/controls.h"
#include "ui/win32/windows_api.h"

namespace win32 {

class ChildControl {
 public:
  virtual ~ChildControl() = default;

  virtual HWND ControlWindow() const = 0;
  virtual ui::Align Alignment() const = 0;
  // The strip's height when aligned at the bottom.
  virtual int AlignedHeight() const = 0;
  // A WM_COMMAND notification code the control sent its form.
  virtual void Notify(WORD code) = 0;
  // The form's font changed with its DPI: what the control shows in it must follow.
  virtual void FormFontChanged() {}
  // The form is about to hide: whatever the control shows outside it must go too.
  virtual void FormHiding() {}
  // The form object is going: destroying the windows still sends messages (the mouse capture given
  // back), which must reach no handler of a form whose members are being destroyed.
  virtual void FormDestroying() {}
};

}  // namespace win32
