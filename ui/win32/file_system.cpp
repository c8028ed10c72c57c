#include "ui/win32/file_system.h"

#include <algorithm>

#include "ui/win32/handles.h"
#include "ui/win32/long_path.h"
#include "ui/win32/system_error.h"

namespace win32 {
namespace {

ui::InOutError::Cause CauseOf(DWORD error) {
  switch (error) {
    case ERROR_ACCESS_DENIED:
      return ui::InOutError::Cause::AccessDenied;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return ui::InOutError::Cause::AlreadyExists;
    default:
      return ui::InOutError::Cause::Other;
  }
}

// e.g. Cannot create file "C:\x\r.txt": Access is denied
[[noreturn]] void ThrowFileError(DWORD error, const std::string& action, const std::string& name) {
  throw ui::InOutError(action, name, SystemReason(error), CauseOf(error));
}

// Windows refuses to empty or replace a read-only file, but not every system that runs Windows
// programs does; a person who made the file read-only never wants it overwritten.
void RefuseReadOnly(const std::wstring& path, const std::string& action, const std::string& name) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
      !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    ThrowFileError(ERROR_ACCESS_DENIED, action, name);
  }
}

class DiskFile : public ui::OutputFile {
 public:
  DiskFile(FileHandle handle, const std::string& name) : handle_(std::move(handle)), name_(name) {}

  void Write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const DWORD chunk = DWORD(std::min<size_t>(bytes.size(), 1u << 30));
      DWORD written = 0;
      if (!::WriteFile(handle_.Get(), bytes.data(), chunk, &written, nullptr)) {
        ThrowFileError(::GetLastError(), "write", name_);
      }
      // A short write with success is a full disk.
      if (written != chunk) ThrowFileError(ERROR_DISK_FULL, "write", name_);
      bytes.remove_prefix(chunk);
    }
  }

  void Close() override {
    if (!handle_.Valid()) return;
    const bool flushed = ::FlushFileBuffers(handle_.Get()) != FALSE;
    const DWORD flush_error = ::GetLastError();
    const bool closed = ::CloseHandle(handle_.Release()) != FALSE;
    const DWORD close_error = ::GetLastError();
    if (!flushed) ThrowFileError(flush_error, "write", name_);
    if (!closed) ThrowFileError(close_error, "close", name_);
  }

 private:
  FileHandle handle_;
  std::string name_;
};

std::unique_ptr<ui::OutputFile> OpenForWriting(const std::string& name, DWORD disposition) {
  const std::wstring path = ExtendedLengthPath(name);
  if (path.empty()) ThrowFileError(::GetLastError(), "create", name);
  if (disposition == CREATE_ALWAYS) RefuseReadOnly(path, "create", name);
  FileHandle file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, disposition,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) ThrowFileError(::GetLastError(), "create", name);
  return std::make_unique<DiskFile>(std::move(file), name);
}

}  // namespace

std::string FileSystem::Read(const std::string& name, std::size_t max_bytes) {
  const std::wstring path = ExtendedLengthPath(name);
  if (path.empty()) ThrowFileError(::GetLastError(), "read", name);
  // Shared every way: a picker may be putting a new file in its place meanwhile.
  FileHandle file(::CreateFileW(path.c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) ThrowFileError(::GetLastError(), "read", name);
  std::string bytes(max_bytes, '\0');
  std::size_t have = 0;
  while (have < max_bytes) {
    DWORD got = 0;
    const DWORD chunk = DWORD(std::min<std::size_t>(max_bytes - have, 1u << 20));
    if (!::ReadFile(file.Get(), bytes.data() + have, chunk, &got, nullptr)) {
      ThrowFileError(::GetLastError(), "read", name);
    }
    if (got == 0) break;
    have += got;
  }
  bytes.resize(have);
  return bytes;
}

std::unique_ptr<ui::OutputFile> FileSystem::Create(const std::string& name) {
  return OpenForWriting(name, CREATE_ALWAYS);
}

std::unique_ptr<ui::OutputFile> FileSystem::CreateNew(const std::string& name) {
  return OpenForWriting(name, CREATE_NEW);
}

void FileSystem::Replace(const std::string& from, const std::string& to) {
  const std::wstring source = ExtendedLengthPath(from);
  const std::wstring target = source.empty() ? std::wstring() : ExtendedLengthPath(to);
  if (!target.empty()) RefuseReadOnly(target, "replace", to);
  if (target.empty() || !::MoveFileExW(source.c_str(), target.c_str(),
                                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    ThrowFileError(::GetLastError(), "replace", to);
  }
}

void FileSystem::Remove(const std::string& name) noexcept {
  try {
    const std::wstring path = ExtendedLengthPath(name);
    if (!path.empty()) ::DeleteFileW(path.c_str());
  } catch (...) {
    // Removing is tidying up: a failure is of no consequence, an allocation failure included.
  }
}

}  // namespace win32
