#pragma once

#include <map>
#include <set>
#include <string>

#include "ui/files.h"

namespace sim {

// Files in memory. A name's folder is what comes before its last "\"; a name without one lies in
// the current folder, which always exists.
class FileSystem : public ui::FileSystem {
 public:
  std::unique_ptr<ui::OutputFile> Create(const std::string& name) override;
  void Replace(const std::string& from, const std::string& to) override;
  void Remove(const std::string& name) noexcept override;

  std::map<std::string, std::string> files;
  std::set<std::string> folders;
  std::set<std::string> read_only_files;
  // Folders in which no new file may be created, while existing files stay writable.
  std::set<std::string> no_create_folders;
  bool fail_write = false;
  bool fail_close = false;
  bool fail_replace = false;
};

}  // namespace sim
