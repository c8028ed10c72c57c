#include "common/key_picker_form.h"

namespace common {

KeyPickerForm::KeyPickerForm(ui::Desktop& desktop, CaptureSource capture_source)
    : PickerForm(desktop, ui::BorderStyle::None, capture_source) {
  Form().OnKeyDown = [this](ui::KeyCode& key, ui::ShiftState shift) { FormKeyDown(key, shift); };
}

// Modifier keys are not looked at: Shift+F7 grabs as F7 does.
void KeyPickerForm::FormKeyDown(ui::KeyCode& key, ui::ShiftState) {
  switch (key) {
    case ui::kKeyF7:
      Grab();
      break;
    case ui::kKeyF8:
      FinishIfSaved();
      break;
    case ui::kKeyF9:
      Abort();
      break;
    default:
      break;
  }
}

}  // namespace common
