// Files by their ANSI names through the wide calls: writing, replacing, long names and the errors.
#include "ui/win32/file_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/win32/handles.h"
#include "ui/win32/long_path.h"
#include "ui/win32/system_error.h"

namespace {

bool Exists(const std::string& name) {
  return ::GetFileAttributesW(win32::ExtendedLengthPath(name).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string ReadAll(const std::string& name) {
  win32::FileHandle file(::CreateFileW(win32::ExtendedLengthPath(name).c_str(), GENERIC_READ,
                                       FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  if (!file.Valid()) return "<cannot open>";
  std::string bytes(4096, '\0');
  DWORD read = 0;
  ::ReadFile(file.Get(), bytes.data(), DWORD(bytes.size()), &read, nullptr);
  bytes.resize(read);
  return bytes;
}

struct FindTraits {
  using Handle = HANDLE;
  static HANDLE Invalid() noexcept { return INVALID_HANDLE_VALUE; }
  static void Close(HANDLE search) noexcept { ::FindClose(search); }
};

// The files and folders directly in a folder.
std::vector<WIN32_FIND_DATAW> Entries(const std::wstring& folder) {
  std::vector<WIN32_FIND_DATAW> entries;
  WIN32_FIND_DATAW found;
  const win32::UniqueHandle<FindTraits> search(::FindFirstFileW((folder + L"\\*").c_str(), &found));
  if (!search.Valid()) return entries;
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") entries.push_back(found);
  } while (::FindNextFileW(search.Get(), &found));
  return entries;
}

// Deletes a folder and all below it, long names included.
void RemoveTree(const std::wstring& folder) {
  for (const WIN32_FIND_DATAW& entry : Entries(folder)) {
    const std::wstring path = folder + L"\\" + entry.cFileName;
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      RemoveTree(path);
    } else {
      ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      ::DeleteFileW(path.c_str());
    }
  }
  ::RemoveDirectoryW(folder.c_str());
}

class FileSystemTest : public ::testing::Test {
 protected:
  FileSystemTest() {
    std::string temp(MAX_PATH + 1, '\0');
    temp.resize(::GetTempPathA(DWORD(temp.size()), temp.data()));
    folder_ = temp + "zonepick-win32-tests-" + std::to_string(::GetCurrentProcessId());
    ::CreateDirectoryA(folder_.c_str(), nullptr);
  }
  ~FileSystemTest() override { RemoveTree(win32::ExtendedLengthPath(folder_)); }

  std::string Path(const std::string& name) const { return folder_ + "\\" + name; }
  void WriteFile(const std::string& name, const std::string& bytes) {
    auto file = files_.Create(name);
    file->Write(bytes);
    file->Close();
  }

  std::string folder_;
  win32::FileSystem files_;
};

TEST_F(FileSystemTest, CreateWritesAndEmptiesAnExistingFile) {
  const std::string name = Path("region.txt");
  auto file = files_.Create(name);
  file->Write("first ");
  file->Write(std::string("line\0two", 8));
  file->Close();
  EXPECT_EQ(ReadAll(name), std::string("first line\0two", 14));

  WriteFile(name, "x");
  EXPECT_EQ(ReadAll(name), "x");
}

TEST_F(FileSystemTest, RelativeNameIsTakenFromTheCurrentFolder) {
  std::string previous(MAX_PATH, '\0');
  previous.resize(::GetCurrentDirectoryA(DWORD(previous.size()), previous.data()));
  ASSERT_TRUE(::SetCurrentDirectoryA(folder_.c_str()));
  WriteFile("relative.txt", "here");
  ::SetCurrentDirectoryA(previous.c_str());
  EXPECT_EQ(ReadAll(Path("relative.txt")), "here");
}

TEST_F(FileSystemTest, NameLongerThan260CharactersIsUsedInFull) {
  std::string folder = folder_;
  for (int level = 0; level < 6; ++level) {
    folder += "\\" + std::string(50, char('a' + level));
    ASSERT_TRUE(::CreateDirectoryW(win32::ExtendedLengthPath(folder).c_str(), nullptr));
  }
  const std::string name = folder + "\\region-with-a-long-name.txt";
  ASSERT_GT(name.size(), 300u);
  WriteFile(name, "deep");
  EXPECT_EQ(ReadAll(name), "deep");
  WriteFile(name + ".tmp", "deeper");
  files_.Replace(name + ".tmp", name);
  EXPECT_EQ(ReadAll(name), "deeper");
}

TEST_F(FileSystemTest, ReplacePutsTheNewFileInPlace) {
  WriteFile(Path("region.txt"), "old");
  WriteFile(Path("region.tmp"), "new");
  files_.Replace(Path("region.tmp"), Path("region.txt"));
  EXPECT_EQ(ReadAll(Path("region.txt")), "new");
  EXPECT_FALSE(Exists(Path("region.tmp")));

  WriteFile(Path("other.tmp"), "fresh");
  files_.Replace(Path("other.tmp"), Path("absent.txt"));
  EXPECT_EQ(ReadAll(Path("absent.txt")), "fresh");
}

TEST_F(FileSystemTest, RemoveDeletesAndIgnoresWhatIsNotThere) {
  WriteFile(Path("gone.txt"), "bye");
  files_.Remove(Path("gone.txt"));
  EXPECT_FALSE(Exists(Path("gone.txt")));
  files_.Remove(Path("gone.txt"));
  files_.Remove(Path("no-such-folder\\gone.txt"));
}

TEST_F(FileSystemTest, FailuresNameTheFileAndTheSystemsReason) {
  const std::string missing = Path("no-such-folder\\r.txt");
  ::CreateDirectoryA(Path("a-folder").c_str(), nullptr);
  struct Case {
    std::function<void()> action;
    std::string message;
    bool access_denied;
  };
  const Case cases[] = {
      {[&] { files_.Create(missing); },
       "Cannot create file \"" + missing + "\": " + win32::SystemReason(ERROR_PATH_NOT_FOUND),
       false},
      {[&] { files_.Create(Path("a-folder")); },
       "Cannot create file \"" + Path("a-folder") +
           "\": " + win32::SystemReason(ERROR_ACCESS_DENIED),
       true},
      {[&] { files_.Replace(Path("absent.tmp"), Path("r.txt")); },
       "Cannot replace file \"" + Path("r.txt") +
           "\": " + win32::SystemReason(ERROR_FILE_NOT_FOUND),
       false},
  };
  for (const Case& c : cases) {
    try {
      c.action();
      ADD_FAILURE() << "no error for: " << c.message;
    } catch (const ui::InOutError& error) {
      EXPECT_EQ(error.what(), c.message);
      EXPECT_EQ(error.AccessDenied(), c.access_denied) << c.message;
    }
  }
}

TEST(SystemReasonTest, IsTheSystemsTextWithoutLineBreakOrFullStop) {
  const std::string reason = win32::SystemReason(ERROR_ACCESS_DENIED);
  ASSERT_FALSE(reason.empty());
  EXPECT_NE(reason.back(), '.');
  EXPECT_EQ(reason.find_first_of("\r\n"), std::string::npos);
  EXPECT_NE(reason.find("ccess"), std::string::npos) << reason;
}

}  // namespace
