#include "ui/win32/desktop.h"

#include "ui/win32/form_window.h"

namespace win32 {

std::unique_ptr<ui::Form> Desktop::CreateForm(const ui::FormSettings& settings) {
  return std::make_unique<FormWindow>(app_, settings);
}

ui::Rect Desktop::ScreenRect() {
  return {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
}

}  // namespace win32
