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
  File(FileSystem& files, std::string name) : files_(files), name_(std::move(name)) {
    ++files_.open_[name_];
  }
  ~File() override { Release(); }
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  void Write(std::string_view bytes) override {
    if (files_.fail_write) Fail("write", name_, "There is not enough space on the disk");
    for (const std::string& name : files_.NamesOf(name_)) files_.files[name].append(bytes);
  }
  // Closed even when it fails, as the real file's handle is given back either way.
  void Close() override {
    Release();
    if (files_.fail_close)
      Fail("close", name_, "The request could not be performed because of an I/O device error");
  }

 private:
  void Release() {
    if (!open_) return;
    open_ = false;
    if (--files_.open_[name_] == 0) files_.open_.erase(name_);
  }

  FileSystem& files_;
  std::string name_;
  bool open_ = true;
};

std::string FileSystem::Resolve(const std::string& name) const {
  const auto link = symbolic_links.find(name);
  return link == symbolic_links.end() ? name : link->second;
}

std::set<std::string> FileSystem::NamesOf(const std::string& name) const {
  for (const auto& names : hard_links) {
    if (names.count(name)) return names;
  }
  return {name};
}

std::optional<ui::ExistingFile> FileSystem::Find(const std::string& name) {
  const std::string file = Resolve(name);
  if (!files.count(file)) return std::nullopt;
  return ui::ExistingFile{file, static_cast<std::uint32_t>(NamesOf(file).size())};
}

std::unique_ptr<ui::OutputFile> FileSystem::Create(const std::string& name) {
  if (HasOverlongComponent(name)) Fail("create", name, "The filename or extension is too long");
  const std::string file = Resolve(name);
  const std::string folder = FolderOf(file);
  if (!folder.empty() && !folders.count(folder))
    Fail("create", name, "The system cannot find the path specified");
  const bool exists = files.count(file) != 0;
  if (read_only_files.count(file) || (!exists && no_create_folders.count(folder)))
    Fail("create", name, "Access is denied", ui::InOutError::Cause::AccessDenied);
  for (const std::string& each : NamesOf(file)) files[each].clear();
  return std::make_unique<File>(*this, file);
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
  // The name now leads to the new file alone: a link named so becomes a plain file, and the
  // file's other names keep the old one.
  symbolic_links.erase(to);
  for (auto& names : hard_links) names.erase(to);
  files[to] = files.at(from);
  files.erase(from);
}

void FileSystem::Remove(const std::string& name) noexcept {
  if (!open_.count(name)) files.erase(name);
}

std::string FileSystem::Read(const std::string& name, std::size_t max_bytes) {
  if (unreadable_files.count(name)) Fail("read", name, "Access is denied");
  const auto file = files.find(Resolve(name));
  if (file == files.end()) Fail("read", name, "The system cannot find the file specified");
  return file->second.substr(0, max_bytes);
}

}  // namespace sim
