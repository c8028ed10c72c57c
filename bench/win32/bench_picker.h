// The picker form of zonepick, zonepick-keys and zonepick-label, with the steps the benchmarks
// time opened to them: they call exactly what the tools call, on the real component layer.
#pragma once

#include <string>

#include "common/picker_form.h"

namespace bench {

class BenchPicker : public common::PickerForm {
 public:
  BenchPicker(ui::Desktop& desktop, common::CaptureSource source)
      : PickerForm(desktop, ui::BorderStyle::None, source) {}

  using PickerForm::GrabClientArea;
  ui::Image& Picture() { return *GrabImage; }

 private:
  // A benchmark's desktop has no file argument, so no selection completes and nothing is told.
  void CompleteSelection() override {}
  void Tell(const std::string&) override {}
};

}  // namespace bench
