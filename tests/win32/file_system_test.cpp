// Files by their exact names through the wide calls: writing, replacing, long names, the errors,
// and the atomic write of a tool's file against the real file system.
#include "ui/win32/file_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

// The security descriptor's text form, for the test alone.
#include "ui/win32/windows_api.h"
// clang-format off
#include <sddl.h>
// clang-format on

#include "tests/win32/file_contents.h"
#include "ui/atomic_write.h"
#include "ui/win32/handles.h"
#include "ui/win32/long_path.h"
#include "ui/win32/system_error.h"
#include "ui/win32/text.h"

namespace {

using test::ReadAll;

bool Exists(const std::string& name) {
  return ::GetFileAttributesW(win32::ExtendedLengthPath(name).c_str()) != INVALID_FILE_ATTRIBUTES;
}

DWORD Attributes(const std::string& name) {
  return ::GetFileAttributesW(win32::ExtendedLengthPath(name).c_str());
}

// Facts read through a handle to the file itself.
BY_HANDLE_FILE_INFORMATION Information(const std::string& name) {
  BY_HANDLE_FILE_INFORMATION information{};
  win32::FileHandle file(::CreateFileW(win32::ExtendedLengthPath(name).c_str(), 0,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, 0, nullptr));
  if (file.Valid()) ::GetFileInformationByHandle(file.Get(), &information);
  return information;
}

// Owner, group and DACL as text, as the system reports them.
std::string Security(const std::string& name) {
  const std::wstring path = win32::ExtendedLengthPath(name);
  const SECURITY_INFORMATION parts =
      OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
  DWORD size = 0;
  ::GetFileSecurityW(path.c_str(), parts, nullptr, 0, &size);
  std::vector<BYTE> descriptor(size);
  if (!size || !::GetFileSecurityW(path.c_str(), parts, descriptor.data(), size, &size)) {
    return "<unreadable>";
  }
  wchar_t* text = nullptr;
  if (!::ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor.data(), SDDL_REVISION_1,
                                                              parts, &text, nullptr)) {
    return "<unreadable>";
  }
  const win32::LocalMemory owned(text);
  return win32::ToUtf8(text);
}

void SetSecurity(const std::string& name, const wchar_t* sddl) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  ASSERT_TRUE(::ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1,
                                                                     &descriptor, nullptr));
  const win32::LocalMemory owned(descriptor);
  ASSERT_TRUE(::SetFileSecurityW(win32::ExtendedLengthPath(name).c_str(), DACL_SECURITY_INFORMATION,
                                 descriptor));
}

FILETIME CreationTime(const std::string& name) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  ::GetFileAttributesExW(win32::ExtendedLengthPath(name).c_str(), GetFileExInfoStandard, &data);
  return data.ftCreationTime;
}

void SetCreationTime(const std::string& name, FILETIME time) {
  win32::FileHandle file(::CreateFileW(win32::ExtendedLengthPath(name).c_str(),
                                       FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0,
                                       nullptr));
  ::SetFileTime(file.Get(), &time, nullptr, nullptr);
}

bool operator==(FILETIME a, FILETIME b) {
  return a.dwLowDateTime == b.dwLowDateTime && a.dwHighDateTime == b.dwHighDateTime;
}

// Runs a Unix program on the Wine side, where Windows programs can start Unix ones, with the unix
// name of a file of ours as its last argument; false when this is no Wine or the program could not
// start. Returns at once: the caller waits for what the program does.
bool RunOnUnix(const std::wstring& program_and_options, const std::wstring& file) {
  using UnixName = char*(CDECL*)(const wchar_t*);
  const FARPROC exported =
      ::GetProcAddress(::GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name");
  // Through void*: a function pointer of one type converts to another only so without a warning.
  const auto unix_name = reinterpret_cast<UnixName>(reinterpret_cast<void*>(exported));
  if (!unix_name) return false;
  char* unix_file = unix_name(file.c_str());
  if (!unix_file) return false;
  std::wstring command = L"Z:\\bin\\" + program_and_options + L" " + win32::FromUtf8(unix_file);
  ::HeapFree(::GetProcessHeap(), 0, unix_file);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
    return false;
  }
  const win32::KernelHandle started(process.hProcess);
  const win32::KernelHandle thread(process.hThread);
  return true;
}

// Whether the name is there (or gone, as asked) within two seconds.
bool ThereWithin(const std::wstring& name, bool there) {
  for (int tries = 0; tries < 100; ++tries) {
    if ((::GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES) == there) return true;
    ::Sleep(20);
  }
  return false;
}

// A symbolic link for one test, removed with it. Windows makes it with the right to (or in
// developer mode). Wine's CreateSymbolicLinkW answers yes and makes nothing, and its DeleteFileW
// deletes the file a link leads to rather than the link, while its files are the Unix files: there
// the Unix ln and rm make and remove it.
class SymbolicLink {
 public:
  // target relative to the link's folder, with "/".
  SymbolicLink(const std::string& link_name, const std::string& target)
      : link_(win32::ExtendedLengthPath(link_name)) {
    if (::CreateSymbolicLinkW(link_.c_str(), win32::FromUtf8(target).c_str(),
                              SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) &&
        ::GetFileAttributesW(link_.c_str()) != INVALID_FILE_ATTRIBUTES) {
      made_ = true;
      return;
    }
    on_unix_ = RunOnUnix(L"ln -s " + win32::FromUtf8(target), link_) && ThereWithin(link_, true);
    made_ = on_unix_;
  }
  ~SymbolicLink() {
    if (!made_) return;
    if (!on_unix_) {
      ::DeleteFileW(link_.c_str());
    } else if (RunOnUnix(L"rm -f", link_)) {
      ThereWithin(link_, false);
    }
  }
  SymbolicLink(const SymbolicLink&) = delete;
  SymbolicLink& operator=(const SymbolicLink&) = delete;

  bool Made() const { return made_; }

 private:
  std::wstring link_;
  bool made_ = false;
  bool on_unix_ = false;
};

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

// Deletes a folder and all below it, long names included. Files first: a symbolic link whose
// target's folder went before it would be left dangling, and could no longer be deleted by name.
void RemoveTree(const std::wstring& folder) {
  for (const bool folders : {false, true}) {
    for (const WIN32_FIND_DATAW& entry : Entries(folder)) {
      const std::wstring path = folder + L"\\" + entry.cFileName;
      const bool is_folder = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
      if (is_folder != folders) continue;
      if (is_folder) {
        RemoveTree(path);
      } else {
        ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        ::DeleteFileW(path.c_str());
      }
    }
  }
  ::RemoveDirectoryW(folder.c_str());
}

class FileSystemTest : public ::testing::Test {
 protected:
  FileSystemTest() {
    std::string temp(MAX_PATH + 1, '\0');
    temp.resize(::GetTempPathA(DWORD(temp.size()), temp.data()));
    // Wine gives a process the same small id run after run: the time keeps folders apart.
    folder_ = temp + "zonepick-win32-tests-" + std::to_string(::GetCurrentProcessId()) + "-" +
              std::to_string(::GetTickCount64());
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

// A file we hold open is shared with no one, so the system refuses to remove it, and does not put
// the removal off until it is closed either: a temporary file must be closed before it is removed.
TEST_F(FileSystemTest, RemoveLeavesAFileThatIsStillOpen) {
  auto file = files_.CreateNew(Path("open.tmp"));
  file->Write("held");
  files_.Remove(Path("open.tmp"));
  EXPECT_TRUE(Exists(Path("open.tmp")));
  file.reset();
  EXPECT_TRUE(Exists(Path("open.tmp"))) << "removed once it was closed";
  files_.Remove(Path("open.tmp"));
  EXPECT_FALSE(Exists(Path("open.tmp")));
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

  // Held open without sharing by another program: refused, and the folder as it was.
  WriteFile(Path("held.txt"), "held");
  {
    const win32::FileHandle held(::CreateFileW(win32::ExtendedLengthPath(Path("held.txt")).c_str(),
                                               GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0,
                                               nullptr));
    ASSERT_TRUE(held.Valid());
    const std::vector<std::string> with_held = Names();
    EXPECT_EQ(WriteAtomically(Path("held.txt"), "new"),
              "Cannot write file \"" + Path("held.txt") +
                  "\": " + win32::SystemReason(ERROR_SHARING_VIOLATION));
    EXPECT_EQ(Names(), with_held);
  }
  EXPECT_EQ(ReadAll(Path("held.txt")), "held");
}

// The new content takes the place of a file a script prepared: what was set on that file stays.
// The archive attribute is always set, as on any changed file, so a backup sees the change.
TEST_F(FileSystemTest, AtomicWriteKeepsTheAttributesAndTheSecuritySetOnTheFile) {
  const std::string name = Path("region.txt");
  for (const DWORD set :
       {DWORD(FILE_ATTRIBUTE_NORMAL), DWORD(FILE_ATTRIBUTE_HIDDEN), DWORD(FILE_ATTRIBUTE_SYSTEM),
        DWORD(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)}) {
    WriteFile(name, "old");
    ASSERT_TRUE(::SetFileAttributesW(win32::ExtendedLengthPath(name).c_str(), set));
    // Everyone may change it, which a new file would not allow.
    SetSecurity(name, L"D:P(A;;FA;;;WD)(A;;FA;;;SY)");
    const std::string security = Security(name);
    ASSERT_EQ(WriteAtomically(name, "new"), "") << set;
    EXPECT_EQ(ReadAll(name), "new") << set;
    const DWORD kept = set == FILE_ATTRIBUTE_NORMAL ? 0 : set;
    EXPECT_EQ(Attributes(name), kept | FILE_ATTRIBUTE_ARCHIVE) << set;
    EXPECT_EQ(Security(name), security) << set;
    EXPECT_THAT(Names(), ::testing::ElementsAre("region.txt")) << set;
    ::SetFileAttributesW(win32::ExtendedLengthPath(name).c_str(), FILE_ATTRIBUTE_NORMAL);
    files_.Remove(name);
  }
}

TEST_F(FileSystemTest, AtomicWriteKeepsTheCreationTime) {
  const std::string name = Path("region.txt");
  WriteFile(name, "old");
  const FILETIME long_ago{0xC89DC000, 0x01C07385};  // 1 January 2001, 00:00 UTC
  SetCreationTime(name, long_ago);
  if (!(CreationTime(name) == long_ago)) {
    GTEST_SKIP() << "this file system keeps no creation time that is set (Wine on Linux)";
  }
  ASSERT_EQ(WriteAtomically(name, "new"), "");
  EXPECT_EQ(ReadAll(name), "new");
  EXPECT_TRUE(CreationTime(name) == long_ago);
}

// Written in place and emptied where it is, a file keeps its attributes: the way a file is written
// where no temporary file can be made beside it.
TEST_F(FileSystemTest, CreateKeepsTheAttributesOfAnExistingFile) {
  const std::string name = Path("region.txt");
  WriteFile(name, "a longer old content");
  ASSERT_TRUE(::SetFileAttributesW(win32::ExtendedLengthPath(name).c_str(),
                                   FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
  WriteFile(name, "new");
  EXPECT_EQ(ReadAll(name), "new");
  EXPECT_EQ(Attributes(name) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM),
            DWORD(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
}

// A file with a second name (a hard link) is written in place: both names show the new content
// and stay one file.
TEST_F(FileSystemTest, AtomicWriteOfAHardLinkedFileKeepsItsNamesTogether) {
  const std::string name = Path("region.txt");
  const std::string other = Path("other-name.txt");
  WriteFile(name, "old");
  ASSERT_TRUE(::CreateHardLinkW(win32::ExtendedLengthPath(other).c_str(),
                                win32::ExtendedLengthPath(name).c_str(), nullptr));
  ASSERT_EQ(Information(name).nNumberOfLinks, 2u);
  ASSERT_EQ(WriteAtomically(name, "new"), "");
  EXPECT_EQ(ReadAll(name), "new");
  EXPECT_EQ(ReadAll(other), "new");
  EXPECT_EQ(Information(name).nNumberOfLinks, 2u);
  EXPECT_THAT(Names(), ::testing::UnorderedElementsAre("region.txt", "other-name.txt"));
}

// A symbolic link named as the file is written through: the file it leads to gets the new content,
// replaced in its own folder, and the link stays a link.
TEST_F(FileSystemTest, AtomicWriteThroughASymbolicLinkReplacesTheFileItLeadsTo) {
  ASSERT_TRUE(::CreateDirectoryA(Path("data").c_str(), nullptr));
  const std::string real = Path("data\\real.txt");
  const std::string link = Path("region.txt");
  WriteFile(real, "old");
  const SymbolicLink made(link, "data/real.txt");
  if (!made.Made()) {
    GTEST_SKIP() << "no symbolic link can be made here (Windows without the right to)";
  }
  const auto real_file = Information(real);
  ASSERT_EQ(ReadAll(link), "old");
  ASSERT_EQ(WriteAtomically(link, "new"), "");
  EXPECT_EQ(ReadAll(real), "new");
  EXPECT_EQ(ReadAll(link), "new");
  // Still a link: the link's name leads to the very file the real name does.
  const auto through_link = Information(link);
  const auto now_real = Information(real);
  EXPECT_EQ(through_link.nFileIndexLow, now_real.nFileIndexLow);
  EXPECT_EQ(through_link.nFileIndexHigh, now_real.nFileIndexHigh);
  EXPECT_FALSE(real_file.nFileIndexLow == now_real.nFileIndexLow &&
               real_file.nFileIndexHigh == now_real.nFileIndexHigh)
      << "the file behind the link was replaced, not written in place";
  EXPECT_THAT(Names(), ::testing::UnorderedElementsAre("region.txt", "data"));
  std::vector<std::string> in_data;
  for (const auto& entry : Entries(win32::ExtendedLengthPath(Path("data")))) {
    in_data.push_back(win32::ToUtf8(entry.cFileName));
  }
  EXPECT_THAT(in_data, ::testing::ElementsAre("real.txt"));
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
  // Larger than the reads it takes, and than some limits.
  std::string large(3 * 1024 * 1024 + 7, '\0');
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = char(i * 7 + i / 1000);
  WriteFile(Path("large.bmp"), large);
  for (const std::size_t limit : {large.size() + 1, large.size(), large.size() - 1,
                                  std::size_t(2500000), std::size_t(1 << 20)}) {
    EXPECT_EQ(files_.Read(Path("large.bmp"), limit), large.substr(0, limit)) << limit;
  }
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

// The spellings a script may give one file by, and files it may take for it.
TEST_F(FileSystemTest, SameFileIsTheFileSystemsAnswerNotTheSpellings) {
  const std::string name = Path("reference.png");
  WriteFile(name, "picture");
  WriteFile(Path("other.png"), "picture");
  ASSERT_TRUE(::CreateDirectoryA(Path("sub").c_str(), nullptr));
  ASSERT_TRUE(::CreateHardLinkW(win32::ExtendedLengthPath(Path("hard.png")).c_str(),
                                win32::ExtendedLengthPath(name).c_str(), nullptr));
  const SymbolicLink link(Path("link.png"), "reference.png");
  std::wstring short_name(MAX_PATH, L'\0');
  short_name.resize(::GetShortPathNameW(win32::FromUtf8(name).c_str(), short_name.data(),
                                        DWORD(short_name.size())));
  const struct {
    std::string other;
    bool same;
  } cases[] = {
      {name, true},
      {Path("REFERENCE.PNG"), true},
      {Path("sub\\..\\reference.png"), true},
      {Path("sub/../reference.png"), true},
      {Path("reference.png. "), true},
      {win32::ToUtf8(short_name), true},
      {Path("hard.png"), true},
      {Path("link.png"), link.Made()},
      {Path("other.png"), false},
      {Path("absent.png"), false},
      {Path("sub"), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(files_.SameFile(name, c.other), c.same) << c.other;
    EXPECT_EQ(files_.SameFile(c.other, name), c.same) << c.other;
  }
  // A name that leads to no file is not even the same file as itself.
  EXPECT_FALSE(files_.SameFile(Path("absent.png"), Path("absent.png")));
}

// Windows drops the trailing dots and spaces of a name's last part: the file written by such a
// name is the one NameOnDisk says, which is what a format must be chosen by.
TEST_F(FileSystemTest, NameOnDiskIsTheNameTheWrittenFileGets) {
  const struct {
    std::string given;
    std::string written;  // empty: whatever this system does with the long form
  } cases[] = {
      {Path("a.bmp."), "a.bmp"},        {Path("b.bmp "), "b.bmp"},
      {Path("c.bmp. . "), "c.bmp"},     {Path("sub\\..\\d.bmp"), "d.bmp"},
      {"\\\\?\\" + Path("e.bmp."), ""},
  };
  ASSERT_TRUE(::CreateDirectoryA(Path("sub").c_str(), nullptr));
  for (const auto& c : cases) {
    ASSERT_EQ(WriteAtomically(c.given, "picture"), "") << c.given;
    const std::string on_disk = files_.NameOnDisk(c.given);
    std::vector<std::string> written = Names();
    written.erase(std::remove(written.begin(), written.end(), "sub"), written.end());
    ASSERT_EQ(written.size(), 1u) << c.given;
    EXPECT_EQ(on_disk.substr(on_disk.find_last_of('\\') + 1), written[0]) << c.given;
    if (!c.written.empty()) {
      EXPECT_EQ(written[0], c.written) << c.given;
    }
    files_.Remove(on_disk);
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
