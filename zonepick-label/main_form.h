// The label edition: a left click on the yellow label grabs, a right click aborts, closing the
// window finishes; the picture blinks after a capture; the region file is "<argument>.cfg".
#pragma once

#include <string>

#include "common/picker_form.h"

class TMainForm : public common::PickerForm {
 public:
  explicit TMainForm(ui::Desktop& desktop);

 private:
  void FormCreate();
  void GrabLabelMouseUp(ui::MouseButton button, ui::ShiftState shift, std::int32_t x,
                        std::int32_t y);
  void BlinkPicture();
  void CompleteSelection() override;
  void Tell(const std::string& text) override;

  ui::Label* GrabLabel = nullptr;
};
