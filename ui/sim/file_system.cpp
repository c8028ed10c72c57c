#include "ui/sim/file_system.h"

#include <algorithm>
#include <vector>

namespace sim {

namespace {

constexpr std::size_t kMaxComponent = 255;
constexpr char kNotNormalised[] = "\\\\?\\";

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

char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool SameLetters(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

// The name as Windows' normalisation leaves it: "/" as "\", "." and ".." parts followed, and the
// last part without its trailing dots and spaces.
std::string Normalised(std::string name) {
  if (name.compare(0, 4, kNotNormalised) == 0) return name;
  std::replace(name.begin(), name.end(), '/', '\\');
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const auto end = name.find('\\', start);
    std::string part =
        name.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (part == "..") {
      // Never past the root: a drive ("C:"), the start of a name from the root, or the start of a
      // relative name, which goes on up.
      const bool at_root = parts.empty() || parts.back() == ".." || parts.back().empty() ||
                           parts.back().find(':') != std::string::npos;
      if (!at_root) {
        parts.pop_back();
      } else if (parts.empty() || parts.back() == "..") {
        parts.push_back(part);
      }
    } else if (part != ".") {
      parts.push_back(std::move(part));
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (parts.empty()) return ".";
  std::string& last = parts.back();
  while (!last.empty() && (last.back() == '.' || last.back() == ' ')) last.pop_back();
  std::string normal = parts.front();
  for (std::size_t i = 1; i < parts.size(); ++i) normal += "\\" + parts[i];
  return normal;
}

// The spelling of a name among these, whatever the case of its letters.
const std::string* Spelling(const std::set<std::string>& names, const std::string& name) {
  for (const std::string& each : names) {
    if (SameLetters(each, name)) return &each;
  }
  return nullptr;
}

const std::string* Spelling(const std::map<std::string, std::string>& names,
                            const std::string& name) {
  for (const auto& each : names) {
    if (SameLetters(each.first, name)) return &each.first;
  }
  return nullptr;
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

std::string FileSystem::Spelt(const std::string& name) const {
  const std::string normal = Normalised(name);
  if (const std::string* file = Spelling(files, normal)) return *file;
  if (const std::string* link = Spelling(symbolic_links, normal)) return *link;
  if (const std::string* alias = Spelling(short_names, normal)) return short_names.at(*alias);
  return normal;
}

std::string FileSystem::Resolve(const std::string& name) const {
  const std::string spelt = Spelt(name);
  const auto link = symbolic_links.find(spelt);
  return link == symbolic_links.end() ? spelt : Spelt(link->second);
}

bool FileSystem::FolderExists(const std::string& folder) const {
  return Spelling(folders, folder) != nullptr;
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
  if (!folder.empty() && !FolderExists(folder))
    Fail("create", name, "The system cannot find the path specified");
  const bool exists = files.count(file) != 0;
  if (read_only_files.count(file) || (!exists && Spelling(no_create_folders, folder)))
    Fail("create", name, "Access is denied", ui::InOutError::Cause::AccessDenied);
  for (const std::string& each : NamesOf(file)) files[each].clear();
  return std::make_unique<File>(*this, file);
}

std::unique_ptr<ui::OutputFile> FileSystem::CreateNew(const std::string& name) {
  const std::string file = Resolve(name);
  if (stale_files_ahead > 0) {
    --stale_files_ahead;
    files[file] = "stale";
  }
  if (files.count(file))
    Fail("create", name, "The file exists", ui::InOutError::Cause::AlreadyExists);
  return Create(name);
}

void FileSystem::Replace(const std::string& from, const std::string& to) {
  if (fail_replace)
    Fail("replace", to,
         "The process cannot access the file because it is being used by another process");
  if (HasOverlongComponent(to)) Fail("replace", to, "The filename or extension is too long");
  // A link named so is replaced itself, not the file it leads to.
  const std::string target = Spelt(to);
  if (read_only_files.count(target))
    Fail("replace", to, "Access is denied", ui::InOutError::Cause::AccessDenied);
  // The name now leads to the new file alone: a link named so becomes a plain file, and the
  // file's other names keep the old one.
  symbolic_links.erase(target);
  for (auto& names : hard_links) names.erase(target);
  const std::string source = Resolve(from);
  files[target] = files.at(source);
  files.erase(source);
}

void FileSystem::Remove(const std::string& name) noexcept {
  const std::string file = Spelt(name);
  if (!open_.count(file)) files.erase(file);
}

std::string FileSystem::Read(const std::string& name, std::size_t max_bytes) {
  const std::string file = Resolve(name);
  if (unreadable_files.count(file)) Fail("read", name, "Access is denied");
  const auto found = files.find(file);
  if (found == files.end()) Fail("read", name, "The system cannot find the file specified");
  return found->second.substr(0, max_bytes);
}

// A name that leads to no file is no other file's name, not even its own.
bool FileSystem::SameFile(const std::string& name, const std::string& other) {
  const std::string file = Resolve(name);
  const std::string other_file = Resolve(other);
  return files.count(file) && files.count(other_file) && NamesOf(file).count(other_file);
}

std::string FileSystem::NameOnDisk(const std::string& name) { return Normalised(name); }

}  // namespace sim
