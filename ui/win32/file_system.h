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
  // By the volume's serial number and the file's index, read through handles that ask for no
  // access, so a file another program holds open is still compared.
  bool SameFile(const std::string& name, const std::string& other) override;
  // The full name GetFullPathNameW makes, the one every other call here hands the system.
  std::string NameOnDisk(const std::string& name) override;
};

}  // namespace win32
