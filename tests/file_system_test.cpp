// The simulated file system takes names as Windows does, so the tests of the tools meet the same
// files: which names lead to one file, and the name a file written by a name gets.
#include "ui/sim/file_system.h"

#include <gtest/gtest.h>

#include "ui/atomic_write.h"

namespace {

const std::string kReference = "C:\\out\\reference.png";

struct SimFileSystemTest : ::testing::Test {
  SimFileSystemTest() {
    files.folders.insert("C:\\out");
    files.folders.insert("C:\\out\\sub");
    files.files[kReference] = "picture";
    files.files["C:\\out\\other.png"] = "picture";
    files.files["C:\\out\\hard.png"] = "picture";
    files.hard_links.push_back({kReference, "C:\\out\\hard.png"});
    files.symbolic_links["C:\\out\\link.png"] = kReference;
    files.symbolic_links["C:\\out\\dangling.png"] = "C:\\out\\gone.png";
    files.short_names["C:\\out\\REFERE~1.PNG"] = kReference;
  }
  sim::FileSystem files;
};

TEST_F(SimFileSystemTest, SameFileIsOneFileByEveryNameItHas) {
  const struct {
    std::string other;
    bool same;
  } cases[] = {
      {kReference, true},
      {"C:\\OUT\\Reference.PNG", true},
      {"C:\\out\\sub\\..\\reference.png", true},
      {"C:/out/./reference.png", true},
      {"C:\\out\\reference.png. ", true},
      {"C:\\out\\refere~1.png", true},
      {"C:\\out\\hard.png", true},
      {"C:\\out\\link.png", true},
      {"C:\\out\\other.png", false},
      {"C:\\out\\dangling.png", false},
      {"C:\\out\\absent.png", false},
      {"C:\\out\\sub", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(files.SameFile(kReference, c.other), c.same) << c.other;
    EXPECT_EQ(files.SameFile(c.other, kReference), c.same) << c.other;
  }
  EXPECT_FALSE(files.SameFile("C:\\out\\absent.png", "C:\\out\\absent.png"));
  // Every call by another spelling reaches the file itself.
  EXPECT_EQ(files.Read("C:\\OUT\\REFERE~1.PNG", 100), "picture");
  EXPECT_EQ(files.Find("c:/out/sub/../Reference.png")->FinalName, kReference);
}

TEST_F(SimFileSystemTest, TheNameOnDiskLosesTrailingDotsAndSpacesAndFollowsDotParts) {
  const struct {
    std::string given;
    std::string on_disk;
  } cases[] = {
      {"C:\\out\\a.bmp.", "C:\\out\\a.bmp"},
      {"C:\\out\\b.bmp ", "C:\\out\\b.bmp"},
      {"C:\\out\\c.bmp. . ", "C:\\out\\c.bmp"},
      {"C:\\out\\sub\\..\\d.bmp", "C:\\out\\d.bmp"},
      {"C:/out/./e.bmp", "C:\\out\\e.bmp"},
      {"C:\\..\\f.bmp", "C:\\f.bmp"},
      {"..\\..\\g.bmp.", "..\\..\\g.bmp"},
      {"sub\\..\\..\\h.bmp", "..\\h.bmp"},
      {"\\\\?\\C:\\out\\i.bmp.", "\\\\?\\C:\\out\\i.bmp."},
      {"C:\\out\\j.bmp.png", "C:\\out\\j.bmp.png"},
  };
  for (const auto& c : cases) EXPECT_EQ(files.NameOnDisk(c.given), c.on_disk) << c.given;

  ui::WriteFileAtomically(files, {"C:\\out\\a.bmp.", "C:\\out\\a.bmp."}, "bytes");
  EXPECT_EQ(files.files.count("C:\\out\\a.bmp."), 0u);
  EXPECT_EQ(files.files["C:\\out\\a.bmp"], "bytes");
}

}  // namespace
