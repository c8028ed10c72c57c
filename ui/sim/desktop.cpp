#include "ui/sim/desktop.h"

#include <stdexcept>

namespace sim {

Desktop::Desktop(std::vector<std::string> command_line, ui::Rect screen)
    : state_(screen),
      app_(*this, std::move(command_line)),
      windows_(state_),
      capture_(state_),
      search_(state_),
      screen_pixels_(state_),
      input_(state_) {}

Form& Desktop::MainForm() const {
  if (!main_form_)
    throw std::logic_error("the tool's form is gone: look at it while the tool runs");
  return *main_form_;
}

std::unique_ptr<ui::Form> Desktop::CreateForm(const ui::FormSettings& settings) {
  auto form = std::make_unique<Form>(*this, settings);
  if (!main_form_) main_form_ = form.get();
  return form;
}

}  // namespace sim
