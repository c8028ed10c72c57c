// The editions driven by function keys: F7 grabs, F8 finishes once a region was saved, F9 aborts.
#pragma once

#include <string>

#include "common/picker_form.h"

namespace common {

// What sets one key-driven edition apart from the other, besides its boxes and its completion.
struct KeyEdition {
  CaptureSource Capture;
  // The start box's text; the region file's path follows it.
  std::string Instructions;
  // The box before the form hides for the grab.
  std::string HideNotice;
  // Brings itself to the front before its instructions and after each grab.
  bool BringsItselfToFront;
};

class KeyPickerForm : public PickerForm {
 protected:
  // The edition's constructor runs FormCreate, once its boxes (Tell) can be called.
  KeyPickerForm(ui::Desktop& desktop, KeyEdition edition);

  void FormCreate();
  void FormKeyDown(ui::KeyCode& key, ui::ShiftState shift);

 private:
  void Grab();

  KeyEdition edition_;
};

}  // namespace common
