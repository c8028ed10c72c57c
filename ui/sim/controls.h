#pragma once

#include <memory>
#include <string>

#include "ui/controls.h"
#include "ui/drag_aids.h"
#include "ui/mouse_gesture.h"
#include "ui/sim/bitmap.h"

namespace sim {

class Desktop;

class Image : public ui::Image {
 public:
  // form_colour: what the form shows around the picture, and in a blank one.
  Image(Desktop& desktop, const ui::ImageSettings& settings, ui::Color form_colour);

  ui::Bitmap& PictureBitmap() override;
  ui::Canvas& GetCanvas() override;
  void SetDragAids(bool shown) override { aids_.SetEnabled(shown); }
  void SetHint(const std::string& hint) override;
  std::string Hint() const override { return hint_; }
  void SetVisible(bool visible) override;
  bool Visible() const override { return visible_; }
  void SetBounds(const ui::Rect& bounds) override;
  ui::Rect Bounds() const override { return bounds_; }

  // Where the form's layout puts the control, in the form's client coordinates.
  void Place(const ui::Rect& bounds) { bounds_ = bounds; }
  ui::MouseGesture gesture;

  // The drag aids, shown while a left-button gesture is on: the steps of the mouse that the
  // desktop hands the picture before its handlers hear of them.
  void AidsPress(ui::MouseButton button, ui::Point at);
  void AidsMove(ui::Point at);
  void AidsStop();
  // Another window takes the mouse: a gesture under way ends without its release.
  void LoseMouse();
  const std::optional<ui::DragAidsLayout>& Aids() const { return aids_.Shown(); }
  // Outlives the form, so that a test can look at the picture after the run.
  const std::shared_ptr<Bitmap>& Picture() const { return picture_; }

 private:
  void MakePicture(std::int32_t width, std::int32_t height);
  void Repaint(const ui::Rect& area);
  ui::Size VisibleSize() const { return {bounds_.Width(), bounds_.Height()}; }

  Desktop& desktop_;
  ui::Color form_colour_;
  std::string hint_;
  bool visible_ = true;
  ui::Rect bounds_;
  std::shared_ptr<Bitmap> picture_;
  ui::DragAids aids_;
};

class Label : public ui::Label {
 public:
  void Place(const ui::Rect& bounds) { bounds_ = bounds; }
  ui::Rect Bounds() const { return bounds_; }
  ui::MouseGesture gesture;

 private:
  ui::Rect bounds_;
};
class Button : public ui::Button {};

}  // namespace sim
