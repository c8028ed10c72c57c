/*
 * Supplies the texts and the capture source to KeyPickerForm and fills in its two hooks.
 * CompleteSelection saves the region and then reports it through Tell.
 */
#include "zonepick-keys/main_form.h"

TMainForm::TMainForm(ui::Desktop& desktop)
    : KeyPickerForm(desktop, {common::CaptureSource::ClientContext,
                              "Press <F7> to grab a region.\r\n"
                              "Press <F8> to exit zonepick.\r\n"
                              "Press <F9> to cancel.\r\n"
                              "The grabbed region will be saved to: ",
                              "Zonepick will hide itself now.\r\n"
                              "Please activate the target window within 5 seconds and wait.",
                              /*BringsItselfToFront=*/false}) {
  FormCreate();
}

void TMainForm::CompleteSelection() {
  // Saved before the message, so an exception from SaveRegion leaves no false report of a created
  // file.
  SaveRegion(App().ParamFileName(1), IdentityLine());
  Tell("Created file " + App().ParamStr(1) + "\r\n" +
       "Select another region again or press <F8> to close " + App().Title() + ".");
}

void TMainForm::Tell(const std::string& text) { App().ShowMessage(text); }
