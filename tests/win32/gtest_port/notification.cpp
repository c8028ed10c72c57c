#include "gtest/internal/custom/gtest-port.h"
#include "ui/win32/windows_api.h"

namespace testing {
namespace internal {

Notification::Notification() : event_(::CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}

Notification::~Notification() { ::CloseHandle(event_); }

void Notification::Notify() { ::SetEvent(event_); }

void Notification::WaitForNotification() { ::WaitForSingleObject(event_, INFINITE); }

}  // namespace internal
}  // namespace testing
