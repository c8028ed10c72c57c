#include "ui/win32/file_system.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "ui/win32/handles.h"
#include "ui/win32/long_path.h"
#include "ui/win32/system_error.h"
#include "ui/win32/text.h"

namespace win32 {
namespace {

constexpr std::size_t kReadChunk = std::size_t{1} << 20;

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

// OPEN_ALWAYS, not CREATE_ALWAYS: an existing file is emptied where it is, so it keeps its
// attributes, its security, its creation time and every name it has.
std::unique_ptr<ui::OutputFile> OpenForWriting(const std::string& name, DWORD disposition) {
  const std::wstring path = ExtendedLengthPath(name);
  if (path.empty()) ThrowFileError(::GetLastError(), "create", name);
  if (disposition == OPEN_ALWAYS) RefuseReadOnly(path, "create", name);
  FileHandle file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, disposition,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) ThrowFileError(::GetLastError(), "create", name);
  if (disposition == OPEN_ALWAYS && ::GetLastError() == ERROR_ALREADY_EXISTS &&
      !::SetEndOfFile(file.Get())) {
    ThrowFileError(::GetLastError(), "write", name);
  }
  return std::make_unique<DiskFile>(std::move(file), name);
}

// The file's name with every link on the way followed, as the system resolves it; empty when the
// system cannot say.
std::string FinalName(HANDLE file) {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        ::GetFinalPathNameByHandleW(file, name.data(), DWORD(name.size()), FILE_NAME_NORMALIZED);
    if (length == 0) return {};
    if (length < name.size()) {
      name.resize(length);
      return ToUtf8(name);
    }
    name.resize(length);  // the size asked for, terminating NUL included
  }
}

// The DACL a person set on the file, in a self-relative security descriptor; empty when it cannot
// be read.
std::vector<BYTE> ReadDacl(const std::wstring& path) {
  std::vector<BYTE> descriptor(256);
  for (;;) {
    DWORD needed = 0;
    if (::GetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, descriptor.data(),
                           DWORD(descriptor.size()), &needed)) {
      return descriptor;
    }
    if (::GetLastError() != ERROR_INSUFFICIENT_BUFFER || needed <= descriptor.size()) return {};
    descriptor.resize(needed);
  }
}

// What a person or a script may have set on the file that the new content takes its place of.
struct SetOnFile {
  DWORD attributes = 0;
  FILETIME creation{};
  std::vector<BYTE> dacl;
};

SetOnFile ReadWhatWasSet(const std::wstring& path, const WIN32_FILE_ATTRIBUTE_DATA& data) {
  // The new content is a change a backup must see, whatever the old file's archive flag said.
  constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                          FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_OFFLINE |
                          FILE_ATTRIBUTE_TEMPORARY;
  return {(data.dwFileAttributes & kKept) | FILE_ATTRIBUTE_ARCHIVE, data.ftCreationTime,
          ReadDacl(path)};
}

// On the new content before it takes the old file's place, so that it appears with them in one
// step. Each is kept as far as the system lets us; none is worth failing the write for.
void SetAttributesAndCreationTime(const std::wstring& path, const SetOnFile& set) {
  ::SetFileAttributesW(path.c_str(), set.attributes);
  FileHandle file(::CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.Valid()) ::SetFileTime(file.Get(), &set.creation, nullptr, nullptr);
}

// After the move: set on the new content beforehand, a DACL that grants us no delete could stop
// the move itself.
void SetDacl(const std::wstring& path, const SetOnFile& set) {
  if (set.dacl.empty()) return;
  ::SetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, const_cast<BYTE*>(set.dacl.data()));
}

// Opened as a replace must open it, so that a file another program holds without sharing is
// refused for that reason before anything is moved.
void CheckReplaceable(const std::wstring& path, const std::string& name) {
  FileHandle file(::CreateFileW(path.c_str(), GENERIC_READ | DELETE | SYNCHRONIZE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) ThrowFileError(::GetLastError(), "replace", name);
}

// The file a name leads to, opened for no access: only its facts, whoever holds it open; an
// invalid handle when there is no such file or the system cannot say.
FileHandle OpenForFacts(const std::string& name, BY_HANDLE_FILE_INFORMATION& information) {
  const std::wstring path = ExtendedLengthPath(name);
  if (path.empty()) return FileHandle();
  FileHandle file(::CreateFileW(path.c_str(), 0,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.Valid() && !::GetFileInformationByHandle(file.Get(), &information)) file.Reset();
  return file;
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
  // Room for the file as it is now, not for the most that may be asked: a limit of hundreds of
  // megabytes would otherwise be taken whole for every small file. A file that grows meanwhile
  // gets more room as it is read.
  LARGE_INTEGER size{};
  std::string bytes(::GetFileSizeEx(file.Get(), &size)
                        ? std::size_t(std::min<unsigned long long>(max_bytes, size.QuadPart))
                        : 0,
                    '\0');
  std::size_t have = 0;
  while (have < max_bytes) {
    if (have == bytes.size()) bytes.resize(std::min(max_bytes, have + kReadChunk));
    DWORD got = 0;
    const DWORD chunk = DWORD(std::min<std::size_t>(bytes.size() - have, kReadChunk));
    if (!::ReadFile(file.Get(), bytes.data() + have, chunk, &got, nullptr)) {
      ThrowFileError(::GetLastError(), "read", name);
    }
    if (got == 0) break;
    have += got;
  }
  bytes.resize(have);
  return bytes;
}

std::optional<ui::ExistingFile> FileSystem::Find(const std::string& name) {
  BY_HANDLE_FILE_INFORMATION information{};
  const FileHandle file = OpenForFacts(name, information);
  if (!file.Valid()) return std::nullopt;
  const std::string final_name = FinalName(file.Get());
  return ui::ExistingFile{final_name.empty() ? name : final_name,
                          std::uint32_t(information.nNumberOfLinks)};
}

std::unique_ptr<ui::OutputFile> FileSystem::Create(const std::string& name) {
  return OpenForWriting(name, OPEN_ALWAYS);
}

std::unique_ptr<ui::OutputFile> FileSystem::CreateNew(const std::string& name) {
  return OpenForWriting(name, CREATE_NEW);
}

void FileSystem::Replace(const std::string& from, const std::string& to) {
  const std::wstring source = ExtendedLengthPath(from);
  const std::wstring target = source.empty() ? std::wstring() : ExtendedLengthPath(to);
  if (target.empty()) ThrowFileError(::GetLastError(), "replace", to);
  RefuseReadOnly(target, "replace", to);
  WIN32_FILE_ATTRIBUTE_DATA old{};
  std::optional<SetOnFile> set;
  // Nothing to keep from a file that is not there; a folder refuses the move with its own reason.
  if (::GetFileAttributesExW(target.c_str(), GetFileExInfoStandard, &old) &&
      !(old.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    set = ReadWhatWasSet(target, old);
    SetAttributesAndCreationTime(source, *set);
    CheckReplaceable(target, to);
  }
  // One rename, never ReplaceFileW: Wine's moves the old file away and deletes it before the new
  // one takes its name, and a kill between the two leaves no file at all.
  if (!::MoveFileExW(source.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    ThrowFileError(::GetLastError(), "replace", to);
  }
  if (set) SetDacl(target, *set);
}

bool FileSystem::SameFile(const std::string& name, const std::string& other) {
  BY_HANDLE_FILE_INFORMATION file{};
  BY_HANDLE_FILE_INFORMATION other_file{};
  // One file among all on the machine's volumes: its volume's serial number and its index there.
  return OpenForFacts(name, file).Valid() && OpenForFacts(other, other_file).Valid() &&
         file.dwVolumeSerialNumber == other_file.dwVolumeSerialNumber &&
         file.nFileIndexHigh == other_file.nFileIndexHigh &&
         file.nFileIndexLow == other_file.nFileIndexLow;
}

std::string FileSystem::NameOnDisk(const std::string& name) {
  const std::wstring full = FullPath(name);
  return full.empty() ? name : ToUtf8(full);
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
