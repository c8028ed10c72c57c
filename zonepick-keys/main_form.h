// The keyboard edition: the main tool's keys and region file with plain boxes, no title dialog,
// and the capture from the target's own device context.
#pragma once

#include <string>

#include "common/key_picker_form.h"

class TMainForm : public common::KeyPickerForm {
 public:
  explicit TMainForm(ui::Desktop& desktop);

 private:
  void CompleteSelection() override;
  void Tell(const std::string& text) override;
};
