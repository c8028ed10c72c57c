// The simulated desktop of the tests: a screen with other programs' windows, files in memory, a
// virtual clock that makes waits free, scripted input, scripted answers to the dialogs, injectable
// failures, and a log of everything the person would see happen.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/desktop.h"
#include "ui/sim/app.h"
#include "ui/sim/desktop_state.h"
#include "ui/sim/file_system.h"
#include "ui/sim/form.h"
#include "ui/sim/imaging.h"
#include "ui/sim/input.h"
#include "ui/sim/input_sender.h"
#include "ui/sim/screen_pixels.h"
#include "ui/sim/window_capture.h"
#include "ui/sim/window_search.h"
#include "ui/sim/window_system.h"

namespace sim {

class Desktop : public ui::Desktop {
 public:
  // command_line[0] is the executable's path, the arguments follow.
  explicit Desktop(std::vector<std::string> command_line, ui::Rect screen = {0, 0, 1024, 768});

  sim::App& App() override { return app_; }
  WindowSystem& Windows() override { return windows_; }
  WindowCapture& Capture() override { return capture_; }
  WindowSearch& Search() override { return search_; }
  FileSystem& Files() override { return files_; }
  std::unique_ptr<ui::Form> CreateForm(const ui::FormSettings& settings) override;
  ui::Rect ScreenRect() override { return state_.Screen(); }
  // What zonepick-find gets besides.
  ScreenPixels& Screen() { return screen_pixels_; }
  InputSender& Sender() { return input_; }
  Imaging& Images() { return images_; }

  // The windows, the cursor, the clock, the faults set and what the tools did.
  DesktopState& State() { return state_; }

  void Script(const std::vector<Input>& inputs) { app_.Script(inputs); }

  const std::vector<std::string>& Log() const { return log_; }
  void Record(const std::string& line) { log_.push_back(line); }
  // The run ended because the person had nothing more to do, not because the tool ended.
  bool StillRunning() const { return !app_.Terminated() && !app_.ProcessEnded(); }
  std::int64_t Now() const { return state_.Now(); }
  void AdvanceTo(std::int64_t ms) { state_.AdvanceTo(ms); }

  // While the tool runs: its form goes when the run ends, so tests look at it in a Check.
  Form& MainForm() const;
  bool HasMainForm() const { return main_form_ != nullptr; }
  void FormGone(const Form& form) {
    if (&form == main_form_) main_form_ = nullptr;
  }
  // The main picture's bitmap, kept after the form is gone; null before the picture had one.
  const std::shared_ptr<Bitmap>& Picture() const { return picture_; }
  void SetMainPicture(std::shared_ptr<Bitmap> picture) { picture_ = std::move(picture); }

  // Answers of the title dialog in turn: a text for OK, nullopt for Cancel; none left: OK
  // unchanged.
  std::deque<std::optional<std::string>> input_answers;
  std::vector<std::string> input_prompts;
  // The lines the title dialog showed under its edit, in turn: for the text it opened with, then
  // for each answer typed.
  std::vector<std::string> input_notes;
  // Answers of the error box in turn: true for OK; none left: OK.
  std::deque<bool> error_answers;
  std::int64_t max_bitmap_pixels = std::int64_t{1} << 28;
  // Pixels the picture's control had to repaint for what was drawn.
  std::int64_t repainted_pixels = 0;
  // The DPI of the monitor the tools' forms are on, set before the form is made.
  int dpi = 96;

 private:
  DesktopState state_;
  sim::App app_;
  WindowSystem windows_;
  WindowCapture capture_;
  WindowSearch search_;
  ScreenPixels screen_pixels_;
  InputSender input_;
  FileSystem files_;
  Imaging images_;
  Form* main_form_ = nullptr;
  std::shared_ptr<Bitmap> picture_;
  std::vector<std::string> log_;
};

}  // namespace sim
