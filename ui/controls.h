// The controls a form holds.
// Implemented by win32::ImageControl, win32::LabelControl, win32::ButtonControl and by sim::Image,
// sim::Label, sim::Button.
#pragma once

#include <functional>
#include <string>

#include "ui/bitmap.h"
#include "ui/types.h"

namespace ui {

using MouseEvent =
    std::function<void(MouseButton button, ShiftState shift, std::int32_t x, std::int32_t y)>;
using MouseMoveEvent = std::function<void(ShiftState shift, std::int32_t x, std::int32_t y)>;
using NotifyEvent = std::function<void()>;

// Where a control sits: filling what the bottom-aligned controls leave, or a strip along the
// bottom.
enum class Align { Client, Bottom };

// Shows its picture unscaled at its top-left corner; the form's colour shows around it.
class Image {
 public:
  virtual ~Image() = default;

  // The picture's bitmap; a picture without one is given an empty (0 x 0) bitmap first.
  virtual Bitmap& PictureBitmap() = 0;
  // The bitmap's canvas; a picture without a bitmap is given a blank one of the control's size, in
  // the form's colour, so that the form looks as it did.
  virtual Canvas& GetCanvas() = 0;

  // The readout and the loupe shown while the left button drags over the picture; on by default.
  virtual void SetDragAids(bool shown) = 0;
  virtual void SetHint(const std::string& hint) = 0;
  virtual std::string Hint() const = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual bool Visible() const = 0;
  // Width and height asked for; an aligned control keeps its aligned place all the same.
  virtual void SetBounds(const Rect& bounds) = 0;
  virtual Rect Bounds() const = 0;

  MouseEvent OnMouseDown;
  MouseMoveEvent OnMouseMove;
  MouseEvent OnMouseUp;
  // A gesture that began on the picture ended without its release: the mouse was taken from it (a
  // box opened, another window captured it, the form hid). The drag aids are gone already.
  NotifyEvent OnMouseCancel;
  NotifyEvent OnClick;
};

class Label {
 public:
  virtual ~Label() = default;
  MouseEvent OnMouseUp;
};

class Button {
 public:
  virtual ~Button() = default;
  NotifyEvent OnClick;
};

struct ImageSettings {
  ui::Align Align = ui::Align::Client;
  std::string Hint;
  bool ShowHint = true;
};

struct LabelSettings {
  ui::Align Align = ui::Align::Bottom;
  std::string Caption;
  ui::Color Color = clYellow;  // opaque strip, the text centred in it
};

struct ButtonSettings {
  ui::Align Align = ui::Align::Bottom;
  std::int32_t Height = 33;
  std::string Caption;
};

}  // namespace ui
