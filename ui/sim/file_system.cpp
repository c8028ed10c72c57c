#include "ui/sim/file_system.h"

namespace sim {

namespace {

constexpr std::size_t kMaxComponent = 255;

std::string FolderOf(const std::string& name) {
  const auto separator = name.find_last_of('\\');
  return separator == std::string::npos ? std::string() : name.substr(0, separator);
}

[[noreturn]] void Fail(const std::string& what, const std::string& name, const std::string& reason,
                       ui::InOutError::Cause cause = ui::InOutError::Cause::Other) {
  throw ui::InOutError(what, name, reason, cause);
}

bool HasOverlongComponent(const std::string& name) {
  std::size_t start = 0;
  for (;;) {
    const auto end = name.find('\\', start);
    if ((end == std::string::npos ? name.size() : end) - start > kMaxComponent) return true;
    if (end == std::string::npos) return false;
    start = end + 1;
  }
}

}  // namespace

class File : public ui::OutputFile {
 public:
  File(FileSystem& files, std::string name) : files_(files), name_(std::move(name)) {}
  void Write(std::string_view bytes) override {
    if (files_.fail_write) Fail("write", name_, "There is not enough space on the disk");
    files_.files[name_].append(bytes);
  }
  void Close() override {
    if (files_.fail_close)
      Fail("close", name_, "The request could not be performed because of an I/O device error");
  }

 private:
  FileSystem& files_;
  std::string name_;
};

std::unique_ptr<ui::OutputFile> FileSystem::Create(const std::string& name) {
  if (HasOverlongComponent(name)) Fail("create", name, "The filename or extension is too long");
  const std::string folder = FolderOf(name);
  if (!folder.empty() && !folders.count(folder))
    Fail("create", name, "The system cannot find the path specified");
  const bool exists = files.count(name) != 0;
  if (read_only_files.count(name) || (!exists && no_create_folders.count(folder)))
    Fail("create", name, "Access is denied", ui::InOutError::Cause::AccessDenied);
  files[name].clear();
  return std::make_unique<File>(*this, name);
}

std::unique_ptr<ui::OutputFile> FileSystem::CreateNew(const std::string& name) {
  if (stale_files_ahead > 0) {
    --stale_files_ahead;
    files[name] = "stale";
  }
  if (files.count(name))
    Fail("create", name, "The file exists", ui::InOutError::Cause::AlreadyExists);
  return Create(name);
}

void FileSystem::Replace(const std::string& from, const std::string& to) {
  if (fail_replace)
    Fail("replace", to,
         "The process cannot access the file because it is being used by another process");
  if (HasOverlongComponent(to)) Fail("replace", to, "The filename or extension is too long");
  if (read_only_files.count(to))
    Fail("replace", to, "Access is denied", ui::InOutError::Cause::AccessDenied);
  files[to] = files.at(from);
  files.erase(from);
}

void FileSystem::Remove(const std::string& name) noexcept { files.erase(name); }

std::string FileSystem::Read(const std::string& name, std::size_t max_bytes) {
  if (unreadable_files.count(name)) Fail("read", name, "Access is denied");
  const auto file = files.find(name);
  if (file == files.end()) Fail("read", name, "The system cannot find the file specified");
  return file->second.substr(0, max_bytes);
}

}  // namespace sim
