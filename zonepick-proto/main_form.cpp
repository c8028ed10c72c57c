#include "zonepick-proto/main_form.h"

#include <string>

#include "ui/atomic_write.h"
#include "ui/rubber_band.h"

namespace {

constexpr int kActivationWaitMs = 5000;

ui::FormSettings MainFormSettings() {
  ui::FormSettings settings;
  settings.Caption = "MainForm";
  settings.Color = ui::clBtnFace;
  settings.KeyPreview = true;
  settings.Designed = ui::DesignedPlace{{220, 117}, 758, 545};
  return settings;
}

}  // namespace

TMainForm::TMainForm(ui::Desktop& desktop)
    : desktop_(desktop), form_(desktop.CreateForm(MainFormSettings())) {
  App().SetErrorBoxStyle(ui::ErrorBoxStyle::OkOnly);

  ui::ImageSettings image;
  image.Align = ui::Align::Client;
  image.ShowHint = false;
  Image1 = &form_->AddImage(image);
  Image1->OnMouseDown = [this](ui::MouseButton b, ui::ShiftState s, std::int32_t x,
                               std::int32_t y) { Image1MouseDown(b, s, x, y); };
  Image1->OnMouseMove = [this](ui::ShiftState s, std::int32_t x, std::int32_t y) {
    Image1MouseMove(s, x, y);
  };
  Image1->OnMouseUp = [this](ui::MouseButton b, ui::ShiftState s, std::int32_t x, std::int32_t y) {
    Image1MouseUp(b, s, x, y);
  };
  Image1->OnMouseCancel = [this] { Image1MouseCancel(); };

  ui::ButtonSettings button;
  button.Align = ui::Align::Bottom;
  button.Height = 33;
  button.Caption = "Grab";
  GrabButton = &form_->AddButton(button);
  GrabButton->OnClick = [this] { GrabButtonClick(); };

  FormCreate();
}

void TMainForm::FormCreate() {
  StartX = StartY = EndX = EndY = 0;
  SetGrabbed(false);
}

void TMainForm::GrabButtonClick() {
  form_->Hide();
  App().Sleep(kActivationWaitMs);
  ui::Bitmap& bitmap = Image1->PictureBitmap();
  try {
    CaptureWindow(bitmap, kCaptureForegroundClient);
  } catch (...) {
    // Hidden, the form could take no click any more: bring it back for the error box.
    form_->Show();
    throw;
  }
  const ui::Rect place = Image1->Bounds();
  Image1->SetBounds(
      {place.left, place.top, place.left + bitmap.Width(), place.top + bitmap.Height()});
  SetGrabbed(true);
  const ui::Rect screen = desktop_.ScreenRect();
  form_->SetBounds({0, 0, screen.Width(), screen.Height()});
  form_->SetStayOnTop(true);
  form_->Show();
}

void TMainForm::Image1MouseDown(ui::MouseButton, ui::ShiftState, std::int32_t x, std::int32_t y) {
  if (!Grabbed) return;
  StartX = EndX = x;
  StartY = EndY = y;
  ui::PrepareRubberBandPen(Image1->GetCanvas());
}

void TMainForm::Image1MouseMove(ui::ShiftState shift, std::int32_t x, std::int32_t y) {
  if (!Grabbed || (shift & ui::ssLeft) == 0) return;
  DrawRubberBand();
  EndX = x;
  EndY = y;
  DrawRubberBand();
}

void TMainForm::Image1MouseUp(ui::MouseButton, ui::ShiftState, std::int32_t x, std::int32_t y) {
  if (!Grabbed) return;
  DrawRubberBand();
  ui::NormaliseSpan(StartX, EndX, x);
  ui::NormaliseSpan(StartY, EndY, y);
  if (App().ParamCount() >= 2) {
    WriteCoordinatesFile();
    App().ShowMessage(App().ParamStr(1));
  }
  Image1->GetCanvas().Pen.Mode = ui::PenMode::Copy;
  CropToSelection();
  SetGrabbed(false);
}

// The mouse was taken before the release: the band goes, nothing is selected or cropped, and the
// capture stays for the next drag.
void TMainForm::Image1MouseCancel() {
  if (!Grabbed) return;
  ui::CancelRubberBand(Image1->GetCanvas(), StartX, StartY, EndX, EndY);
}

// The readout and the loupe promise a selection, so they show only while a release would make one.
void TMainForm::SetGrabbed(bool grabbed) {
  Grabbed = grabbed;
  Image1->SetDragAids(grabbed);
}

void TMainForm::DrawRubberBand() { Image1->GetCanvas().Rectangle(StartX, StartY, EndX, EndY); }

std::string CoordinatesText(std::int32_t StartX, std::int32_t StartY, std::int32_t EndX,
                            std::int32_t EndY) {
  return std::to_string(StartX) + " " + std::to_string(StartY) + " " + std::to_string(EndX) + " " +
         std::to_string(EndY);
}

void TMainForm::WriteCoordinatesFile() {
  ui::WriteFileAtomically(desktop_.Files(), App().ParamFileName(1),
                          CoordinatesText(StartX, StartY, EndX, EndY));
}

void TMainForm::CropToSelection() {
  const ui::Rect selection{0, 0, EndX - StartX, EndY - StartY};
  ui::Canvas& canvas = Image1->GetCanvas();
  canvas.CopyRect(selection, canvas, {StartX, StartY, EndX, EndY});
  ui::Bitmap& bitmap = Image1->PictureBitmap();
  // The selection now lies at the top-left, which a resize keeps.
  bitmap.SetHeight(selection.Height());
  bitmap.SetWidth(selection.Width());
  Image1->SetBounds(selection);
}

void TMainForm::CaptureWindow(ui::Bitmap& bitmap, std::uint8_t mode) {
  ui::WindowSystem& windows = desktop_.Windows();
  ui::WindowCapture& capture = desktop_.Capture();
  ui::WindowHandle window = 0;
  if (mode == kCaptureDesktop) {
    window = capture.DesktopWindow();
  } else if (mode == kCaptureForegroundWindow || mode == kCaptureForegroundClient) {
    window = windows.ForegroundWindow();
  }
  if (window == 0) return;

  const bool client_area = mode == kCaptureForegroundClient;
  const ui::Rect source = client_area ? windows.ClientRect(window) : windows.WindowRect(window);
  // Each device context starts at its own area's top-left corner.
  const ui::Rect area{0, 0, source.Width(), source.Height()};
  const ui::CopyResult copied = client_area ? capture.CopyClassClientArea(window, area, bitmap)
                                            : capture.CopyWholeWindow(window, area, bitmap);
  if (copied == ui::CopyResult::NoSource) {
    // The picture takes the area's size all the same.
    bitmap.SetWidth(area.Width());
    bitmap.SetHeight(area.Height());
  }
  const ui::Point origin = client_area ? windows.ClientToScreen(window, {source.left, source.top})
                                       : ui::Point{source.left, source.top};
  DrawCursor(bitmap, origin.x, origin.y);
}

void TMainForm::DrawCursor(ui::Bitmap& bitmap, std::int32_t OriginX, std::int32_t OriginY) {
  ui::WindowCapture& capture = desktop_.Capture();
  ui::CursorInfo cursor;
  if (!capture.GetCursorInfo(cursor) || cursor.Flags != ui::kCursorShowing) return;
  // Its mask and colour bitmaps go once the cursor is drawn; the cursor itself is the system's.
  const auto icon = capture.GetIconInfo(cursor.Cursor);
  if (!icon) return;
  const ui::Point hotspot = icon->Hotspot();
  capture.DrawIcon(
      bitmap,
      {cursor.ScreenPos.x - (OriginX + hotspot.x), cursor.ScreenPos.y - (OriginY + hotspot.y)},
      cursor.Cursor);
}
