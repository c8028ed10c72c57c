// Replacing a file in one step: what a failure at each step leaves behind.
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
  void Write(const std::string& name = kName) { ui::WriteFileAtomically(files, name, "new bytes"); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files.files) names.push_back(name);
    return names;
  }

  static inline const std::string kName = "C:\\out\\region.txt";
  sim::FileSystem files;
};

TEST_F(WriteFileAtomicallyTest, ReplacesThePreviousFileAndLeavesNothingElse) {
  Write();
  EXPECT_EQ(files.files[kName], "new bytes");
  EXPECT_THAT(Names(), ElementsAre(kName));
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
    try {
      Write();
      ADD_FAILURE() << c.what << " failed silently";
    } catch (const ui::InOutError& error) {
      // Named by the file the person knows, never by the temporary one.
      EXPECT_THAT(error.what(), ::testing::StartsWith("Cannot write file \"" + kName + "\": "))
          << c.what;
      EXPECT_THAT(error.what(), HasSubstr(c.reason)) << c.what;
    }
    EXPECT_EQ(files.files[kName], "previous") << c.what;
    EXPECT_THAT(Names(), ElementsAre(kName)) << c.what;
  }
}

TEST_F(WriteFileAtomicallyTest, AMissingFolderIsReportedAndCreatesNothing) {
  try {
    Write("C:\\nowhere\\r.txt");
    FAIL() << "no error";
  } catch (const ui::InOutError& error) {
    EXPECT_THAT(error.what(), HasSubstr("C:\\nowhere\\r.txt"));
    EXPECT_THAT(error.what(), HasSubstr("cannot find the path"));
  }
  EXPECT_THAT(Names(), ElementsAre(kName));
}

TEST_F(WriteFileAtomicallyTest, AFolderWithoutCreateRightsGetsTheFileWrittenInPlace) {
  files.no_create_folders.insert("C:\\out");
  Write();
  EXPECT_EQ(files.files[kName], "new bytes");
  EXPECT_THAT(Names(), ElementsAre(kName));

  // With no file to write in place either, the refusal stands.
  EXPECT_THROW(Write("C:\\out\\new.txt"), ui::InOutError);
  EXPECT_THAT(Names(), ElementsAre(kName));
}

TEST_F(WriteFileAtomicallyTest, AReadOnlyTargetIsReportedAndKept) {
  files.read_only_files.insert(kName);
  files.no_create_folders.insert("C:\\out");
  EXPECT_THROW(Write(), ui::InOutError);
  EXPECT_EQ(files.files[kName], "previous");
}

}  // namespace
