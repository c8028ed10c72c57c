// A top-level form: its window, its controls laid out along the bottom and in the client area, its
// keys and its closing.
#pragma once

#include <memory>
#include <vector>

#include "ui/dpi.h"
#include "ui/form.h"
#include "ui/win32/app.h"
#include "ui/win32/bound_window.h"
#include "ui/win32/child_control.h"
#include "ui/win32/handles.h"

namespace win32 {

class FormWindow : public ui::Form, public BoundWindow {
 public:
  FormWindow(App& app, const ui::FormSettings& settings);
  ~FormWindow() override;

  ui::Image& AddImage(const ui::ImageSettings& settings) override;
  ui::Label& AddLabel(const ui::LabelSettings& settings) override;
  ui::Button& AddButton(const ui::ButtonSettings& settings) override;

  void Show() override;
  void Hide() override;
  bool Visible() const override;
  void BringToFront() override;
  void SetStayOnTop(bool stay_on_top) override;
  void SetBounds(const ui::Rect& bounds) override;
  void Close() override;

  // For the message loop: gives a key press to the form's OnKeyDown before the window it was
  // posted to (its controls' only with KeyPreview); true when the handler took the key away.
  static bool PreviewKey(MSG& message);

  // The DPI of the monitor the form is on, and a size designed at 96 DPI at it.
  int Dpi() const { return dpi_; }
  int Scale(int designed) const { return ui::ScaleToDpi(designed, dpi_); }
  // The form's font at its DPI.
  HFONT Font() const { return font_.Get(); }
  COLORREF FontColour() const { return font_colour_; }
  // One line of text in the form's font.
  int TextHeight() const { return text_height_; }
  HBRUSH Background() const { return background_.Get(); }
  ui::Color Colour() const { return colour_; }
  // Puts the bottom-aligned controls along the bottom and gives the rest to the client-aligned.
  void Realign();
  // For a moment, keeps the keys for the window of ours a person answers next (the form, a box
  // over it, or a box shown before it): whenever another program takes the front, it goes back
  // there, and while ours has it, its focus is given again (FocusAgain). Under Wine the program
  // below a box of ours that just went, to which the system handed the front, or the console
  // window that started the tool, takes the front a moment after a window of ours took it, and the
  // person's next key would go there.
  void HoldFront();

 private:
  LRESULT HandleMessage(UINT message, WPARAM w_param, LPARAM l_param) override;
  template <class Control>
  Control& Add(std::unique_ptr<Control> control);
  void HoldFrontTick();
  // The font and the text's height at the DPI, given to the controls.
  void UseDpi(int dpi);
  // The form moved to a monitor of another DPI, or that monitor's scale changed.
  void DpiChanged(int dpi, const RECT& suggested);

  bool maximized_;
  // The designed window state is for the first show; after that the person's own state stays.
  bool shown_before_ = false;
  bool key_preview_;
  // Holding the front: so many more looks, one each kHoldFrontEveryMs.
  static constexpr UINT_PTR kHoldFrontTimer = 1;
  static constexpr UINT kHoldFrontEveryMs = 50;
  static constexpr int kHoldFrontTicks = 10;
  int hold_front_ticks_ = 0;
  ui::Color colour_;
  GdiObject<HBRUSH> background_;
  ui::FontSettings font_settings_;
  COLORREF font_colour_;
  int dpi_ = ui::kDesignDpi;
  GdiObject<HFONT> font_;
  int text_height_ = 0;
  std::vector<std::unique_ptr<ChildControl>> controls_;
};

}  // namespace win32
