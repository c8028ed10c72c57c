#include "ui/sim/controls.h"

#include <algorithm>

#include "ui/sim/desktop.h"

namespace sim {

ui::Bitmap& Image::PictureBitmap() {
  if (!picture_) MakePicture(0, 0);
  return *picture_;
}

ui::Canvas& Image::GetCanvas() {
  if (!picture_) {
    MakePicture(bounds_.Width(), bounds_.Height());
    picture_->Fill(ui::clWhite);
  }
  return picture_->GetCanvas();
}

void Image::MakePicture(std::int32_t width, std::int32_t height) {
  picture_ = std::make_shared<Bitmap>(desktop_.max_bitmap_pixels, [this](const ui::Rect& area) {
    // Only the part of a drawing that lies on the control has to reach the screen.
    const ui::Rect shown{std::max(area.left, 0), std::max(area.top, 0),
                         std::min(area.right, bounds_.Width()),
                         std::min(area.bottom, bounds_.Height())};
    if (!shown.IsEmpty()) desktop_.repainted_pixels += std::int64_t{shown.Width()} * shown.Height();
  });
  picture_->SetWidth(width);
  picture_->SetHeight(height);
  desktop_.SetMainPicture(picture_);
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
