// The program entry every tool shares, on the simulated desktop.
#include "ui/program.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/sim/desktop.h"

namespace {

// A tool whose creation handler fails once its form exists, as one whose first box cannot be
// shown does; the form goes with it.
class FailingForm {
 public:
  explicit FailingForm(ui::Desktop& desktop) : form_(desktop.CreateForm(ui::FormSettings{})) {
    desktop.App().SetExitCode(1);
    throw ui::Error("Cannot show a message box");
  }
  ui::Form& Window() { return *form_; }

 private:
  std::unique_ptr<ui::Form> form_;
};

TEST(RunProgram, AnErrorOfTheCreationHandlerIsShownAndTheToolEndsWithItsExitCode) {
  sim::Desktop desktop(std::vector<std::string>{"zonepick.exe"});
  int exit_code = -1;
  // Let through, the error would end the process in the runtime's abort (exit code 3).
  ASSERT_NO_THROW(exit_code = ui::RunProgram<FailingForm>(desktop));
  EXPECT_EQ(exit_code, 1);
  EXPECT_EQ(desktop.Log(), std::vector<std::string>{
                               "error box (OK, Cancel) Zonepick: Cannot show a message box."});
}

}  // namespace
