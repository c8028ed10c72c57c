#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ui/files.h"

namespace sim {

// Files in memory, by the rules of the real one: a name's folder is what comes before its last
// "\", and a name without one lies in the current folder, which always exists; no part of a name
// may be longer than 255 characters; a read-only file is neither emptied nor replaced.
class FileSystem : public ui::FileSystem {
 public:
  std::string Read(const std::string& name, std::size_t max_bytes) override;
  std::unique_ptr<ui::OutputFile> Create(const std::string& name) override;
  std::unique_ptr<ui::OutputFile> CreateNew(const std::string& name) override;
  void Replace(const std::string& from, const std::string& to) override;
  void Remove(const std::string& name) noexcept override;

  std::map<std::string, std::string> files;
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
};

}  // namespace sim
