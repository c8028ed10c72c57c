// A top-level form and the description it is created from.
// Implemented by win32::FormWindow and sim::Form.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/controls.h"
#include "ui/types.h"

namespace ui {

enum class BorderStyle { None, Sizeable };

struct FontSettings {
  std::string Name = "MS Sans Serif";
  int Height = -11;  // negative: the height of the characters in pixels, as LOGFONT takes it
  ui::Color Color = clWindowText;
};

// Where a form that is not maximised first shows: its outer top-left corner on the screen, frame
// and caption included, and the size of its client area.
struct DesignedPlace {
  Point OuterTopLeft;
  std::int32_t ClientWidth = 0;
  std::int32_t ClientHeight = 0;
};

struct FormSettings {
  std::string Caption;
  BorderStyle Border = BorderStyle::Sizeable;
  bool Maximized = false;
  ui::Color Color = clBtnFace;
  bool KeyPreview = false;
  FontSettings Font;
  std::optional<DesignedPlace> Designed;
};

class Form {
 public:
  virtual ~Form() = default;

  // Controls live as long as the form; add them in the order of the form description.
  virtual Image& AddImage(const ImageSettings& settings) = 0;
  virtual Label& AddLabel(const LabelSettings& settings) = 0;
  virtual Button& AddButton(const ButtonSettings& settings) = 0;

  virtual void Show() = 0;  // visible, then brought to the front
  virtual void Hide() = 0;
  virtual bool Visible() const = 0;
  // Front of the application's forms, and the foreground window of the desktop.
  virtual void BringToFront() = 0;
  virtual void SetStayOnTop(bool stay_on_top) = 0;
  // Outer bounds, frame and caption included.
  virtual void SetBounds(const Rect& bounds) = 0;
  // Asks OnClose; CloseAction::Free closes the form, which ends the application for its main form.
  virtual void Close() = 0;

  std::function<void(KeyCode& key, ShiftState shift)> OnKeyDown;
  std::function<void(CloseAction& action)> OnClose;
};

}  // namespace ui
