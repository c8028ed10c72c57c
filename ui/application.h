// The application object: title, command line, run loop, boxes, the error box and the sleep.
// Implemented by win32::App and sim::App.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "ui/files.h"
#include "ui/form.h"

namespace ui {

enum class ErrorBoxStyle {
  OkCancel,  // OK goes on; Cancel ends the process with exit code 1
  OkOnly,    // error icon, OK goes on
};

// What an input box adds to its prompt and edit, when its caller asks for it.
struct InputBoxOptions {
  // The most characters the edit takes from the person; 0: no limit of ours.
  int MaxLength = 0;
  // A line under the edit that follows the typing: what it says for the text the edit holds.
  // Empty: no such line.
  std::function<std::string(const std::string& text)> Note;
};

class Application {
 public:
  virtual ~Application() = default;

  virtual void Initialize() = 0;
  void SetTitle(const std::string& title) { title_ = title; }
  const std::string& Title() const { return title_; }
  void SetErrorBoxStyle(ErrorBoxStyle style) { error_box_style_ = style; }
  ErrorBoxStyle GetErrorBoxStyle() const { return error_box_style_; }

  // Index 0 is the running executable's path; the arguments follow.
  virtual int ParamCount() const = 0;
  virtual std::string ParamStr(int index) const = 0;
  // The argument as a file name: ParamStr's text for the person to read, and every character as the
  // script gave it for the file system.
  virtual FileName ParamFileName(int index) const = 0;

  // Shows the main form and handles messages, at least once, until Terminate.
  virtual void Run(Form& main_form) = 0;
  virtual void Terminate() = 0;
  virtual bool Terminated() const = 0;
  // Handles every pending message, painting included, and returns.
  virtual void ProcessMessages() = 0;
  // Blocks the GUI thread: nothing is painted or handled meanwhile.
  virtual void Sleep(int milliseconds) = 0;

  void SetExitCode(int code) { exit_code_ = code; }
  int ExitCode() const { return exit_code_; }

  // A modal box with one OK button and no icon; topmost asks the system to keep it above all.
  virtual void MessageBox(const std::string& text, const std::string& caption, bool topmost) = 0;
  // A box with the application title as caption.
  void ShowMessage(const std::string& text) { MessageBox(text, title_, false); }
  // The standard input dialog: the edited text after OK, the default after Cancel or closing.
  virtual std::string InputBox(const std::string& caption, const std::string& prompt,
                               const std::string& default_text, const InputBoxOptions& options) = 0;
  // What becomes of an error that escapes an event handler.
  virtual void HandleException(const std::exception& error) = 0;

 protected:
  // The error box's text: the message, with a full stop added when it ends without one.
  static std::string ErrorBoxText(const std::exception& error);

 private:
  std::string title_;
  ErrorBoxStyle error_box_style_ = ErrorBoxStyle::OkCancel;
  int exit_code_ = 0;
};

}  // namespace ui
