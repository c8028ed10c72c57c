#include "ui/sim/controls.h"

#include <algorithm>

#include "ui/dpi.h"
#include "ui/sim/desktop.h"

namespace sim {

namespace {

// The simulated font at 96 DPI: a fixed width per character and one line's height; around the
// text, the readout's margin, which grows with the font, and its one-pixel frame.
ui::Size ReadoutBox(const std::string& text, int dpi) {
  const auto scaled = [dpi](std::int32_t designed) { return ui::ScaleToDpi(designed, dpi); };
  return {scaled(static_cast<std::int32_t>(text.size()) * 6) + 2 * (scaled(4) + 1),
          scaled(13) + 2 * (scaled(2) + 1)};
}

}  // namespace

Image::Image(Desktop& desktop, const ui::ImageSettings& settings, ui::Color form_colour)
    : desktop_(desktop),
      form_colour_(form_colour),
      hint_(settings.Hint),
      aids_([this](const std::string& text) { return ReadoutBox(text, desktop_.dpi); },
            [this] { return desktop_.dpi; }) {}

void Image::AidsPress(ui::MouseButton button, ui::Point at) {
  if (button != ui::MouseButton::Left) return;
  for (const ui::Rect& area : aids_.Start(at, VisibleSize())) Repaint(area);
}

void Image::AidsMove(ui::Point at) {
  for (const ui::Rect& area : aids_.Follow(at, VisibleSize())) Repaint(area);
}

void Image::AidsStop() {
  for (const ui::Rect& area : aids_.Stop()) Repaint(area);
}

void Image::LoseMouse() {
  if (!gesture.Active()) return;
  gesture.CaptureLost();
  AidsStop();
  if (OnMouseCancel) OnMouseCancel();
}

ui::Bitmap& Image::PictureBitmap() {
  if (!picture_) MakePicture(0, 0);
  return *picture_;
}

ui::Canvas& Image::GetCanvas() {
  if (!picture_) {
    MakePicture(bounds_.Width(), bounds_.Height());
    picture_->Fill(form_colour_);
  }
  return picture_->GetCanvas();
}

void Image::MakePicture(std::int32_t width, std::int32_t height) {
  picture_ = std::make_shared<Bitmap>(desktop_.max_bitmap_pixels,
                                      [this](const ui::Rect& area) { Repaint(area); });
  picture_->SetWidth(width);
  picture_->SetHeight(height);
  desktop_.SetMainPicture(picture_);
}

// Only the part of an area that lies on the control has to reach the screen.
void Image::Repaint(const ui::Rect& area) {
  const ui::Rect shown{std::max(area.left, 0), std::max(area.top, 0),
                       std::min(area.right, bounds_.Width()),
                       std::min(area.bottom, bounds_.Height())};
  if (!shown.IsEmpty()) desktop_.repainted_pixels += std::int64_t{shown.Width()} * shown.Height();
}

void Image::SetHint(const std::string& hint) {
  hint_ = hint;
  desktop_.Record("hint: " + hint);
}

void Image::SetVisible(bool visible) {
  visible_ = visible;
  desktop_.Record(visible ? "picture shown" : "picture hidden");
}

void Image::SetBounds(const ui::Rect& bounds) {
  desktop_.Record("picture bounds " + std::to_string(bounds.left) + "," +
                  std::to_string(bounds.top) + "," + std::to_string(bounds.Width()) + "," +
                  std::to_string(bounds.Height()));
}

}  // namespace sim
