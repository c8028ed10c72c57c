// Reading and writing files by the names a script gave; a relative name is taken relative to the
// current folder. Implemented by win32::FileSystem (wide calls, so every character and long names
// are used in full) and sim::FileSystem.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ui/types.h"

namespace ui {

// A file's name in the two forms it has: the one the person reads in boxes, in the system's code
// page, where characters outside it come out as look-alikes; and the exact one, in UTF-8, that the
// file system is given, so the file written is always the one the script named.
struct FileName {
  std::string Shown;
  std::string Exact;

  // Text of ASCII characters only, which read the same in both forms.
  FileName operator+(const std::string& ascii) const { return {Shown + ascii, Exact + ascii}; }
};

// A failed file operation: 'Cannot <action> file "<name>": <the system's reason>'.
class InOutError : public Error {
 public:
  enum class Cause { Other, AccessDenied, AlreadyExists };

  InOutError(const std::string& action, const std::string& name, const std::string& reason,
             Cause cause = Cause::Other)
      : Error("Cannot " + action + " file \"" + name + "\": " + reason),
        reason_(reason),
        cause_(cause) {}
  const std::string& Reason() const { return reason_; }
  Cause GetCause() const { return cause_; }

 private:
  std::string reason_;
  Cause cause_;
};

class OutputFile {
 public:
  virtual ~OutputFile() = default;  // closes quietly when Close was not called
  virtual void Write(std::string_view bytes) = 0;
  // Flushes and closes; a failure here means the content may not have reached the disk.
  virtual void Close() = 0;
};

// What writing over an existing file must know of it.
struct ExistingFile {
  // The file's own name, with the symbolic links on the way followed as the system resolves them.
  std::string FinalName;
  // How many names the file has: more than one when other names are hard links to it.
  std::uint32_t Names = 1;
};

// Names here are exact names (FileName::Exact); errors name the file by the name given.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // The file's bytes, at most max_bytes of them from its start; throws InOutError ("read") when it
  // cannot be opened or read.
  virtual std::string Read(const std::string& name, std::size_t max_bytes) = 0;
  // The file a name leads to, or nothing when there is none (or the system cannot open it to say).
  virtual std::optional<ExistingFile> Find(const std::string& name) = 0;
  // Creates the file, or empties it where it is when it exists, so it keeps what was set on it
  // (attributes, security, creation time) and every name it has; a read-only file is refused
  // (access denied).
  virtual std::unique_ptr<OutputFile> Create(const std::string& name) = 0;
  // Creates a file that does not exist yet; an existing one is refused (Cause::AlreadyExists) and
  // left as it is.
  virtual std::unique_ptr<OutputFile> CreateNew(const std::string& name) = 0;
  // Puts from in place of to in one step, replacing to when it exists; the new content keeps the
  // attributes, the security and the creation time set on to. A read-only to is refused (access
  // denied). A link named to is replaced, not written through.
  virtual void Replace(const std::string& from, const std::string& to) = 0;
  virtual void Remove(const std::string& name) noexcept = 0;
  // Whether both names lead to one existing file, as the file system says, whatever their spelling
  // (the case of their letters, a short name, ".." parts, a symbolic or a hard link); a name that
  // leads to no file is no other file's name.
  virtual bool SameFile(const std::string& name, const std::string& other) = 0;
  // The name a file opened or made by this name has, as the system normalises names (Windows
  // drops the trailing dots and spaces of the last part): the name to choose a file's format by.
  virtual std::string NameOnDisk(const std::string& name) = 0;
};

}  // namespace ui
