// The editions driven by function keys: F7 grabs, F8 finishes once a region was saved, F9 aborts.
#pragma once

#include "common/picker_form.h"

namespace common {

class KeyPickerForm : public PickerForm {
 protected:
  KeyPickerForm(ui::Desktop& desktop, CaptureSource capture_source);

  // The edition's F7: its boxes around HideAndGrab.
  virtual void Grab() = 0;

  void FormKeyDown(ui::KeyCode& key, ui::ShiftState shift);
};

}  // namespace common
