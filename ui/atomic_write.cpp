#include "ui/atomic_write.h"

#include <chrono>
#include <cstdio>
#include <random>

namespace ui {

namespace {

// Enough tries that only a folder full of our own leftovers runs out of them.
constexpr int kTemporaryNameTries = 16;

void WriteAndClose(OutputFile& file, const std::string& bytes) {
  file.Write(bytes);
  file.Close();
}

// The person knows the file by its own name, not by the temporary one's.
[[noreturn]] void ThrowFor(const FileName& name, const InOutError& error) {
  throw InOutError("write", name.Shown, error.Reason(), error.GetCause());
}

// Different in every process and every call, so tools writing beside each other seldom try the
// same name; CreateNew settles the rare case where they do.
std::uint32_t NextToken() {
  static std::minstd_rand generator(static_cast<std::uint32_t>(
      std::random_device{}() ^
      std::uint32_t(std::chrono::steady_clock::now().time_since_epoch().count())));
  return static_cast<std::uint32_t>(generator());
}

// A new temporary file beside the name, or none when the folder takes no new file.
std::unique_ptr<OutputFile> CreateTemporary(FileSystem& files, const std::string& exact,
                                            std::string& temporary) {
  for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
    temporary = TemporaryNameBeside(exact, NextToken());
    try {
      return files.CreateNew(temporary);
    } catch (const InOutError& error) {
      if (error.GetCause() != InOutError::Cause::AlreadyExists) return nullptr;
    }
  }
  return nullptr;
}

}  // namespace

std::string TemporaryNameBeside(const std::string& exact, std::uint32_t token) {
  char name[32];
  std::snprintf(name, sizeof(name), "~zonepick-%08lx.tmp", static_cast<unsigned long>(token));
  const auto separator = exact.find_last_of("\\/:");
  return (separator == std::string::npos ? std::string() : exact.substr(0, separator + 1)) + name;
}

void WriteFileAtomically(FileSystem& files, const FileName& name, const std::string& bytes) {
  if (name.Exact.empty()) throw InOutError("write", name.Shown, "No file name was given");
  std::string target = name.Exact;
  bool in_place = false;
  if (const auto existing = files.Find(name.Exact)) {
    target = existing->FinalName;
    in_place = existing->Names > 1;
  }
  std::string temporary;
  auto file = in_place ? nullptr : CreateTemporary(files, target, temporary);
  if (!file) {
    try {
      WriteAndClose(*files.Create(target), bytes);
    } catch (const InOutError& error) {
      ThrowFor(name, error);
    }
    return;
  }
  try {
    WriteAndClose(*file, bytes);
    files.Replace(temporary, target);
  } catch (const InOutError& error) {
    file.reset();  // an open file cannot be removed
    files.Remove(temporary);
    ThrowFor(name, error);
  }
}

}  // namespace ui
