#include "ui/sim/desktop.h"

namespace sim {

Desktop::Desktop(std::vector<std::string> command_line, ui::Rect screen)
    : screen_(screen), app_(*this, std::move(command_line)), windows_(*this) {}

std::unique_ptr<ui::Form> Desktop::CreateForm(const ui::FormSettings& settings) {
  auto form = std::make_unique<Form>(*this, settings);
  if (!main_form_) main_form_ = form.get();
  return form;
}

}  // namespace sim
