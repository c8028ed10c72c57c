#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ui/files.h"

namespace sim {

// Files in memory, by the rules of the real one: a name's folder is what comes before its last
// "\", and a name without one lies in the current folder, which always exists; no part of a name
// may be longer than 255 characters; a read-only file is neither emptied nor replaced. Opening a
// symbolic link opens the file it leads to, while a replace replaces the link itself; a file with
// several names (hard links) shows what is written through any of them, and a replace of one name
// cuts it off from the others. Names are taken as Windows takes them: "/" is "\", "." and ".."
// parts are followed, the last part loses its trailing dots and spaces (unless the name starts
// with \\?\, which the system takes as it is), and a name finds a file whatever the case of its
// letters. A test gives one file several names by hard links, symbolic links or short_names.
// A file is not removed while it is open, as no one shares it.
class FileSystem : public ui::FileSystem {
 public:
  std::string Read(const std::string& name, std::size_t max_bytes) override;
  std::optional<ui::ExistingFile> Find(const std::string& name) override;
  std::unique_ptr<ui::OutputFile> Create(const std::string& name) override;
  std::unique_ptr<ui::OutputFile> CreateNew(const std::string& name) override;
  void Replace(const std::string& from, const std::string& to) override;
  void Remove(const std::string& name) noexcept override;
  bool SameFile(const std::string& name, const std::string& other) override;
  std::string NameOnDisk(const std::string& name) override;

  std::map<std::string, std::string> files;
  // Other names the system gives a file itself (its short 8.3 name, as "C:\PICTUR~1\REF~1.PNG"),
  // each with the file's own name; every call by one acts on the file.
  std::map<std::string, std::string> short_names;
  // A link's name and the name of the file it leads to; the link itself holds no bytes in files.
  std::map<std::string, std::string> symbolic_links;
  // The names of each file that has more than one; every name holds the file's bytes in files.
  std::vector<std::set<std::string>> hard_links;
  std::set<std::string> folders;
  std::set<std::string> read_only_files;
  // Files that exist but may not be read (another user's, or held open without sharing).
  std::set<std::string> unreadable_files;
  // Folders in which no new file may be created, while existing files stay writable.
  std::set<std::string> no_create_folders;
  bool fail_write = false;
  bool fail_close = false;
  bool fail_replace = false;
  // The next this many names asked for with CreateNew hold a leftover file, "stale", already.
  int stale_files_ahead = 0;

 private:
  friend class File;
  // The name as the system takes it, spelt as the file or link it finds is, when there is one.
  std::string Spelt(const std::string& name) const;
  // The file a name leads to: through a short name or a symbolic link.
  std::string Resolve(const std::string& name) const;
  bool FolderExists(const std::string& folder) const;
  std::set<std::string> NamesOf(const std::string& name) const;

  // The files written to now, each with how many times it is open.
  std::map<std::string, int> open_;
};

}  // namespace sim
