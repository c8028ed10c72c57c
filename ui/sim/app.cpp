#include "ui/sim/app.h"

#include "ui/sim/desktop.h"

namespace sim {

std::string App::ParamStr(int index) const {
  return index >= 0 && index < static_cast<int>(command_line_.size()) ? command_line_[index] : "";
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

void App::ProcessMessages() {
  while (!process_ended_ && !terminated_ && !inputs_.empty() && Due(inputs_.front())) {
    const Input input = inputs_.front();
    inputs_.pop_front();
    try {
      Dispatch(input);
    } catch (const std::exception& error) {
      HandleException(error);
    }
  }
}

void App::Dispatch(const Input& input) {
  Form& form = desktop_.MainForm();
  Image* image = form.GetImage();
  switch (input.What) {
    case Input::Kind::Key: {
      ui::KeyCode key = input.Key;
      if (form.OnKeyDown) form.OnKeyDown(key, input.Shift);
      break;
    }
    case Input::Kind::MouseDown:
      if (image && image->OnMouseDown)
        image->OnMouseDown(input.Button, input.Shift, input.X, input.Y);
      break;
    case Input::Kind::MouseMove:
      if (image && image->OnMouseMove) image->OnMouseMove(input.Shift, input.X, input.Y);
      break;
    case Input::Kind::MouseUp:
      if (image && image->OnMouseUp) image->OnMouseUp(input.Button, input.Shift, input.X, input.Y);
      break;
    case Input::Kind::LabelMouseUp:
      if (form.GetLabel() && form.GetLabel()->OnMouseUp)
        form.GetLabel()->OnMouseUp(input.Button, input.Shift, input.X, input.Y);
      break;
    case Input::Kind::ButtonClick:
      if (form.GetButton() && form.GetButton()->OnClick) form.GetButton()->OnClick();
      break;
    case Input::Kind::CloseRequest:
      form.Close();
      break;
    case Input::Kind::Check:
      input.Look();
      break;
  }
}

void App::Sleep(int milliseconds) {
  desktop_.Record("sleep " + std::to_string(milliseconds));
  desktop_.AdvanceTo(desktop_.Now() + milliseconds);
}

void App::MessageBox(const std::string& text, const std::string& caption, bool topmost) {
  desktop_.Record(std::string(topmost ? "topmost box " : "box ") + caption + ": " + text);
}

std::string App::InputBox(const std::string& caption, const std::string& prompt,
                          const std::string& default_text) {
  desktop_.Record("input box " + caption + ": " + default_text);
  desktop_.input_prompts.push_back(prompt);
  if (desktop_.input_answers.empty()) return default_text;
  const std::optional<std::string> answer = desktop_.input_answers.front();
  desktop_.input_answers.pop_front();
  return answer.value_or(default_text);
}

void App::HandleException(const std::exception& error) {
  const bool ok_only = GetErrorBoxStyle() == ui::ErrorBoxStyle::OkOnly;
  desktop_.Record(std::string(ok_only ? "error box (OK) " : "error box (OK, Cancel) ") + Title() +
                  ": " + ErrorBoxText(error));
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
