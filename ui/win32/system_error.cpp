/*
 * Builds error texts from system codes: ThrowSystemError puts the caller's words before what
 * SystemReason looks up and throws both as one ui::Error.
 */
#include "ui/win32/system_error.h"

#include "ui/types.h"

namespace win32 {

std::string SystemReason(DWORD code) {
  char* buffer = nullptr;
  const DWORD length = ::FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
  std::string reason = length ? std::string(buffer, length) : std::string();
  ::LocalFree(buffer);
  while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n' ||
                             reason.back() == ' ' || reason.back() == '.')) {
    reason.pop_back();
  }
  // A code the system has no text for still gets a reason, its decimal number, so the error never
  // ends in a bare colon.
  return reason.empty() ? "System error " + std::to_string(code) : reason;
}

void ThrowSystemError(DWORD code, const std::string& what) {
  throw ui::Error(what + ": " + SystemReason(code));
}

}  // namespace win32
