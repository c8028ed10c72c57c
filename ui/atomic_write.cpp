#include "ui/atomic_write.h"

namespace ui {

namespace {

void WriteAndClose(FileSystem& files, const std::string& name, const std::string& bytes) {
  auto file = files.Create(name);
  file->Write(bytes);
  file->Close();
}

// The person knows the file by its own name, not by the temporary one's.
[[noreturn]] void ThrowFor(const std::string& name, const InOutError& error) {
  throw InOutError("write", name, error.Reason(), error.AccessDenied());
}

}  // namespace

void WriteFileAtomically(FileSystem& files, const std::string& name, const std::string& bytes) {
  const std::string temporary = name + ".zonepick-tmp";
  try {
    WriteAndClose(files, temporary, bytes);
  } catch (const InOutError& error) {
    files.Remove(temporary);
    // A folder that lets us write the file but not create others beside it: write in place.
    if (!error.AccessDenied()) ThrowFor(name, error);
    WriteAndClose(files, name, bytes);
    return;
  }
  try {
    files.Replace(temporary, name);
  } catch (const InOutError& error) {
    files.Remove(temporary);
    ThrowFor(name, error);
  }
}

}  // namespace ui
