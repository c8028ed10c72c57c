// Reading and writing files through the wide functions from exact UTF-8 names, so every character
// and long names work; errors name the file and the system's reason.
#pragma once

#include "ui/files.h"

namespace win32 {

class FileSystem : public ui::FileSystem {
 public:
  std::string Read(const std::string& name, std::size_t max_bytes) override;
  std::optional<ui::ExistingFile> Find(const std::string& name) override;
  std::unique_ptr<ui::OutputFile> Create(const std::string& name) override;
  std::unique_ptr<ui::OutputFile> CreateNew(const std::string& name) override;
  void Replace(const std::string& from, const std::string& to) override;
  void Remove(const std::string& name) noexcept override;
};

}  // namespace win32
