// The shared pieces on their own: identity line, region file, target identity and capture.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "common/capture.h"
#include "common/file_name.h"
#include "common/identity_line.h"
#include "common/region_file.h"
#include "common/window_match.h"
#include "tests/fixtures.h"
#include "tests/property.h"
#include "ui/sim/desktop.h"

namespace {

TEST(IdentityLine, JoinsFileNameClassAndTitleAsTheyStand) {
  struct Case {
    std::string exe, window_class, title, line;
  } cases[] = {
      {"\\Device\\HarddiskVolume2\\Apps\\notepad.exe", "Notepad", "a.txt - Notepad",
       "notepad.exe|Notepad|a.txt - Notepad"},
      {"C:/x/y.exe", "C", "T", "y.exe|C|T"},
      {"D:app.exe", "C", "T", "app.exe|C|T"},
      {"plain.exe", "C", "", "plain.exe|C|"},
      {"", "", "", "||"},
      {"a.exe", "K|L", "x | y", "a.exe|K|L|x | y"},
      {"a.exe", "C", "FOCUS", "a.exe|C|FOCUS"},
      // A line break inside would add lines to the six-line file.
      {"a.exe", "C\r\n", "one\rtwo\nthree", "a.exe|C  |one two three"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(common::IdentityLine(c.exe, c.window_class, c.title), c.line) << c.exe;
}

TEST(RegionFileText, IsSixCrLfLinesWithWidthAndHeight) {
  EXPECT_EQ(common::RegionFileText("a.exe|C|T", 10, 20, 110, 70),
            "a.exe|C|T\r\n1\r\n10\r\n20\r\n100\r\n50\r\n");
  EXPECT_EQ(common::RegionFileText("FOCUS", -5, -7, 3, 0), "FOCUS\r\n1\r\n-5\r\n-7\r\n8\r\n7\r\n");
  EXPECT_EQ(common::RegionFileText("x", INT32_MIN, 0, INT32_MAX, 1),
            "x\r\n1\r\n-2147483648\r\n0\r\n4294967295\r\n1\r\n");
}

TEST(WriteRegionFile, ReplacesThePreviousFileAndLeavesNothingElse) {
  sim::FileSystem files;
  files.folders.insert("C:\\out");
  files.files["C:\\out\\region.txt"] = "previous";
  common::WriteRegionFile(files, {"C:\\out\\region.txt", "C:\\out\\region.txt"}, "a.exe|C|T", 1, 2,
                          11, 22);
  EXPECT_THAT(files.files, ::testing::ElementsAre(::testing::Pair(
                               "C:\\out\\region.txt", "a.exe|C|T\r\n1\r\n1\r\n2\r\n10\r\n20\r\n")));
}

// Everything that is not six CR LF lines of an identity, 1 and four 32-bit integers is refused,
// with the line where it shows.
TEST(ParseRegionFile, RefusesAnythingElseNamingTheLine) {
  const std::string head = "a.exe|C|T\r\n1\r\n";
  const std::string kTooLong = "the line goes on past byte 4096, and no region file is that long";
  struct Case {
    std::string text;
    int line;
    std::string what;
  } cases[] = {
      {"", 1, "the file is empty"},
      {"a.exe|C|T", 1, "the line does not end with CR LF"},
      {"a.exe|C|T\n1\n", 1, "the line ends with LF alone, not CR LF"},
      {"a.exe|C|T\r1\r", 1, "the line ends with CR alone, not CR LF"},
      {"a.exe|C|T\r\n1\r\n3\r\n", 4, "the file ends after line 3, and a region file has six lines"},
      {"Untitled\r\n1\r\n1\r\n1\r\n1\r\n1\r\n", 1,
       "\"Untitled\" is neither FOCUS nor executable|class|title"},
      {"focus\r\n1\r\n1\r\n1\r\n1\r\n1\r\n", 1,
       "\"focus\" is neither FOCUS nor executable|class|title"},
      {"a.exe|C|T\r\n2\r\n1\r\n1\r\n1\r\n1\r\n", 2, "\"2\" should be 1"},
      {head + "x\r\n1\r\n1\r\n1\r\n", 3, "\"x\" is no whole number (the left)"},
      {head + "1\r\n\r\n1\r\n1\r\n", 4, "\"\" is no whole number (the top)"},
      {head + "1\r\n1\r\n+5\r\n1\r\n", 5, "\"+5\" is no whole number (the width)"},
      {head + "1\r\n1\r\n5\r\n 1\r\n", 6, "\" 1\" is no whole number (the height)"},
      {head + "1\r\n1\r\n5\r\n-\r\n", 6, "\"-\" is no whole number (the height)"},
      {head + "2147483648\r\n1\r\n1\r\n1\r\n", 3,
       "the left \"2147483648\" is beyond the 32-bit range"},
      {head + "1\r\n-99999999999999999999\r\n1\r\n1\r\n", 4,
       "the top \"-99999999999999999999\" is beyond the 32-bit range"},
      {head + "1\r\n1\r\n0\r\n1\r\n", 5, "the width is less than 1"},
      {head + "1\r\n1\r\n1\r\n-1\r\n", 6, "the height is less than 1"},
      {head + "1\r\n1\r\n1\r\n1\r\n\r\n", 7, "the file goes on after line 6"},
      {head + "1\r\n1\r\n1\r\n1", 6, "the line does not end with CR LF"},
      // Longer than any region file: read as far as one can be, and refused where that ends.
      {"a.exe|C|" + std::string(5000, 'T') + "\r\n1\r\n1\r\n1\r\n1\r\n1\r\n", 1, kTooLong},
      {"a.exe|C|" + std::string(4087, 'T') + "\r\n1\r\n1\r\n1\r\n1\r\n1\r\n", 1, kTooLong},
      {head + "1\r\n1\r\n1\r\n" + std::string(5000, '1') + "\r\n", 6, kTooLong},
      {head + "1\r\n1\r\n1\r\n1\r\n" + std::string(5000, '\n'), 7, "the file goes on after line 6"},
  };
  for (const auto& c : cases) {
    try {
      common::ParseRegionFile(c.text);
      ADD_FAILURE() << "read: " << c.text;
    } catch (const common::BadRegionFile& error) {
      EXPECT_EQ(error.Line(), c.line) << c.text;
      EXPECT_STREQ(error.what(), c.what.c_str()) << c.text;
    }
  }
}

TEST(ParseRegionFile, TakesTheExtremesAndFocus) {
  const common::RegionFile region =
      common::ParseRegionFile("FOCUS\r\n1\r\n-2147483648\r\n007\r\n2147483647\r\n1\r\n");
  EXPECT_EQ(region.IdentityLine, "FOCUS");
  EXPECT_EQ(region.Left, INT32_MIN);
  EXPECT_EQ(region.Top, 7);
  EXPECT_EQ(region.Width, INT32_MAX);
  EXPECT_EQ(region.Height, 1);
}

class CaptureTest : public ::testing::Test {
 protected:
  CaptureTest() : desktop({"zonepick.exe", "r.txt"}) {}
  ui::WindowHandle Add(sim::TargetWindow window) {
    return desktop.State().AddWindow(std::move(window));
  }

  sim::Desktop desktop;
  sim::Bitmap bitmap{std::int64_t{1} << 24, nullptr};
};

TEST_F(CaptureTest, IdentityTextsStopAt254Characters) {
  auto window = fixtures::Target(std::string(300, 't'));
  window.ClassName = std::string(300, 'c');
  const auto identity = common::ReadWindowIdentity(desktop.Windows(), Add(window));
  EXPECT_EQ(identity.ExeName, fixtures::kTargetPath);
  EXPECT_EQ(identity.WindowClass, std::string(254, 'c'));
  EXPECT_EQ(identity.WindowTitle, std::string(254, 't'));
}

TEST_F(CaptureTest, AnUnreadableProcessGivesAnEmptyExecutable) {
  auto window = fixtures::Target();
  window.ImagePath = "";
  EXPECT_EQ(common::ReadWindowIdentity(desktop.Windows(), Add(window)).ExeName, "");
  window.ImagePath = "\\Device\\HarddiskVolume2\\" + std::string(300, 'd') + "\\a.exe";
  EXPECT_EQ(common::ReadWindowIdentity(desktop.Windows(), Add(window)).ExeName, "");
}

TEST_F(CaptureTest, AHungWindowCostsTheBoundedWaitAndGivesTheStoredTitle) {
  auto window = fixtures::Target("asked");
  window.StoredTitle = "kept by the system";
  window.Hung = true;
  const auto identity = common::ReadWindowIdentity(desktop.Windows(), Add(window));
  EXPECT_EQ(identity.WindowTitle, "kept by the system");
  EXPECT_EQ(desktop.Now(), common::kTitleTimeoutMs);
}

TEST_F(CaptureTest, TheScreenCopyShowsWhatCoversTheTarget) {
  const auto target = Add(fixtures::Target("t", {100, 50, 140, 80}));
  auto cover = fixtures::Target("cover", {120, 60, 200, 200});
  cover.Paint = [](std::int32_t, std::int32_t) { return ui::clYellow; };
  Add(cover);
  common::CopyClientArea(desktop.Windows(), desktop.Capture(), target,
                         common::CaptureSource::Screen, bitmap);
  ASSERT_EQ(bitmap.Width(), 40);
  ASSERT_EQ(bitmap.Height(), 30);
  EXPECT_EQ(bitmap.Pixel(5, 5), fixtures::TargetPixel(5, 5));
  EXPECT_EQ(bitmap.Pixel(19, 9), fixtures::TargetPixel(19, 9));
  EXPECT_EQ(bitmap.Pixel(20, 10), ui::clYellow);
  EXPECT_EQ(desktop.State().recorded.open_contexts, 0);
}

TEST_F(CaptureTest, TheOwnContextCopyShowsTheTargetsOwnPixels) {
  const auto target = Add(fixtures::Target("t", {100, 50, 140, 80}));
  common::CopyClientArea(desktop.Windows(), desktop.Capture(), target,
                         common::CaptureSource::ClientContext, bitmap);
  ASSERT_EQ(bitmap.Width(), 40);
  EXPECT_EQ(bitmap.Pixel(39, 29), fixtures::TargetPixel(39, 29));
  EXPECT_EQ(desktop.State().recorded.open_contexts, 0);
}

TEST_F(CaptureTest, NoScreenContextRaisesAndLeavesTheBitmapAlone) {
  bitmap.SetWidth(3);
  bitmap.SetHeight(2);
  bitmap.Fill(ui::clRed);
  desktop.State().faults.no_screen_context = true;
  try {
    common::CopyClientArea(desktop.Windows(), desktop.Capture(), Add(fixtures::Target()),
                           common::CaptureSource::Screen, bitmap);
    FAIL() << "no exception";
  } catch (const common::ZPException& error) {
    EXPECT_STREQ(error.what(), "hdcSrc returned nil");
  }
  EXPECT_EQ(bitmap.Width(), 3);
  EXPECT_EQ(bitmap.Pixel(2, 1), ui::clRed);
}

TEST_F(CaptureTest, AFailedOwnContextCopyLeavesBlackAtTheNewSizeNotTheOldPicture) {
  for (bool no_context : {true, false}) {
    bitmap.SetWidth(400);
    bitmap.SetHeight(400);
    bitmap.Fill(ui::clRed);
    desktop.State().faults.no_client_context = no_context;
    desktop.State().faults.copy_fails = !no_context;
    common::CopyClientArea(desktop.Windows(), desktop.Capture(),
                           Add(fixtures::Target("t", {0, 0, 30, 20})),
                           common::CaptureSource::ClientContext, bitmap);
    EXPECT_EQ(bitmap.Width(), 30);
    EXPECT_EQ(bitmap.Height(), 20);
    EXPECT_EQ(bitmap.Pixel(0, 0), ui::clBlack);
    EXPECT_EQ(bitmap.Pixel(29, 19), ui::clBlack);
    EXPECT_EQ(desktop.State().recorded.open_contexts, 0);
  }
}

TEST_F(CaptureTest, AClientAreaTooLargeForMemoryRaisesAndReleasesTheContext) {
  for (auto source : {common::CaptureSource::Screen, common::CaptureSource::ClientContext}) {
    sim::Bitmap small{1000, nullptr};
    EXPECT_THROW(
        common::CopyClientArea(desktop.Windows(), desktop.Capture(),
                               Add(fixtures::Target("t", {0, 0, 100, 100})), source, small),
        ui::Error);
    EXPECT_EQ(desktop.State().recorded.open_contexts, 0);
  }
}

TEST_F(CaptureTest, AnEmptyClientAreaGivesAnEmptyBitmap) {
  common::CopyClientArea(desktop.Windows(), desktop.Capture(),
                         Add(fixtures::Target("t", {10, 10, 10, 60})),
                         common::CaptureSource::Screen, bitmap);
  EXPECT_EQ(bitmap.Width(), 0);
  EXPECT_EQ(bitmap.Height(), 50);
}

// The own context serves every target that scales itself; one the system stretches for its monitor
// (its DPI not its monitor's, and it says it does not scale per monitor) is copied from the screen,
// where it stands at the size of its client rectangle. What covers the target tells which source
// it was.
TEST_F(CaptureTest, TheOwnContextCopyTakesTheScreenForAWindowTheSystemStretches) {
  using Awareness = ui::DpiAwareness;
  struct Case {
    const char* what;
    std::optional<Awareness> awareness;
    std::optional<int> dpi, monitor_dpi;
    bool from_screen;
  } cases[] = {
      {"unaware on a 144-DPI monitor", Awareness::Unaware, 96, 144, true},
      {"system-aware at 144 on a 96-DPI monitor", Awareness::SystemAware, 144, 96, true},
      {"per-monitor aware", Awareness::PerMonitorAware, 144, 144, false},
      // Whatever the DPIs say: it draws its own pixels for its monitor, which the system leaves be.
      {"per-monitor aware at 96 on a 144-DPI monitor", Awareness::PerMonitorAware, 96, 144, false},
      {"unaware on a 96-DPI monitor", Awareness::Unaware, 96, 96, false},
      {"a system that cannot tell the awareness", std::nullopt, 96, 144, false},
      {"a system that cannot tell the window's DPI", Awareness::Unaware, std::nullopt, 144, false},
      {"a system that cannot tell the monitor's DPI", Awareness::Unaware, 96, std::nullopt, false},
  };
  for (const Case& c : cases) {
    sim::Desktop scaled({"zonepick-keys.exe", "r.txt"});
    auto window = fixtures::Target("t", {100, 50, 160, 90});
    window.Awareness = c.awareness;
    window.Dpi = c.dpi;
    window.MonitorDpi = c.monitor_dpi;
    const auto target = scaled.State().AddWindow(window);
    auto cover = fixtures::Target("cover", {150, 80, 300, 300});
    cover.Paint = [](std::int32_t, std::int32_t) { return ui::clYellow; };
    scaled.State().AddWindow(cover);
    common::CopyClientArea(scaled.Windows(), scaled.Capture(), target,
                           common::CaptureSource::ClientContext, bitmap);
    ASSERT_EQ(bitmap.Width(), 60) << c.what;
    ASSERT_EQ(bitmap.Height(), 40) << c.what;
    EXPECT_EQ(bitmap.Pixel(45, 25), fixtures::TargetPixel(45, 25)) << c.what;
    EXPECT_EQ(bitmap.Pixel(55, 35), c.from_screen ? ui::clYellow : fixtures::TargetPixel(55, 35))
        << c.what;
    EXPECT_EQ(scaled.State().recorded.open_contexts, 0) << c.what;
  }
}

std::string Flat(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return text;
}

// Any executable, class, title and four 32-bit values give exactly six CR LF-ended lines that a
// script reads back to the same values, a line break inside a name read as a space. (Neither a
// file name nor, here, a class holds "|": the title may.)
TEST(RegionFileProperty, SixLinesThatReadBackToTheValues) {
  property::Random random;
  const int cases = property::Cases(20000);
  sim::FileSystem files;
  for (int i = 0; i < cases; ++i) {
    const std::string exe = random.Text(300, "|");
    const std::string window_class = random.Text(254, "|");
    const std::string title = random.Text(300);
    const std::int32_t x1 = random.Coordinate(), y1 = random.Coordinate();
    const std::int32_t x2 = random.Coordinate(), y2 = random.Coordinate();
    const std::string text =
        common::RegionFileText(common::IdentityLine(exe, window_class, title), x1, y1, x2, y2);
    const auto crlf_lines = fixtures::CrLfLines(text);
    ASSERT_TRUE(crlf_lines) << "case " << i << ": a line without CR LF";
    const std::vector<std::string>& lines = *crlf_lines;
    ASSERT_EQ(lines.size(), 6u) << "case " << i;
    for (const std::string& line : lines) {
      ASSERT_EQ(line.find_first_of("\r\n"), std::string::npos) << "case " << i;
    }
    const std::size_t bar1 = lines[0].find('|');
    const std::size_t bar2 = lines[0].find('|', bar1 + 1);
    ASSERT_NE(bar2, std::string::npos) << "case " << i;
    EXPECT_EQ(lines[0].substr(0, bar1), Flat(common::ExtractFileName(exe))) << "case " << i;
    EXPECT_EQ(lines[0].substr(bar1 + 1, bar2 - bar1 - 1), Flat(window_class)) << "case " << i;
    EXPECT_EQ(lines[0].substr(bar2 + 1), Flat(title)) << "case " << i;
    const std::int64_t expected[] = {1, x1, y1, std::int64_t{x2} - x1, std::int64_t{y2} - y1};
    for (int n = 0; n < 5; ++n) {
      EXPECT_EQ(lines[n + 1], std::to_string(expected[n])) << "case " << i << " line " << n + 2;
    }
    // What zonepick-find reads back, wherever the writer's width and height are a region's.
    const std::int64_t width = std::int64_t{x2} - x1, height = std::int64_t{y2} - y1;
    if (width >= 1 && height >= 1 && width <= INT32_MAX && height <= INT32_MAX) {
      const common::RegionFile read = common::ParseRegionFile(text);
      EXPECT_EQ(read.IdentityLine, lines[0]) << "case " << i;
      EXPECT_EQ(std::vector<std::int64_t>({read.Left, read.Top, read.Width, read.Height}),
                std::vector<std::int64_t>({x1, y1, width, height}))
          << "case " << i;
      const auto query = common::ParseIdentityLine(read.IdentityLine);
      ASSERT_TRUE(query) << "case " << i;
      EXPECT_EQ(query->ExeFileName, Flat(common::ExtractFileName(exe))) << "case " << i;
      EXPECT_EQ(query->WindowClass, Flat(window_class)) << "case " << i;
      EXPECT_EQ(query->TitleStart, Flat(title)) << "case " << i;
    }
    if (i % 100 == 0) {
      common::WriteRegionFile(files, {"r.txt", "r.txt"},
                              common::IdentityLine(exe, window_class, title), x1, y1, x2, y2);
      ASSERT_EQ(files.files.at("r.txt"), text) << "case " << i;
      ASSERT_EQ(files.files.size(), 1u);
    }
  }
  property::Report("region file", cases);
}

}  // namespace
