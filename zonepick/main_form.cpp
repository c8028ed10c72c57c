#include "zonepick/main_form.h"

#include "common/capture.h"
#include "common/file_name.h"
#include "common/identity_line.h"
#include "common/window_match.h"

namespace {

std::string TitlePrompt(const std::string& exe_file_name, const std::string& window_class) {
  return "Executable: " + exe_file_name + "\r\n" + "Window class: " + window_class + "\r\n" +
         "\r\n" +
         "You may shorten the window title FROM THE RIGHT to remove parts that might change\r\n" +
         " like usernames and version numbers. This will also speed up finding the window.\r\n" +
         "You can also use the keyword FOCUS to dynamically get the window title of the window "
         "with input focus.\r\n" +
         "This is REQUIRED if the Window class contains elements that might change.";
}

// The identity line the file gets for a title from the dialog.
std::string IdentityLineFor(const std::string& exe_name, const std::string& window_class,
                            const std::string& title) {
  // The keyword asks the script to take the title of whatever window has the focus then.
  return title == "FOCUS" ? "FOCUS" : common::IdentityLine(exe_name, window_class, title);
}

}  // namespace

void ShowInfo(ui::Application& app, const std::string& text, const std::string& caption) {
  app.MessageBox(text, caption, /*topmost=*/true);
}

TMainForm::TMainForm(ui::Desktop& desktop)
    : KeyPickerForm(desktop, {common::CaptureSource::Screen,
                              "Press <F7> to grab a region.\r\n"
                              "Press <F8> to close Zonepick and continue with the script.\r\n"
                              "Press <F9> to exit Zonepick and exit the script.\r\n"
                              "The grabbed region will be saved to: \r\n",
                              "Zonepick will hide itself now.\r\n"
                              "Please activate the target window within 5 seconds and wait.\r\n"
                              "Make sure you click in an unused part of the window to avoid "
                              "changes in it.",
                              /*BringsItselfToFront=*/true}) {
  FormCreate();
}

void TMainForm::CompleteSelection() {
  ui::InputBoxOptions title_options;
  // As many characters as a title read from a window has, so the file's title never holds more.
  title_options.MaxLength = common::kIdentityBufferSize - 1;
  title_options.Note = [this](const std::string& title) {
    return common::MatchCountNote(Windows(), Search(),
                                  IdentityLineFor(ExeName, WindowClass, title));
  };
  WindowTitle = App().InputBox("Edit Window Title",
                               TitlePrompt(common::ExtractFileName(ExeName), WindowClass),
                               WindowTitle, title_options);
  SaveRegion(App().ParamFileName(1), IdentityLineFor(ExeName, WindowClass, WindowTitle));
  Tell("Created file " + App().ParamStr(1) + "\r\n\r\n" +
       "If you are not satisfied with the region you can select another region.\r\n"
       "Press <F8> to close Zonepick and continue with the script.\r\n"
       "Press <F9> to exit Zonepick and exit the script.");
}

void TMainForm::Tell(const std::string& text) { ShowInfo(App(), text, "Information"); }
