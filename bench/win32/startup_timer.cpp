// startup_timer.exe REPETITIONS PROGRAM [ARGUMENTS...]
//
// Starts the program and times it from the start of its process to its first visible top-level
// window, a box or a form, then ends it; REPETITIONS times after one start not counted. Prints
// startup_ms, the median. A tool and its floor, messagebox_floor.exe, are timed alike, so what Wine
// adds to every process start weighs on both.
#include <memory>
#include <string>

#include "bench/win32/figures.h"
#include "ui/win32/handles.h"
#include "ui/win32/windows_api.h"

namespace {

constexpr double kPatienceMs = 60000;

struct Search {
  DWORD process_id;
  bool found = false;
};

BOOL CALLBACK FindShownWindow(HWND window, LPARAM search_address) {
  auto& search = *reinterpret_cast<Search*>(search_address);
  DWORD owner = 0;
  ::GetWindowThreadProcessId(window, &owner);
  search.found = owner == search.process_id && ::IsWindowVisible(window);
  return !search.found;
}

// A program started for one timing, ended when this goes.
class StartedProgram {
 public:
  explicit StartedProgram(std::string command_line) {
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    if (!::CreateProcessA(nullptr, command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &started)) {
      const std::string why =
          "cannot start the program (error " + std::to_string(::GetLastError()) + ")";
      bench::Fail(why.c_str());
    }
    process_.Reset(started.hProcess);
    ::CloseHandle(started.hThread);
    process_id_ = started.dwProcessId;
  }
  ~StartedProgram() {
    ::TerminateProcess(process_.Get(), 0);
    ::WaitForSingleObject(process_.Get(), 10000);
  }
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  // False when the program ended, or showed nothing for a minute.
  bool WaitForShownWindow() const {
    const double begin = bench::Milliseconds();
    while (bench::Milliseconds() - begin < kPatienceMs) {
      Search search{process_id_};
      ::EnumWindows(FindShownWindow, reinterpret_cast<LPARAM>(&search));
      if (search.found) return true;
      if (::WaitForSingleObject(process_.Get(), 1) == WAIT_OBJECT_0) return false;
    }
    return false;
  }

 private:
  win32::KernelHandle process_;
  DWORD process_id_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) bench::Fail("usage: startup_timer.exe REPETITIONS PROGRAM [ARGUMENTS...]");
  const int repetitions = bench::IntArgument(argc, argv, 1, 1, 1);
  const std::string command_line = bench::QuotedCommandLine(argc, argv, 2);
  const auto start = [&] {
    auto program = std::make_unique<StartedProgram>(command_line);
    return std::make_pair(program->WaitForShownWindow(), std::move(program));
  };
  const auto check = [](const auto& started) {
    if (!started.first) bench::Fail("the program showed no window");
  };
  bench::PrintFigure("startup_ms", bench::MedianMilliseconds(repetitions, start, check));
  return 0;
}
