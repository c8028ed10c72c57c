#pragma once

#include <memory>
#include <vector>

#include "ui/form.h"
#include "ui/sim/controls.h"

namespace sim {

class Desktop;

class Form : public ui::Form {
 public:
  Form(Desktop& desktop, const ui::FormSettings& settings);
  ~Form() override;

  ui::Image& AddImage(const ui::ImageSettings& settings) override;
  ui::Label& AddLabel(const ui::LabelSettings& settings) override;
  ui::Button& AddButton(const ui::ButtonSettings& settings) override;

  void Show() override;
  void Hide() override;
  bool Visible() const override { return visible_; }
  bool Closed() const { return closed_; }
  void BringToFront() override;
  void SetStayOnTop(bool stay_on_top) override;
  void SetBounds(const ui::Rect& bounds) override;
  void Close() override;

  // Another window takes the mouse from the form's controls.
  void LoseMouse();
  const ui::FormSettings& Settings() const { return settings_; }
  bool StaysOnTop() const { return stay_on_top_; }
  Image* GetImage() const { return image_.get(); }
  Label* GetLabel() const { return label_.get(); }
  Button* GetButton() const { return button_.get(); }

 private:
  void Layout();

  Desktop& desktop_;
  ui::FormSettings settings_;
  ui::Rect client_;
  bool visible_ = false;
  bool closed_ = false;
  bool stay_on_top_ = false;
  std::unique_ptr<Image> image_;
  std::unique_ptr<Label> label_;
  std::unique_ptr<Button> button_;
  std::int32_t label_height_ = 0;
  std::int32_t button_height_ = 0;
};

}  // namespace sim
