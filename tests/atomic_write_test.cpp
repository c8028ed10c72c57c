// Replacing a file in one step: the temporary file's name, and what a failure at each step leaves
// behind.
#include "ui/atomic_write.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ui/sim/file_system.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class WriteFileAtomicallyTest : public ::testing::Test {
 protected:
  WriteFileAtomicallyTest() {
    files.folders.insert("C:\\out");
    files.files[kName] = "previous";
  }
  void Write(const std::string& name = kName) {
    ui::WriteFileAtomically(files, {name, name}, "new bytes");
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files.files) names.push_back(name);
    return names;
  }
  // The error Write throws, or "" when there was none.
  std::string WriteError(const std::string& name = kName) {
    try {
      Write(name);
    } catch (const ui::InOutError& error) {
      return error.what();
    }
    return "";
  }

  static inline const std::string kName = "C:\\out\\region.txt";
  sim::FileSystem files;
};

TEST_F(WriteFileAtomicallyTest, ReplacesThePreviousFileAndLeavesNothingElse) {
  Write();
  EXPECT_EQ(files.files[kName], "new bytes");
  EXPECT_THAT(Names(), ElementsAre(kName));
}

TEST_F(WriteFileAtomicallyTest, TheTemporaryFileLiesBesideTheFileUnderAShortName) {
  EXPECT_EQ(ui::TemporaryNameBeside("C:\\out\\region.txt", 0x2a),
            "C:\\out\\~zonepick-0000002a.tmp");
  EXPECT_EQ(ui::TemporaryNameBeside("region.txt", 0xdeadbeef), "~zonepick-deadbeef.tmp");
  EXPECT_EQ(ui::TemporaryNameBeside("C:region.txt", 1), "C:~zonepick-00000001.tmp");
  EXPECT_EQ(ui::TemporaryNameBeside("out/sub/r", 1), "out/sub/~zonepick-00000001.tmp");

  // So a name as long as a folder allows can be replaced as well as a short one.
  for (const std::size_t length : {240u, 243u, 251u, 255u}) {
    const std::string longest = "C:\\out\\" + std::string(length - 4, 'n') + ".txt";
    EXPECT_EQ(WriteError(longest), "") << length;
    EXPECT_EQ(files.files[longest], "new bytes") << length;
  }
  EXPECT_THAT(WriteError("C:\\out\\" + std::string(256, 'n')), HasSubstr("too long"));
}

TEST_F(WriteFileAtomicallyTest, LeftoverFilesUnderTemporaryNamesAreNeverTouched) {
  files.stale_files_ahead = 3;
  Write();
  EXPECT_EQ(files.files[kName], "new bytes");
  EXPECT_EQ(files.files.size(), 4u);
  for (const auto& [name, bytes] : files.files) {
    if (name != kName) {
      EXPECT_EQ(bytes, "stale") << name;
    }
  }

  // A folder full of them: the file is written in place.
  files.files = {{kName, "previous"}};
  files.stale_files_ahead = 100;
  Write();
  EXPECT_EQ(files.files[kName], "new bytes");
}

TEST_F(WriteFileAtomicallyTest, AFailureKeepsThePreviousFileAndRemovesTheTemporaryOne) {
  struct Case {
    const char* what;
    bool sim::FileSystem::*flag;
    const char* reason;
  } cases[] = {
      {"write", &sim::FileSystem::fail_write, "not enough space"},
      {"close", &sim::FileSystem::fail_close, "I/O device error"},
      {"replace", &sim::FileSystem::fail_replace, "being used by another process"},
  };
  for (const auto& c : cases) {
    files.fail_write = files.fail_close = files.fail_replace = false;
    files.*c.flag = true;
    const std::string error = WriteError();
    // Named by the file the person knows, never by the temporary one.
    EXPECT_THAT(error, ::testing::StartsWith("Cannot write file \"" + kName + "\": ")) << c.what;
    EXPECT_THAT(error, HasSubstr(c.reason)) << c.what;
    EXPECT_EQ(files.files[kName], "previous") << c.what;
    EXPECT_THAT(Names(), ElementsAre(kName)) << c.what;
  }
}

TEST_F(WriteFileAtomicallyTest, AMissingFolderIsReportedAndCreatesNothing) {
  const std::string error = WriteError("C:\\nowhere\\r.txt");
  EXPECT_THAT(error, HasSubstr("C:\\nowhere\\r.txt"));
  EXPECT_THAT(error, HasSubstr("cannot find the path"));
  EXPECT_THAT(Names(), ElementsAre(kName));
}

TEST_F(WriteFileAtomicallyTest, AFolderWithoutCreateRightsGetsTheFileWrittenInPlace) {
  files.no_create_folders.insert("C:\\out");
  Write();
  EXPECT_EQ(files.files[kName], "new bytes");
  EXPECT_THAT(Names(), ElementsAre(kName));

  // With no file to write in place either, the refusal stands.
  EXPECT_THAT(WriteError("C:\\out\\new.txt"), HasSubstr("Access is denied"));
  EXPECT_THAT(Names(), ElementsAre(kName));
}

TEST_F(WriteFileAtomicallyTest, AReadOnlyFileIsRefusedWithAccessDeniedAndKept) {
  files.read_only_files.insert(kName);
  for (const bool may_create : {true, false}) {
    if (!may_create) files.no_create_folders.insert("C:\\out");
    EXPECT_EQ(WriteError(), "Cannot write file \"" + kName + "\": Access is denied") << may_create;
    EXPECT_EQ(files.files[kName], "previous") << may_create;
    EXPECT_THAT(Names(), ElementsAre(kName)) << may_create;
  }
}

// A replace puts a new file under the name: a link named so would become a plain file, and the
// file's other names would keep the old content. So a link is written through to the file it leads
// to, replaced beside it, and a file with other names is written in place.
TEST_F(WriteFileAtomicallyTest, LinksKeepLeadingToTheFileWithTheNewContent) {
  files.folders.insert("C:\\data");
  files.files["C:\\data\\real.txt"] = "previous";
  files.symbolic_links[kName] = "C:\\data\\real.txt";
  files.files.erase(kName);
  Write();
  EXPECT_EQ(files.files["C:\\data\\real.txt"], "new bytes");
  EXPECT_EQ(files.symbolic_links[kName], "C:\\data\\real.txt") << "the link stays a link";
  EXPECT_THAT(Names(), ElementsAre("C:\\data\\real.txt"));

  files.files["C:\\data\\other.txt"] = "new bytes";
  files.hard_links.push_back({"C:\\data\\real.txt", "C:\\data\\other.txt"});
  // A folder full of leftovers would make a replace take another name: in place, none is tried.
  files.stale_files_ahead = 1;
  ui::WriteFileAtomically(files, {kName, kName}, "newest");
  EXPECT_EQ(files.files["C:\\data\\real.txt"], "newest");
  EXPECT_EQ(files.files["C:\\data\\other.txt"], "newest") << "the other name sees it";
  EXPECT_THAT(Names(), ElementsAre("C:\\data\\other.txt", "C:\\data\\real.txt"));

  // A read-only file behind the link is refused as any read-only file.
  files.read_only_files.insert("C:\\data\\real.txt");
  EXPECT_THAT(WriteError(), HasSubstr("Access is denied"));
  EXPECT_EQ(files.files["C:\\data\\real.txt"], "newest");
}

TEST_F(WriteFileAtomicallyTest, AnEmptyNameSaysSo) {
  EXPECT_EQ(WriteError(""), "Cannot write file \"\": No file name was given");
  EXPECT_THAT(Names(), ElementsAre(kName));
}

TEST_F(WriteFileAtomicallyTest, TheExactNameIsWrittenAndTheShownOneReported) {
  const ui::FileName name{"C:\\out\\a\xDF.txt", "C:\\out\\\xCE\xB1\xCE\xB2.txt"};
  ui::WriteFileAtomically(files, name, "new bytes");
  EXPECT_EQ(files.files[name.Exact], "new bytes");
  EXPECT_EQ(files.files.count(name.Shown), 0u);

  files.fail_write = true;
  try {
    ui::WriteFileAtomically(files, name, "newer");
    ADD_FAILURE() << "no error";
  } catch (const ui::InOutError& error) {
    EXPECT_THAT(error.what(), ::testing::StartsWith("Cannot write file \"" + name.Shown + "\""));
  }
}

}  // namespace
