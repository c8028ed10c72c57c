#include "common/picker_form.h"

#include "common/file_name.h"
#include "common/identity_line.h"
#include "common/region_file.h"
#include "ui/rubber_band.h"

namespace common {

namespace {

constexpr int kActivationWaitMs = 5000;
constexpr int kExitFinished = 0;
constexpr int kExitAborted = 1;

ui::FormSettings PickerFormSettings(ui::BorderStyle border) {
  ui::FormSettings settings;
  settings.Caption = "Zonepick";
  settings.Border = border;
  settings.Maximized = true;
  settings.Color = ui::clRed;
  settings.KeyPreview = true;
  return settings;
}

}  // namespace

PickerForm::PickerForm(ui::Desktop& desktop, ui::BorderStyle border, CaptureSource capture_source)
    : desktop_(desktop),
      form_(desktop.CreateForm(PickerFormSettings(border))),
      capture_source_(capture_source) {
  ui::ImageSettings image;
  image.Align = ui::Align::Client;
  image.Hint = "Select a region";
  image.ShowHint = true;
  GrabImage = &form_->AddImage(image);
  GrabImage->OnMouseDown = [this](ui::MouseButton b, ui::ShiftState s, std::int32_t x,
                                  std::int32_t y) { GrabImageMouseDown(b, s, x, y); };
  GrabImage->OnMouseMove = [this](ui::ShiftState s, std::int32_t x, std::int32_t y) {
    GrabImageMouseMove(s, x, y);
  };
  GrabImage->OnMouseUp = [this](ui::MouseButton b, ui::ShiftState s, std::int32_t x,
                                std::int32_t y) { GrabImageMouseUp(b, s, x, y); };
  GrabImage->OnMouseCancel = [this] { GrabImageMouseCancel(); };
  form_->OnClose = [this](ui::CloseAction& action) { FormClose(action); };
  App().SetExitCode(kExitAborted);
}

void PickerForm::CheckFileArgument() {
  if (App().ParamCount() != 0) return;
  Tell("Usage: " + ExtractFileName(App().ParamStr(0)) + " file-name");
  App().Terminate();
}

void PickerForm::HideAndGrab() {
  form_->Hide();
  App().Sleep(kActivationWaitMs);
  try {
    GrabClientArea(GrabImage->PictureBitmap());
  } catch (...) {
    // Hidden, the form could take no key or click any more: bring it back for the error box.
    form_->Show();
    throw;
  }
  form_->SetStayOnTop(true);
  form_->Show();
}

void PickerForm::FinishIfSaved() {
  if (RegionSaved) {
    form_->Close();
  } else {
    Tell("Please select a region.");
  }
}

void PickerForm::Abort() {
  App().SetExitCode(kExitAborted);
  App().Terminate();
}

void PickerForm::SaveRegion(const ui::FileName& file_name, const std::string& identity_line) {
  WriteRegionFile(desktop_.Files(), file_name, identity_line, StartX, StartY, EndX, EndY);
  RegionSaved = true;
  App().SetExitCode(kExitFinished);
}

std::string PickerForm::IdentityLine() const {
  return common::IdentityLine(ExeName, WindowClass, WindowTitle);
}

void PickerForm::GrabClientArea(ui::Bitmap& bitmap) {
  ui::WindowSystem& windows = desktop_.Windows();
  const ui::WindowHandle target = windows.ForegroundWindow();
  if (target == 0) return;
  WindowIdentity identity = ReadWindowIdentity(windows, target);
  ExeName = std::move(identity.ExeName);
  WindowClass = std::move(identity.WindowClass);
  WindowTitle = std::move(identity.WindowTitle);
  CopyClientArea(windows, desktop_.Capture(), target, capture_source_, bitmap);
}

void PickerForm::GrabImageMouseDown(ui::MouseButton, ui::ShiftState, std::int32_t x,
                                    std::int32_t y) {
  StartX = EndX = x;
  StartY = EndY = y;
  ui::PrepareRubberBandPen(GrabImage->GetCanvas());
}

void PickerForm::GrabImageMouseMove(ui::ShiftState shift, std::int32_t x, std::int32_t y) {
  if ((shift & ui::ssLeft) == 0) return;
  DrawRubberBand();
  EndX = x;
  EndY = y;
  DrawRubberBand();
}

void PickerForm::GrabImageMouseUp(ui::MouseButton, ui::ShiftState, std::int32_t x, std::int32_t y) {
  DrawRubberBand();
  ui::NormaliseSpan(StartX, EndX, x);
  ui::NormaliseSpan(StartY, EndY, y);
  if (EndX > StartX && EndY > StartY && App().ParamCount() > 0) CompleteSelection();
}

// The mouse was taken before the release (a box opened, another window took it): no release will
// come, so the band goes here and the drag selects nothing.
void PickerForm::GrabImageMouseCancel() {
  ui::CancelRubberBand(GrabImage->GetCanvas(), StartX, StartY, EndX, EndY);
}

void PickerForm::FormClose(ui::CloseAction& action) {
  if (RegionSaved) {
    action = ui::CloseAction::Free;
  } else {
    Tell("Please select a region.");
    action = ui::CloseAction::None;
  }
}

void PickerForm::DrawRubberBand() { GrabImage->GetCanvas().Rectangle(StartX, StartY, EndX, EndY); }

}  // namespace common
