// Writing files by their ANSI names; a relative name is taken relative to the current folder.
// Implemented by win32::FileSystem (wide calls, so long names are used in full) and
// sim::FileSystem.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ui/types.h"

namespace ui {

// A failed file operation: 'Cannot <action> file "<name>": <the system's reason>'.
class InOutError : public Error {
 public:
  InOutError(const std::string& action, const std::string& name, const std::string& reason,
             bool access_denied)
      : Error("Cannot " + action + " file \"" + name + "\": " + reason),
        reason_(reason),
        access_denied_(access_denied) {}
  const std::string& Reason() const { return reason_; }
  bool AccessDenied() const { return access_denied_; }

 private:
  std::string reason_;
  bool access_denied_;
};

class OutputFile {
 public:
  virtual ~OutputFile() = default;  // closes quietly when Close was not called
  virtual void Write(std::string_view bytes) = 0;
  // Flushes and closes; a failure here means the content may not have reached the disk.
  virtual void Close() = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Creates the file, or empties it when it exists.
  virtual std::unique_ptr<OutputFile> Create(const std::string& name) = 0;
  // Puts from in place of to in one step, replacing to when it exists.
  virtual void Replace(const std::string& from, const std::string& to) = 0;
  virtual void Remove(const std::string& name) noexcept = 0;
};

}  // namespace ui
