// The program entry every tool shares: the form class is the only thing that differs.
#pragma once

#include <exception>

#include "ui/desktop.h"

namespace ui {

// Defined by each tool's main.cpp and called by the platform's entry point.
int RunTool(Desktop& desktop);

// TForm's constructor builds the form from its description and runs its creation handler.
template <class TForm>
int RunProgram(Desktop& desktop) {
  Application& app = desktop.App();
  app.Initialize();
  app.SetTitle("Zonepick");
  try {
    TForm main_form(desktop);
    app.Run(main_form.Window());
  } catch (const Abandoned&) {
    // A box of the creation handler ended with the tool (a quit message came): the exit code is
    // what the form had set by then.
  } catch (const std::exception& error) {
    // The creation handler failed (its first box could not be shown): the error box says why, as
    // for any handler, and the tool ends with its exit code so far. Let through, the error would
    // end the process in the runtime's abort, with an exit code no script expects.
    app.HandleException(error);
  }
  return app.ExitCode();
}

}  // namespace ui
