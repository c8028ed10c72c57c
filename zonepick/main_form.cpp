#include "zonepick/main_form.h"

#include "common/file_name.h"

namespace {

ui::FormSettings MainFormSettings() {
  ui::FormSettings settings;
  settings.Caption = "Zonepick";
  settings.Border = ui::BorderStyle::None;
  settings.Maximized = true;
  settings.Color = ui::clRed;
  settings.KeyPreview = true;
  return settings;
}

std::string TitlePrompt(const std::string& exe_file_name, const std::string& window_class) {
  return "Executable: " + exe_file_name + "\r\n" +
         "Window class: " + window_class + "\r\n" +
         "\r\n" +
         "You may shorten the window title FROM THE RIGHT to remove parts that might change\r\n" +
         " like usernames and version numbers. This will also speed up finding the window.\r\n" +
         "You can also use the keyword FOCUS to dynamically get the window title of the window "
         "with input focus.\r\n" +
         "This is REQUIRED if the Window class contains elements that might change.";
}

}  // namespace

void ShowInfo(ui::Application& app, const std::string& text, const std::string& caption) {
  app.MessageBox(text, caption, /*topmost=*/true);
}

TMainForm::TMainForm(ui::Desktop& desktop)
    : PickerForm(desktop, MainFormSettings(), common::CaptureSource::Screen) {
  Form().OnKeyDown = [this](ui::KeyCode& key, ui::ShiftState shift) { FormKeyDown(key, shift); };
  FormCreate();
}

void TMainForm::FormCreate() {
  StartX = StartY = EndX = EndY = 0;
  CheckFileArgument();
  Form().BringToFront();
  ShowInfo(App(),
           "Press <F7> to grab a region.\r\n"
           "Press <F8> to close Zonepick and continue with the script.\r\n"
           "Press <F9> to exit Zonepick and exit the script.\r\n"
           "The grabbed region will be saved to: \r\n" +
               App().ParamStr(1),
           "Information");
  GrabImage->SetHint(App().ParamStr(1));
  RegionSaved = false;
}

void TMainForm::FormKeyDown(ui::KeyCode& key, ui::ShiftState) {
  switch (key) {
    case ui::kKeyF7:
      ShowInfo(App(),
               "Zonepick will hide itself now.\r\n"
               "Please activate the target window within 5 seconds and wait.\r\n"
               "Make sure you click in an unused part of the window to avoid changes in it.",
               "Information");
      HideAndGrab();
      Form().BringToFront();
      ShowInfo(App(), "Now select the region to grab.", "Information");
      break;
    case ui::kKeyF8:
      FinishIfSaved();
      break;
    case ui::kKeyF9:
      Abort();
      break;
    default:
      break;
  }
}

void TMainForm::CompleteSelection() {
  WindowTitle = App().InputBox("Edit Window Title",
                               TitlePrompt(common::ExtractFileName(ExeName), WindowClass), WindowTitle);
  // The keyword asks the script to take the title of whatever window has the focus then.
  SaveRegion(App().ParamStr(1), WindowTitle == "FOCUS" ? "FOCUS" : IdentityLine());
  ShowInfo(App(),
           "Created file " + App().ParamStr(1) + "\r\n\r\n" +
               "If you are not satisfied with the region you can select another region.\r\n"
               "Press <F8> to close Zonepick and continue with the script.\r\n"
               "Press <F9> to exit Zonepick and exit the script.",
           "Information");
}

void TMainForm::Tell(const std::string& text) { ShowInfo(App(), text, "Information"); }
