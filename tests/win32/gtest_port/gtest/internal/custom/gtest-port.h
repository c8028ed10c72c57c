// GoogleTest's own hook for ports, used only where the C++ library has no std::mutex (MinGW's
// win32 thread model): the one GoogleTest class built on it, Notification, comes from here instead,
// made with a Windows event. Windows' headers stay out of it: they rename MessageBox.
#pragma once

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing {
namespace internal {

// Lets threads that GoogleTest starts wait until their controller tells them to go.
class Notification {
 public:
  Notification();
  ~Notification();
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;

  void Notify();
  void WaitForNotification();

 private:
  void* event_;
};

}  // namespace internal
}  // namespace testing
