#include "zonepick-label/main_form.h"

namespace {

constexpr int kBlinkSteps = 6;
constexpr int kBlinkStepMs = 100;

}  // namespace

TMainForm::TMainForm(ui::Desktop& desktop)
    : PickerForm(desktop, ui::BorderStyle::Sizeable, common::CaptureSource::ClientContext) {
  ui::LabelSettings label;
  label.Align = ui::Align::Bottom;
  label.Caption =
      "Left click me, activate the target window within 5 seconds and select a region above when I "
      "am "
      "back. Right click me to cancel.";
  label.Color = ui::clYellow;
  GrabLabel = &Form().AddLabel(label);
  GrabLabel->OnMouseUp = [this](ui::MouseButton b, ui::ShiftState s, std::int32_t x,
                                std::int32_t y) { GrabLabelMouseUp(b, s, x, y); };
  FormCreate();
}

void TMainForm::FormCreate() {
  CheckFileArgument();
  RegionSaved = false;
}

void TMainForm::GrabLabelMouseUp(ui::MouseButton button, ui::ShiftState, std::int32_t,
                                 std::int32_t) {
  if (button == ui::MouseButton::Right) {
    Abort();
  } else if (button == ui::MouseButton::Left) {
    HideAndGrab();
    BlinkPicture();
  }
}

// The picture vanishes three times; input that arrives meanwhile is handled between the steps.
void TMainForm::BlinkPicture() {
  for (int step = 0; step < kBlinkSteps; ++step) {
    GrabImage->SetVisible(step % 2 != 0);
    App().ProcessMessages();
    App().Sleep(kBlinkStepMs);
  }
}

void TMainForm::CompleteSelection() {
  // An empty argument names no file: ".cfg" alone would be a file in the current folder that the
  // script never named, so the write is refused as for the other editions.
  const ui::FileName argument = App().ParamFileName(1);
  SaveRegion(argument.Exact.empty() ? argument : argument + ".cfg", IdentityLine());
  Tell("Created file " + App().ParamStr(1) + "\r\nClose " + App().Title() + " to continue.");
}

void TMainForm::Tell(const std::string& text) { App().ShowMessage(text); }
