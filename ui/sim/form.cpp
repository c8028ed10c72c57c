#include "ui/sim/form.h"

#include "ui/dpi.h"
#include "ui/sim/desktop.h"

namespace sim {

namespace {
// One text line of the forms' font at 96 DPI.
constexpr std::int32_t kLabelHeight = 13;
}  // namespace

Form::Form(Desktop& desktop, const ui::FormSettings& settings)
    : desktop_(desktop), settings_(settings) {
  client_ = desktop.ScreenRect();
  if (!settings.Maximized && settings.Designed) {
    // The simulated desktop draws no frames: the client area starts at the outer corner.
    const ui::Point corner = settings.Designed->OuterTopLeft;
    client_ = {corner.x, corner.y, corner.x + settings.Designed->ClientWidth,
               corner.y + settings.Designed->ClientHeight};
  }
}

Form::~Form() { desktop_.FormGone(*this); }

ui::Image& Form::AddImage(const ui::ImageSettings& settings) {
  image_ = std::make_unique<Image>(desktop_, settings, settings_.Color);
  Layout();
  return *image_;
}

ui::Label& Form::AddLabel(const ui::LabelSettings&) {
  label_ = std::make_unique<Label>();
  label_height_ = ui::ScaleToDpi(kLabelHeight, desktop_.dpi);
  Layout();
  return *label_;
}

ui::Button& Form::AddButton(const ui::ButtonSettings& settings) {
  button_ = std::make_unique<Button>();
  button_height_ = ui::ScaleToDpi(settings.Height, desktop_.dpi);
  Layout();
  return *button_;
}

void Form::Layout() {
  const std::int32_t image_bottom = client_.Height() - label_height_ - button_height_;
  if (image_) image_->Place({0, 0, client_.Width(), image_bottom});
  if (label_) label_->Place({0, image_bottom, client_.Width(), image_bottom + label_height_});
}

void Form::Show() {
  visible_ = true;
  desktop_.Record("form shown");
}

void Form::LoseMouse() {
  if (image_) image_->LoseMouse();
  if (label_) label_->gesture.CaptureLost();
}

void Form::Hide() {
  // A hidden form keeps no hold on the mouse.
  LoseMouse();
  visible_ = false;
  desktop_.Record("form hidden");
}

void Form::BringToFront() { desktop_.Record("form to front"); }

void Form::SetStayOnTop(bool stay_on_top) {
  stay_on_top_ = stay_on_top;
  desktop_.Record(stay_on_top ? "form stay-on-top" : "form normal");
}

void Form::SetBounds(const ui::Rect& bounds) {
  client_ = bounds;
  Layout();
  desktop_.Record("form bounds " + std::to_string(bounds.left) + "," + std::to_string(bounds.top) +
                  "," + std::to_string(bounds.Width()) + "," + std::to_string(bounds.Height()));
}

void Form::Close() {
  ui::CloseAction action = ui::CloseAction::Free;
  if (OnClose) OnClose(action);
  if (action == ui::CloseAction::None) return;
  visible_ = false;
  closed_ = true;
  desktop_.Record("form closed");
  desktop_.App().Terminate();
}

}  // namespace sim
