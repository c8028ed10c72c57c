// What zonepick, zonepick-keys and zonepick-label share: the picture on a form, the target's
// identity, the rubber-band selection, the capture, the region file and the finish and abort rules.
// Each edition's TMainForm derives from it and adds only what makes it that edition.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/capture.h"
#include "ui/desktop.h"

namespace common {

class PickerForm {
 public:
  virtual ~PickerForm() = default;
  PickerForm(const PickerForm&) = delete;
  PickerForm& operator=(const PickerForm&) = delete;

  ui::Form& Window() { return *form_; }

 protected:
  // Creates the maximised red form captioned "Zonepick" and its picture, GrabImage, with the mouse
  // handlers and the close handler bound. From here on the exit code tells the script whether a
  // region was saved: 1 until the first save, so that every way of ending but the person's finish
  // (F9, a quit message from another program) is an abort, and 0 after it unless the person aborts.
  PickerForm(ui::Desktop& desktop, ui::BorderStyle border, CaptureSource capture_source);

  ui::Application& App() { return desktop_.App(); }
  ui::WindowSystem& Windows() { return desktop_.Windows(); }
  ui::WindowSearch& Search() { return desktop_.Search(); }
  ui::Form& Form() { return *form_; }

  // What a completed selection does in this edition.
  virtual void CompleteSelection() = 0;
  // This edition's box for a message to the person.
  virtual void Tell(const std::string& text) = 0;

  // Without the file argument: the usage box, and the end, with exit code 1 as nothing was saved,
  // once the run loop gets there.
  void CheckFileArgument();
  // Hides the form, waits while the person activates the target, captures it into the picture and
  // comes back stay-on-top.
  void HideAndGrab();
  void FinishIfSaved();
  void Abort();
  void SaveRegion(const ui::FileName& file_name, const std::string& identity_line);
  std::string IdentityLine() const;

  void GrabClientArea(ui::Bitmap& bitmap);
  void GrabImageMouseDown(ui::MouseButton button, ui::ShiftState shift, std::int32_t x,
                          std::int32_t y);
  void GrabImageMouseMove(ui::ShiftState shift, std::int32_t x, std::int32_t y);
  void GrabImageMouseUp(ui::MouseButton button, ui::ShiftState shift, std::int32_t x,
                        std::int32_t y);
  void GrabImageMouseCancel();
  void FormClose(ui::CloseAction& action);

  ui::Image* GrabImage = nullptr;

  std::string ExeName;
  std::string WindowClass;
  std::string WindowTitle;
  std::int32_t StartX = 0;
  std::int32_t StartY = 0;
  std::int32_t EndX = 0;
  std::int32_t EndY = 0;
  bool RegionSaved = false;

 private:
  void DrawRubberBand();

  ui::Desktop& desktop_;
  std::unique_ptr<ui::Form> form_;
  CaptureSource capture_source_;
};

}  // namespace common
