// A thread for a test's other side (a dialog's user, a window's owner), joined when it goes.
#pragma once

#include <functional>

#include "ui/win32/handles.h"

namespace test {

class TestThread {
 public:
  explicit TestThread(std::function<void()> body) : body_(std::move(body)) {
    thread_.Reset(::CreateThread(nullptr, 0, &TestThread::Run, this, 0, nullptr));
  }
  ~TestThread() { ::WaitForSingleObject(thread_.Get(), INFINITE); }
  TestThread(const TestThread&) = delete;
  TestThread& operator=(const TestThread&) = delete;

 private:
  static DWORD WINAPI Run(void* self) {
    static_cast<TestThread*>(self)->body_();
    return 0;
  }

  std::function<void()> body_;
  win32::KernelHandle thread_;
};

// Polls for a top-level window of this class and caption for up to ten seconds.
inline HWND WaitForWindow(const char* class_name, const char* caption) {
  for (int attempt = 0; attempt < 500; ++attempt) {
    if (const HWND window = ::FindWindowA(class_name, caption)) return window;
    ::Sleep(20);
  }
  return nullptr;
}

}  // namespace test
