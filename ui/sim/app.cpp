#include "ui/sim/app.h"

#include "ui/pointer_keys.h"
#include "ui/sim/desktop.h"

namespace sim {

namespace {

// The mouse of one control: its gesture, its place on the form and its handlers.
struct MouseTarget {
  ui::MouseGesture* gesture = nullptr;
  ui::Rect bounds;
  Image* image = nullptr;  // the picture reports presses, moves and releases
  Label* label = nullptr;  // the label only releases over it
};

MouseTarget TargetOf(Form& form, Input::Control control) {
  if (control == Input::Control::Label) {
    Label* label = form.GetLabel();
    return label ? MouseTarget{&label->gesture, label->Bounds(), nullptr, label} : MouseTarget{};
  }
  Image* image = form.GetImage();
  return image ? MouseTarget{&image->gesture, image->Bounds(), image, nullptr} : MouseTarget{};
}

}  // namespace

std::string App::ParamStr(int index) const {
  return index >= 0 && index < static_cast<int>(command_line_.size()) ? command_line_[index] : "";
}

ui::FileName App::ParamFileName(int index) const {
  const auto& exact = exact_command_line_.empty() ? command_line_ : exact_command_line_;
  return {ParamStr(index),
          index >= 0 && index < static_cast<int>(exact.size()) ? exact[index] : ""};
}

void App::Run(ui::Form& main_form) {
  if (process_ended_) return;
  main_form.Show();
  for (;;) {
    ProcessMessages();
    if (terminated_ || process_ended_ || inputs_.empty()) return;
    // Nothing is due: the person does nothing until the next input arrives.
    desktop_.AdvanceTo(inputs_.front().At);
  }
}

void App::Terminate() {
  terminated_ = true;
  desktop_.Record("terminate");
}

bool App::Due(const Input& input) const { return input.At <= desktop_.Now(); }

// Once the tool is ending, what is still queued does nothing.
void App::ProcessMessages() {
  while (!process_ended_ && !terminated_ && !inputs_.empty() && Due(inputs_.front())) {
    const Input input = inputs_.front();
    inputs_.pop_front();
    try {
      Dispatch(input);
    } catch (const ui::Abandoned&) {
      // The handler stopped because its form is gone; nothing to report.
    } catch (const std::exception& error) {
      HandleException(error);
    }
  }
}

void App::Dispatch(const Input& input) {
  Form& form = desktop_.MainForm();
  switch (input.What) {
    case Input::Kind::Key: {
      if (const auto step = ui::PointerStep(input.Key, input.Shift)) {
        // As on the real desktop: the pointer moves, and its move reaches the controls.
        Input moved = pointer_;
        moved.X += step->x;
        moved.Y += step->y;
        moved.Shift = held_;
        Mouse(Input::Kind::MouseMove, moved);
      }
      ui::KeyCode key = input.Key;
      if (form.OnKeyDown) form.OnKeyDown(key, input.Shift);
      break;
    }
    case Input::Kind::MouseDown:
    case Input::Kind::MouseMove:
    case Input::Kind::MouseUp:
      Mouse(input.What, input);
      break;
    case Input::Kind::Click:
      Mouse(Input::Kind::MouseDown, input);
      Mouse(Input::Kind::MouseUp, input);
      break;
    case Input::Kind::ButtonClick:
      if (form.GetButton() && form.GetButton()->OnClick) form.GetButton()->OnClick();
      break;
    case Input::Kind::CloseRequest:
      form.Close();
      break;
    case Input::Kind::Quit:
      // As the real loop: the tool ends with the exit code its form has set so far.
      terminated_ = true;
      desktop_.Record("quit");
      break;
    case Input::Kind::MouseTaken:
      form.LoseMouse();
      break;
    case Input::Kind::Check:
      input.Look();
      break;
  }
}

// As on the real desktop: a press captures the mouse for its control, which then gets the moves and
// the release wherever the pointer is, in its own coordinates.
void App::Mouse(Input::Kind kind, const Input& input) {
  pointer_.Over = input.Over;
  pointer_.X = input.X;
  pointer_.Y = input.Y;
  const ui::ShiftState button = input.Button == ui::MouseButton::Left    ? ui::ssLeft
                                : input.Button == ui::MouseButton::Right ? ui::ssRight
                                                                         : ui::ssMiddle;
  if (kind == Input::Kind::MouseDown) held_ |= button;
  if (kind == Input::Kind::MouseUp) held_ &= ~button;
  Form& form = desktop_.MainForm();
  const MouseTarget over = TargetOf(form, input.Over);
  MouseTarget target = over;
  for (const auto control : {Input::Control::Image, Input::Control::Label}) {
    const MouseTarget other = TargetOf(form, control);
    if (other.gesture && other.gesture->Active()) target = other;
  }
  if (!target.gesture) return;
  const std::int32_t x = input.X + over.bounds.left - target.bounds.left;
  const std::int32_t y = input.Y + over.bounds.top - target.bounds.top;
  switch (kind) {
    case Input::Kind::MouseDown:
      if (!target.gesture->Press(input.Button) || !target.image) break;
      target.image->AidsPress(input.Button, {x, y});
      if (target.image->OnMouseDown) target.image->OnMouseDown(input.Button, input.Shift, x, y);
      break;
    case Input::Kind::MouseMove:
      if (!target.gesture->Move(input.Shift) || !target.image) break;
      target.image->AidsMove({x, y});
      if (target.image->OnMouseMove) target.image->OnMouseMove(input.Shift, x, y);
      break;
    default:
      if (!target.gesture->Release(input.Button)) break;
      if (target.image) target.image->AidsStop();
      if (target.image && target.image->OnMouseUp) {
        target.image->OnMouseUp(input.Button, input.Shift, x, y);
      } else if (target.label && target.label->OnMouseUp && input.Over == Input::Control::Label) {
        target.label->OnMouseUp(input.Button, input.Shift, x, y);
      }
      break;
  }
}

// The box is modal: keys go to it and the form takes no mouse, but a close request reaches the
// form. Closing the form that owns the box takes the box with it, and a quit ends the box and the
// tool. True when the box ended so, unanswered.
bool App::WhileBoxOpen(bool owned) {
  Form* const form = desktop_.HasMainForm() ? &desktop_.MainForm() : nullptr;
  if (!inputs_.empty() && inputs_.front().WhileBoxOpen && inputs_.front().BoxesBefore > 0) {
    --inputs_.front().BoxesBefore;
    return false;
  }
  while (!inputs_.empty() && inputs_.front().WhileBoxOpen) {
    const Input input = inputs_.front();
    inputs_.pop_front();
    if (input.What == Input::Kind::CloseRequest && form) form->Close();
    if (input.What == Input::Kind::Check) input.Look();
    if (input.What == Input::Kind::Quit) {
      terminated_ = true;
      desktop_.Record("box ended by a quit");
      return true;
    }
    if (owned && form && form->Closed()) {
      desktop_.Record("box closed with the form");
      return true;
    }
  }
  return false;
}

// As on the real desktop, a box shown when the form is gone (its creation failed) has no owner.
bool App::BoxOwned() const { return desktop_.HasMainForm() && desktop_.MainForm().Visible(); }

// As on the real desktop: a box takes the mouse, so a drag under way on the form ends unreleased.
void App::OpenBox() {
  if (desktop_.HasMainForm()) desktop_.MainForm().LoseMouse();
}

void App::Sleep(int milliseconds) {
  desktop_.Record("sleep " + std::to_string(milliseconds));
  desktop_.AdvanceTo(desktop_.Now() + milliseconds);
}

void App::MessageBox(const std::string& text, const std::string& caption, bool topmost) {
  OpenBox();
  desktop_.Record(std::string(topmost ? "topmost box " : "box ") + caption + ": " + text);
  if (WhileBoxOpen(BoxOwned())) throw ui::Abandoned();
}

std::string App::InputBox(const std::string& caption, const std::string& prompt,
                          const std::string& default_text, const ui::InputBoxOptions& options) {
  OpenBox();
  desktop_.Record("input box " + caption + ": " + default_text);
  desktop_.input_prompts.push_back(prompt);
  const auto show_note = [&](const std::string& text) {
    if (options.Note) desktop_.input_notes.push_back(options.Note(text));
  };
  show_note(default_text);
  if (WhileBoxOpen(BoxOwned())) throw ui::Abandoned();
  if (desktop_.input_answers.empty()) return default_text;
  const std::optional<std::string> answer = desktop_.input_answers.front();
  desktop_.input_answers.pop_front();
  if (!answer) return default_text;
  // As the edit takes it: what the person types past the limit never arrives.
  const std::string typed = options.MaxLength > 0 && answer->size() > std::size_t(options.MaxLength)
                                ? answer->substr(0, std::size_t(options.MaxLength))
                                : *answer;
  show_note(typed);
  return typed;
}

void App::HandleException(const std::exception& error) {
  const bool ok_only = GetErrorBoxStyle() == ui::ErrorBoxStyle::OkOnly;
  OpenBox();
  desktop_.Record(std::string(ok_only ? "error box (OK) " : "error box (OK, Cancel) ") + Title() +
                  ": " + ErrorBoxText(error));
  if (WhileBoxOpen(BoxOwned())) return;
  bool ok = true;
  if (!desktop_.error_answers.empty()) {
    ok = desktop_.error_answers.front();
    desktop_.error_answers.pop_front();
  }
  if (ok || ok_only) return;
  // Cancel ends the process at once; no file was written, so it is no success.
  SetExitCode(1);
  process_ended_ = true;
  desktop_.Record("process ended");
}

}  // namespace sim
