// The button prototype: Grab captures the foreground window's client area with the mouse cursor
// in it, a press and release on the picture selects a region, writes its corners to the file named
// by the first argument and crops the picture to it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/desktop.h"

// The one line a script reads: left, top, right and bottom, single spaces, no line ending.
std::string CoordinatesText(std::int32_t StartX, std::int32_t StartY, std::int32_t EndX,
                            std::int32_t EndY);

class TMainForm {
 public:
  explicit TMainForm(ui::Desktop& desktop);
  TMainForm(const TMainForm&) = delete;
  TMainForm& operator=(const TMainForm&) = delete;

  ui::Form& Window() { return *form_; }

  // Capture modes: the whole screen, the foreground window with its frame, or its client area;
  // any other value captures nothing.
  static constexpr std::uint8_t kCaptureDesktop = 0;
  static constexpr std::uint8_t kCaptureForegroundWindow = 1;
  static constexpr std::uint8_t kCaptureForegroundClient = 2;

  // Resizes the bitmap to the chosen area, copies its pixels and draws the cursor over them; with
  // no window to capture the bitmap stays as it was.
  void CaptureWindow(ui::Bitmap& bitmap, std::uint8_t mode);
  // Draws the shown cursor so that its hotspot lands on the pixel under the pointer; the bitmap's
  // pixel (0, 0) lies at (OriginX, OriginY) on the screen.
  void DrawCursor(ui::Bitmap& bitmap, std::int32_t OriginX, std::int32_t OriginY);

 private:
  ui::Application& App() { return desktop_.App(); }

  void FormCreate();
  void GrabButtonClick();
  void Image1MouseDown(ui::MouseButton button, ui::ShiftState shift, std::int32_t x,
                       std::int32_t y);
  void Image1MouseMove(ui::ShiftState shift, std::int32_t x, std::int32_t y);
  void Image1MouseUp(ui::MouseButton button, ui::ShiftState shift, std::int32_t x, std::int32_t y);
  void Image1MouseCancel();

  void SetGrabbed(bool grabbed);
  void DrawRubberBand();
  void WriteCoordinatesFile();
  void CropToSelection();

  ui::Desktop& desktop_;
  std::unique_ptr<ui::Form> form_;

  ui::Image* Image1 = nullptr;
  ui::Button* GrabButton = nullptr;
  std::int32_t StartX = 0;
  std::int32_t StartY = 0;
  std::int32_t EndX = 0;
  std::int32_t EndY = 0;
  bool Grabbed = false;
};
