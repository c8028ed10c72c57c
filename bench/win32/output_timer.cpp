// output_timer.exe REPETITIONS PROGRAM [ARGUMENTS...]
//
// Starts the console program with its standard output into a pipe and times it from the start of
// its process to the end of the first line it prints; REPETITIONS times after one start not
// counted. Prints output_ms, the median. zonepick-find and its floor, find_floor.exe, are timed
// alike, so what Wine adds to every process start weighs on both. A program that ends without a
// line fails the benchmark.
#include <memory>
#include <string>

#include "bench/win32/figures.h"
#include "ui/win32/handles.h"
#include "ui/win32/windows_api.h"

namespace {

// A program whose standard output we read; waited for when this goes.
class PipedProgram {
 public:
  explicit PipedProgram(std::string command_line) {
    SECURITY_ATTRIBUTES inheritable{sizeof(inheritable), nullptr, TRUE};
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    if (!::CreatePipe(&read, &write, &inheritable, 0)) bench::Fail("cannot make a pipe");
    output_.Reset(read);
    const win32::KernelHandle child_end(write);
    ::SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = write;
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION started{};
    if (!::CreateProcessA(nullptr, command_line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                          &startup, &started)) {
      bench::Fail("cannot start the program");
    }
    process_.Reset(started.hProcess);
    ::CloseHandle(started.hThread);
  }
  ~PipedProgram() {
    if (::WaitForSingleObject(process_.Get(), 10000) != WAIT_OBJECT_0) {
      ::TerminateProcess(process_.Get(), 0);
    }
  }
  PipedProgram(const PipedProgram&) = delete;
  PipedProgram& operator=(const PipedProgram&) = delete;

  // Reads up to the first line feed; false when the output ended before one.
  bool ReadFirstLine() {
    char c = 0;
    DWORD got = 0;
    while (::ReadFile(output_.Get(), &c, 1, &got, nullptr) && got == 1) {
      line_ += c;
      if (c == '\n') return true;
    }
    return false;
  }
  const std::string& Line() const { return line_; }

 private:
  win32::KernelHandle output_;
  win32::KernelHandle process_;
  std::string line_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) bench::Fail("usage: output_timer.exe REPETITIONS PROGRAM [ARGUMENTS...]");
  const int repetitions = bench::IntArgument(argc, argv, 1, 1, 1);
  const std::string command_line = bench::QuotedCommandLine(argc, argv, 2);
  const auto start = [&] {
    auto program = std::make_unique<PipedProgram>(command_line);
    return std::make_pair(program->ReadFirstLine(), std::move(program));
  };
  const auto check = [](const auto& started) {
    if (!started.first)
      bench::Fail(("the program printed no line: " + started.second->Line()).c_str());
  };
  bench::PrintFigure("output_ms", bench::MedianMilliseconds(repetitions, start, check));
  return 0;
}
