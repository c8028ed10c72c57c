#include "common/key_picker_form.h"

namespace common {

KeyPickerForm::KeyPickerForm(ui::Desktop& desktop, KeyEdition edition)
    : PickerForm(desktop, ui::BorderStyle::None, edition.Capture), edition_(std::move(edition)) {
  Form().OnKeyDown = [this](ui::KeyCode& key, ui::ShiftState shift) { FormKeyDown(key, shift); };
}

void KeyPickerForm::FormCreate() {
  CheckFileArgument();
  if (edition_.BringsItselfToFront) Form().BringToFront();
  Tell(edition_.Instructions + App().ParamStr(1));
  GrabImage->SetHint(App().ParamStr(1));
  RegionSaved = false;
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

void KeyPickerForm::Grab() {
  Tell(edition_.HideNotice);
  HideAndGrab();
  if (edition_.BringsItselfToFront) Form().BringToFront();
  Tell("Now select the region to grab.");
}

}  // namespace common
