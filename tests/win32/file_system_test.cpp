// Files by their exact names through the wide calls: writing, replacing, long names, the errors,
// and the atomic write of a tool's file against the real file system.
#include "ui/win32/file_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "ui/atomic_write.h"
#include "ui/win32/handles.h"
#include "ui/win32/long_path.h"
#include "ui/win32/system_error.h"
#include "ui/win32/text.h"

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
  // The names in the folder, as the system spells them.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : Entries(win32::ExtendedLengthPath(folder_))) {
      names.push_back(win32::ToUtf8(entry.cFileName));
    }
    return names;
  }
  // The error WriteFileAtomically throws for the name, or "" when it wrote the file.
  std::string WriteAtomically(const std::string& name, const std::string& bytes) {
    try {
      ui::WriteFileAtomically(files_, {name, name}, bytes);
    } catch (const ui::InOutError& error) {
      return error.what();
    }
    return "";
  }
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
    ui::InOutError::Cause cause;
  };
  const Case cases[] = {
      {[&] { files_.Create(missing); },
       "Cannot create file \"" + missing + "\": " + win32::SystemReason(ERROR_PATH_NOT_FOUND),
       ui::InOutError::Cause::Other},
      {[&] { files_.Create(Path("a-folder")); },
       "Cannot create file \"" + Path("a-folder") +
           "\": " + win32::SystemReason(ERROR_ACCESS_DENIED),
       ui::InOutError::Cause::AccessDenied},
      {[&] { files_.Replace(Path("absent.tmp"), Path("r.txt")); },
       "Cannot replace file \"" + Path("r.txt") +
           "\": " + win32::SystemReason(ERROR_FILE_NOT_FOUND),
       ui::InOutError::Cause::Other},
  };
  for (const Case& c : cases) {
    try {
      c.action();
      ADD_FAILURE() << "no error for: " << c.message;
    } catch (const ui::InOutError& error) {
      EXPECT_EQ(error.what(), c.message);
      EXPECT_EQ(error.GetCause(), c.cause) << c.message;
    }
  }
}

TEST_F(FileSystemTest, CreateNewRefusesAnExistingFileAndLeavesIt) {
  WriteFile(Path("taken.tmp"), "someone else's");
  try {
    files_.CreateNew(Path("taken.tmp"));
    ADD_FAILURE() << "an existing file was taken";
  } catch (const ui::InOutError& error) {
    EXPECT_EQ(error.GetCause(), ui::InOutError::Cause::AlreadyExists) << error.what();
  }
  EXPECT_EQ(ReadAll(Path("taken.tmp")), "someone else's");
  files_.CreateNew(Path("free.tmp"))->Close();
  EXPECT_TRUE(Exists(Path("free.tmp")));
}

TEST_F(FileSystemTest, AReadOnlyFileIsNeitherEmptiedNorReplaced) {
  const std::string name = Path("region.txt");
  WriteFile(name, "kept");
  WriteFile(Path("new.tmp"), "new");
  ASSERT_TRUE(
      ::SetFileAttributesW(win32::ExtendedLengthPath(name).c_str(), FILE_ATTRIBUTE_READONLY));
  for (const std::function<void()>& attempt : std::vector<std::function<void()>>{
           [&] { files_.Create(name); }, [&] { files_.Replace(Path("new.tmp"), name); }}) {
    try {
      attempt();
      ADD_FAILURE() << "the read-only file was overwritten";
    } catch (const ui::InOutError& error) {
      EXPECT_EQ(error.GetCause(), ui::InOutError::Cause::AccessDenied) << error.what();
    }
  }
  EXPECT_EQ(ReadAll(name), "kept");
}

TEST_F(FileSystemTest, AtomicWriteTakesEveryNameTheFolderTakes) {
  for (const std::size_t length : {240u, 243u, 247u, 251u, 255u}) {
    const std::string name = Path(std::string(length - 4, 'n') + ".txt");
    ASSERT_EQ(WriteAtomically(name, "first"), "") << length;
    ASSERT_EQ(WriteAtomically(name, "second"), "") << length;
    EXPECT_EQ(ReadAll(name), "second") << length;
    EXPECT_THAT(Names(), ::testing::ElementsAre(std::string(length - 4, 'n') + ".txt")) << length;
    files_.Remove(name);
  }
}

TEST_F(FileSystemTest, AtomicWriteRefusesWhatItMustNotOverwriteAndLeavesNothingBehind) {
  WriteFile(Path("region.txt"), "kept");
  ::SetFileAttributesW(win32::ExtendedLengthPath(Path("region.txt")).c_str(),
                       FILE_ATTRIBUTE_READONLY);
  ::CreateDirectoryA(Path("a-folder").c_str(), nullptr);
  // A leftover of an earlier run, under a name of the kind the temporary files have.
  const std::string leftover = ui::TemporaryNameBeside(Path("x"), 0x2a);
  WriteFile(leftover, "stale");
  const std::vector<std::string> before = Names();

  EXPECT_EQ(WriteAtomically(Path("region.txt"), "new"),
            "Cannot write file \"" + Path("region.txt") +
                "\": " + win32::SystemReason(ERROR_ACCESS_DENIED));
  EXPECT_THAT(WriteAtomically(Path("a-folder"), "new"),
              ::testing::StartsWith("Cannot write file \"" + Path("a-folder") + "\": "));
  EXPECT_EQ(ReadAll(Path("region.txt")), "kept");
  EXPECT_EQ(ReadAll(leftover), "stale");
  EXPECT_EQ(Names(), before);
}

TEST_F(FileSystemTest, AtomicWriteOfAnEmptyNameSaysWhatIsWrong) {
  const std::string error = WriteAtomically("", "new");
  EXPECT_EQ(error, "Cannot write file \"\": No file name was given");
  // Without that check the system's own answer for an empty name.
  try {
    files_.Create("");
    ADD_FAILURE() << "an empty name was created";
  } catch (const ui::InOutError& error) {
    EXPECT_EQ(error.Reason(), win32::SystemReason(ERROR_INVALID_NAME));
  }
}

TEST_F(FileSystemTest, TheExactNameIsTheFileWrittenWhateverItsCharacters) {
  // "αβ.txt" and "sub／r.txt" (a fullwidth solidus, no folder), in UTF-8.
  for (const std::string& name :
       {std::string("\xCE\xB1\xCE\xB2.txt"), std::string("sub\xEF\xBC\x8Fr.txt")}) {
    ASSERT_EQ(WriteAtomically(Path(name), "exact"), "");
    EXPECT_THAT(Names(), ::testing::ElementsAre(name));
    EXPECT_EQ(ReadAll(Path(name)), "exact");
    files_.Remove(Path(name));
  }
}

// zonepick-find reads the region file by its exact name, at most as much as it asks for, and a file
// it cannot read says why.
TEST_F(FileSystemTest, ReadGivesTheBytesOfTheExactNameUpToTheLimit) {
  const std::string name = Path("\xCE\xB1\xCE\xB2 region.txt");
  WriteFile(name, std::string("six\r\nlines\0and more", 20));
  EXPECT_EQ(files_.Read(name, 4096), std::string("six\r\nlines\0and more", 20));
  EXPECT_EQ(files_.Read(name, 3), "six");
  EXPECT_EQ(files_.Read(name, 0), "");
  ::CreateDirectoryA(Path("a-folder").c_str(), nullptr);
  const struct {
    std::string name;
    DWORD error;
  } cases[] = {{Path("absent.txt"), ERROR_FILE_NOT_FOUND},
               {Path("no-such-folder\\r.txt"), ERROR_PATH_NOT_FOUND},
               {Path("a-folder"), ERROR_ACCESS_DENIED}};
  for (const auto& c : cases) {
    try {
      files_.Read(c.name, 4096);
      ADD_FAILURE() << "read: " << c.name;
    } catch (const ui::InOutError& error) {
      EXPECT_EQ(error.what(),
                "Cannot read file \"" + c.name + "\": " + win32::SystemReason(c.error));
    }
  }
}

// Needs a folder on a volume with less than 64 KiB free, named by ZP_FULL_DISK_FOLDER; the test
// script makes one with a small tmpfs.
TEST_F(FileSystemTest, AtomicWriteOnAFullDiskKeepsThePreviousFile) {
  const char* folder = std::getenv("ZP_FULL_DISK_FOLDER");
  if (!folder || !*folder) GTEST_SKIP() << "ZP_FULL_DISK_FOLDER is not set";
  const std::string name = std::string(folder) + "\\region.txt";
  ASSERT_EQ(WriteAtomically(name, "previous"), "");
  const std::string error = WriteAtomically(name, std::string(1 << 20, 'x'));
  EXPECT_THAT(error, ::testing::StartsWith("Cannot write file \"" + name + "\": "));
  EXPECT_EQ(ReadAll(name), "previous");
  std::vector<std::string> names;
  for (const auto& entry : Entries(win32::ExtendedLengthPath(folder))) {
    names.push_back(win32::ToUtf8(entry.cFileName));
  }
  EXPECT_THAT(names, ::testing::ElementsAre("region.txt"));
  files_.Remove(name);
}

TEST(SystemReasonTest, IsTheSystemsTextWithoutLineBreakOrFullStop) {
  const std::string reason = win32::SystemReason(ERROR_ACCESS_DENIED);
  ASSERT_FALSE(reason.empty());
  EXPECT_NE(reason.back(), '.');
  EXPECT_EQ(reason.find_first_of("\r\n"), std::string::npos);
  EXPECT_NE(reason.find("ccess"), std::string::npos) << reason;
}

}  // namespace
