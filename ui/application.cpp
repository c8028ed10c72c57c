#include "ui/application.h"

namespace ui {

std::string Application::ErrorBoxText(const std::exception& error) {
  std::string text = error.what();
  if (text.empty() || text.back() != '.') text += '.';
  return text;
}

}  // namespace ui
