// The button prototype against the simulated desktop: the capture modes with the cursor drawn in,
// the selection, the coordinates file and the crop.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>

#include "tests/fixtures.h"
#include "tests/property.h"
#include "tests/random_mouse.h"
#include "tests/session.h"
#include "ui/program.h"
#include "zonepick-proto/main_form.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

const std::string kExe = "C:\\Tools\\zonepick-proto.exe";
const std::string kFile = "C:\\out\\coords.txt";
const std::string kConfirmBox = "box Zonepick: " + kFile;

struct Proto : fixtures::Session<TMainForm> {
  explicit Proto(std::vector<std::string> args = {kFile, "second"})
      : Session(kExe, std::move(args)) {}
  Proto& PressGrab() {
    Then(sim::ClickButton());
    return *this;
  }
  const sim::Bitmap& Picture() const { return *desktop->Picture(); }
  std::vector<std::string> Boxes() const { return fixtures::LinesStartingWith(*desktop, "box "); }
};

// The picture holds the target's client area (400 x 300) from (left, top) on, pixel for pixel,
// where both lie inside the capture: what a crop leaves where the selection reaches beyond the
// capture is left open.
void ExpectCaptureFrom(const sim::Bitmap& picture, std::int32_t left, std::int32_t top,
                       std::int32_t width, std::int32_t height) {
  ASSERT_EQ(picture.Width(), width);
  ASSERT_EQ(picture.Height(), height);
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      const std::int32_t from_x = left + x, from_y = top + y;
      if (from_x < 0 || from_y < 0 || from_x >= 400 || from_y >= 300 || x >= 400 || y >= 300)
        continue;
      ASSERT_EQ(picture.Pixel(x, y), fixtures::TargetPixel(from_x, from_y)) << x << "," << y;
    }
  }
}

TEST(ProtoStart, ShowsTheDesignedFormAndEndsWithExitCode0WhenClosed) {
  Proto run;
  run.Then(sim::Check([&] {
    const sim::Form& form = run.desktop->MainForm();
    EXPECT_EQ(form.Settings().Caption, "MainForm");
    EXPECT_FALSE(form.Settings().Maximized);
    EXPECT_EQ(form.Settings().Border, ui::BorderStyle::Sizeable);
    ASSERT_TRUE(form.Settings().Designed);
    EXPECT_EQ(form.Settings().Designed->OuterTopLeft, (ui::Point{220, 117}));
    EXPECT_EQ(form.Settings().Designed->ClientWidth, 758);
    EXPECT_EQ(form.Settings().Designed->ClientHeight, 545);
    EXPECT_EQ(form.Settings().Color, ui::clBtnFace);
    // The picture fills what the 33-pixel button row leaves.
    EXPECT_EQ(form.GetImage()->Bounds(), (ui::Rect{0, 0, 758, 512}));
  }));
  run.Then(sim::CloseRequest()).Go();
  EXPECT_THAT(run.desktop->Log(), ElementsAre("form shown", "form closed", "terminate"));
  EXPECT_EQ(run.Outcome(), 0);
}

TEST(ProtoGrab, HidesWaitsCapturesTheClientAreaAndShowsItselfOverTheScreenOnTop) {
  Proto run;
  run.PressGrab().Go();
  EXPECT_THAT(run.LogFrom("form hidden"),
              ElementsAre("form hidden", "sleep 5000", "picture bounds 0,0,400,300",
                          "form bounds 0,0,1024,768", "form stay-on-top", "form shown"));
  ExpectCaptureFrom(run.Picture(), 0, 0, 400, 300);
  EXPECT_EQ(run.desktop->State().recorded.open_contexts, 0);
  EXPECT_TRUE(run.desktop->StillRunning());
}

// What the mouse does in each state, told by the file it leaves and the boxes shown.
TEST(ProtoSelection, StateTable) {
  struct Case {
    const char* what;
    std::vector<sim::Input> steps;
    std::string file;
    std::size_t boxes;
  } cases[] = {
      {"nothing before the first grab", sim::Drag(10, 20, 110, 70), "<none>", 0},
      {"a grab, then a drag",
       {sim::ClickButton(), sim::Press(10, 20), sim::Release(110, 70)},
       "10 20 110 70",
       1},
      {"nothing after a completed selection",
       {sim::ClickButton(), sim::Press(10, 20), sim::Release(110, 70), sim::Press(1, 2),
        sim::Release(3, 4)},
       "10 20 110 70",
       1},
      {"a release of a press that was not on the picture is not the picture's",
       {sim::ClickButton(), sim::Release(30, 40)},
       "<none>",
       0},
      {"a second grab and drag rewrite the file",
       {sim::ClickButton(), sim::Press(10, 20), sim::Release(110, 70), sim::ClickButton(),
        sim::Press(30, 40), sim::Release(50, 60)},
       "30 40 50 60",
       2},
      {"a grab during a drag replaces the capture; the next press starts afresh",
       {sim::ClickButton(), sim::Press(10, 20), sim::Move(50, 60), sim::ClickButton(),
        sim::Press(5, 6), sim::Release(7, 8)},
       "5 6 7 8",
       1},
  };
  for (const auto& c : cases) {
    Proto run;
    run.Then(c.steps).Go();
    EXPECT_EQ(run.File(kFile), c.file) << c.what;
    EXPECT_EQ(run.Boxes().size(), c.boxes) << c.what;
    EXPECT_TRUE(run.desktop->StillRunning()) << c.what;
  }
}

TEST(ProtoSelection, NormalisesWithTheReleasePointAndWritesTheFileAsItStands) {
  struct Case {
    std::vector<sim::Input> steps;
    std::string file;
  } cases[] = {
      {sim::Drag(10, 20, 110, 70), "10 20 110 70"},
      {sim::Drag(110, 70, 10, 20), "10 20 110 70"},
      {sim::Drag(110, 20, 10, 70), "10 20 110 70"},
      {{sim::Press(50, 60), sim::Move(200, 200), sim::Release(20, 90)}, "20 60 50 90"},
      {sim::Drag(30, 40, 30, 40), "30 40 30 40"},
      {sim::Drag(30, 40, 30, 90), "30 40 30 90"},
      {sim::Drag(30, 40, 80, 40), "30 40 80 40"},
      // Released left of and above the control, or beyond the picture.
      {sim::Drag(5, 5, -20, -7), "-20 -7 5 5"},
      {sim::Drag(390, 290, 1000, 700), "390 290 1000 700"},
      // Neither the press nor the release asks which button it was.
      {sim::Drag(10, 20, 60, 70, ui::MouseButton::Right), "10 20 60 70"},
      {sim::Drag(60, 70, 10, 20, ui::MouseButton::Middle), "10 20 60 70"},
  };
  for (const auto& c : cases) {
    Proto run;
    run.PressGrab().Then(c.steps).Go();
    EXPECT_EQ(run.File(kFile), c.file);
    EXPECT_THAT(run.Boxes(), ElementsAre(kConfirmBox)) << c.file;
    EXPECT_THAT(run.desktop->Files().files, ::testing::SizeIs(1)) << "no temporary file left";
  }
}

TEST(ProtoSelection, ReplacesAnEarlierFileOnEverySelection) {
  Proto run;
  run.desktop->Files().files[kFile] = "an older and longer content";
  run.PressGrab().Select(10, 20, 110, 70);
  run.PressGrab().Select(1, 2, 3, 4).Go();
  EXPECT_EQ(run.File(kFile), "1 2 3 4");
  EXPECT_THAT(run.Boxes(), ElementsAre(kConfirmBox, kConfirmBox));
}

TEST(ProtoSelection, FewerThanTwoArgumentsWriteNothingAndShowNoBoxButStillCrop) {
  for (const auto& args : {std::vector<std::string>{}, std::vector<std::string>{kFile}}) {
    Proto run(args);
    run.PressGrab().Select(10, 20, 110, 70).Go();
    EXPECT_THAT(run.desktop->Files().files, IsEmpty()) << args.size();
    EXPECT_THAT(run.Boxes(), IsEmpty()) << args.size();
    ExpectCaptureFrom(run.Picture(), 10, 20, 100, 50);
  }
}

TEST(ProtoSelection, TheBandFollowsTheLeftButtonAndIsGoneBeforeTheCrop) {
  Proto run;
  bool band_shown = false, right_button_drew = false;
  run.PressGrab().Then({sim::Press(10, 10), sim::Move(200, 150), sim::Check([&] {
                          band_shown = run.Picture().Pixel(10, 10) != fixtures::TargetPixel(10, 10);
                        })});
  run.Then({sim::Release(200, 150), sim::ClickButton(), sim::Press(10, 10, ui::MouseButton::Right),
            sim::Move(200, 150, ui::ssRight), sim::Check([&] {
              right_button_drew = run.Picture().Pixel(10, 10) != fixtures::TargetPixel(10, 10);
            })});
  run.Then(sim::Release(200, 150, ui::MouseButton::Right)).Go();
  EXPECT_TRUE(band_shown);
  EXPECT_FALSE(right_button_drew);
  ExpectCaptureFrom(run.Picture(), 10, 10, 190, 140);
}

// A drag whose mouse is taken before the release (another window captures it, the form hides for a
// grab) ends as a cancelled one: the band is gone and the release neither writes nor crops, while
// the capture stays selectable and its crop holds no trace of the band.
TEST(ProtoSelection, ADragThatLosesTheMouseLeavesTheCaptureAsItWas) {
  Proto run;
  bool band_shown = false;
  run.PressGrab().Then({sim::Press(10, 10), sim::Move(200, 150), sim::Check([&] {
                          band_shown = run.Picture().Pixel(10, 10) != fixtures::TargetPixel(10, 10);
                        }),
                        sim::TakeMouse(), sim::Check([&] {
                          ExpectCaptureFrom(run.Picture(), 0, 0, 400, 300);
                          EXPECT_FALSE(run.desktop->MainForm().GetImage()->Aids());
                        }),
                        sim::Move(250, 250), sim::Release(250, 250), sim::Check([&] {
                          ExpectCaptureFrom(run.Picture(), 0, 0, 400, 300);
                          EXPECT_EQ(run.File(kFile), "<none>");
                        })});
  run.Select(10, 20, 110, 70).Go();
  EXPECT_TRUE(band_shown);
  EXPECT_THAT(run.Boxes(), ElementsAre(kConfirmBox));
  EXPECT_EQ(run.File(kFile), "10 20 110 70");
  ExpectCaptureFrom(run.Picture(), 10, 20, 100, 50);
}

// The readout and the loupe promise a selection: a left drag shows them only after a grab, until
// the selection's crop.
TEST(ProtoSelection, TheAidsShowOnlyWhileAReleaseWouldSelect) {
  Proto run;
  std::vector<bool> shown;
  const auto drag_and_look = [&] {
    return std::vector<sim::Input>{
        sim::Press(10, 10), sim::Move(60, 50), sim::Check([&] {
          shown.push_back(run.desktop->MainForm().GetImage()->Aids().has_value());
        }),
        sim::Release(60, 50)};
  };
  run.Then(drag_and_look());
  run.PressGrab().Then(drag_and_look()).Then(drag_and_look());
  run.PressGrab().Then(drag_and_look()).Go();
  EXPECT_THAT(shown, ElementsAre(false, true, false, true));
}

// A quit message ends the prototype as every other end does, with exit code 0: it has no abort.
TEST(ProtoFaults, AQuitEndsTheToolWithExitCode0) {
  for (const bool selected : {false, true}) {
    Proto run;
    if (selected) run.PressGrab().Select(10, 20, 110, 70);
    run.Then(sim::Quit()).Go();
    EXPECT_EQ(run.Outcome(), 0) << selected;
    EXPECT_EQ(run.desktop->Log().back(), "quit") << selected;
  }
}

// The selection overlaps the place it is copied to; one that starts left of or above the picture
// lies before it, where a copy that read pixels it had already overwritten would show.
TEST(ProtoCrop, KeepsExactlyTheSelectedPixels) {
  struct Case {
    std::int32_t x1, y1, x2, y2;
  } cases[] = {{10, 20, 110, 70},    {1, 1, 400, 300}, {0, 0, 400, 300}, {399, 299, 0, 0},
               {250, 100, 251, 101}, {30, 40, 30, 40}, {30, 40, 30, 90}, {-5, 0, 50, 30},
               {60, -8, 10, 30},     {-3, -4, 500, 20}};
  for (const auto& c : cases) {
    Proto run;
    run.PressGrab().Select(c.x1, c.y1, c.x2, c.y2).Then(sim::Check([&] {
      EXPECT_EQ(run.desktop->MainForm().GetImage()->Bounds(), (ui::Rect{0, 0, 1024, 768 - 33}))
          << "the aligned control keeps its place";
    }));
    run.Go();
    ExpectCaptureFrom(run.Picture(), std::min(c.x1, c.x2), std::min(c.y1, c.y2),
                      std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
    EXPECT_EQ(run.desktop->Log().back(), "picture bounds 0,0," +
                                             std::to_string(std::abs(c.x2 - c.x1)) + "," +
                                             std::to_string(std::abs(c.y2 - c.y1)));
  }
}

TEST(ProtoFaults, AFailedWriteReportsTheReasonAndLeavesTheCaptureSelectable) {
  struct Case {
    std::string file;
    std::function<void(sim::FileSystem&)> break_it;
    std::string reason;
  } cases[] = {
      {"C:\\missing\\c.txt", [](sim::FileSystem&) {}, "cannot find the path specified"},
      {kFile, [](sim::FileSystem& f) { f.fail_write = true; }, "not enough space"},
      {kFile, [](sim::FileSystem& f) { f.fail_close = true; }, "I/O device error"},
      {kFile, [](sim::FileSystem& f) { f.fail_replace = true; }, "being used by another process"},
  };
  for (const auto& c : cases) {
    Proto run({c.file, "second"});
    sim::FileSystem& files = run.desktop->Files();
    files.files[kFile] = "previous";
    c.break_it(files);
    run.PressGrab().Select(10, 20, 110, 70);
    // Still grabbed, on the whole capture with the band erased: the next selection works.
    run.Then(sim::Check([&] {
      ExpectCaptureFrom(run.Picture(), 0, 0, 400, 300);
      EXPECT_EQ(files.files, (std::map<std::string, std::string>{{kFile, "previous"}}));
      files = sim::FileSystem();
      files.folders = {"C:\\out", "C:\\missing"};
    }));
    run.Select(1, 2, 3, 4).Go();

    const auto errors = fixtures::LinesStartingWith(*run.desktop, "error box");
    ASSERT_EQ(errors.size(), 1u) << c.reason;
    EXPECT_THAT(errors[0], HasSubstr("error box (OK) Zonepick: Cannot "));
    EXPECT_THAT(errors[0], HasSubstr(c.reason));
    EXPECT_EQ(errors[0].back(), '.');
    EXPECT_THAT(run.Boxes(), ElementsAre("box Zonepick: " + c.file)) << "only the second one";
    EXPECT_EQ(run.File(c.file), "1 2 3 4");
    ExpectCaptureFrom(run.Picture(), 1, 2, 2, 2);
  }
}

TEST(ProtoFaults, AGrabWithoutAForegroundWindowKeepsThePictureAndStillSelects) {
  Proto run;
  run.desktop->State().SetForeground(0);
  run.PressGrab().Select(1, 2, 4, 6).Go();
  EXPECT_THAT(
      run.LogFrom("form hidden"),
      ElementsAre("form hidden", "sleep 5000", "picture bounds 0,0,0,0", "form bounds 0,0,1024,768",
                  "form stay-on-top", "form shown", kConfirmBox, "picture bounds 0,0,3,4"));
  EXPECT_EQ(run.File(kFile), "1 2 4 6");
}

TEST(ProtoFaults, ACaptureTooLargeForMemoryShowsTheErrorBoxOverTheFormAgain) {
  Proto run;
  run.desktop->max_bitmap_pixels = 1000;
  run.PressGrab().Select(1, 2, 4, 6).Go();
  EXPECT_THAT(run.LogFrom("form hidden"),
              ElementsAre("form hidden", "sleep 5000", "form shown",
                          HasSubstr("error box (OK) Zonepick: Not enough memory")));
  EXPECT_EQ(run.File(kFile), "<none>") << "not grabbed: the mouse does nothing";
}

// CaptureWindow and DrawCursor on their own, on a screen with one framed window and a cursor
// whose every pixel differs.
class CaptureWindowTest : public ::testing::Test {
 protected:
  CaptureWindowTest() : desktop(fixtures::MakeDesktop(kExe, {})), form(*desktop) {
    sim::TargetWindow window = fixtures::Target("framed", {100, 50, 140, 80});
    window.Frame = {96, 30, 144, 84};
    target = state().AddWindow(window);
    state().SetForeground(target);
    sim::Cursor& cursor = state().cursor;
    cursor.Hotspot = {1, 2};
    cursor.Width = 3;
    cursor.Height = 4;
    cursor.Paint = CursorPixel;
  }
  sim::DesktopState& state() { return desktop->State(); }
  static ui::Color CursorPixel(std::int32_t x, std::int32_t y) { return 0xA0A000u + 16u * y + x; }

  // What the bitmap must hold: the screen from origin on, the cursor's image over it.
  void ExpectScreenWithCursor(const sim::Bitmap& bitmap, ui::Point origin, bool with_cursor) {
    const sim::Cursor& cursor = state().cursor;
    const ui::Point corner{cursor.Position.x - cursor.Hotspot.x - origin.x,
                           cursor.Position.y - cursor.Hotspot.y - origin.y};
    int cursor_pixels = 0;
    for (std::int32_t y = 0; y < bitmap.Height(); ++y) {
      for (std::int32_t x = 0; x < bitmap.Width(); ++x) {
        const std::int32_t cx = x - corner.x, cy = y - corner.y;
        const bool on_cursor =
            with_cursor && cx >= 0 && cy >= 0 && cx < cursor.Width && cy < cursor.Height;
        cursor_pixels += on_cursor;
        ASSERT_EQ(bitmap.Pixel(x, y),
                  on_cursor ? CursorPixel(cx, cy) : state().ScreenPixel(origin.x + x, origin.y + y))
            << x << "," << y;
      }
    }
    EXPECT_EQ(state().recorded.open_contexts, 0);
    EXPECT_EQ(state().recorded.open_icon_infos, 0);
    last_cursor_pixels = cursor_pixels;
  }

  std::unique_ptr<sim::Desktop> desktop;
  TMainForm form;
  ui::WindowHandle target = 0;
  sim::Bitmap bitmap{std::int64_t{1} << 24, nullptr};
  int last_cursor_pixels = 0;
};

TEST_F(CaptureWindowTest, EachModeCopiesItsAreaWithTheCursorWhereThePointerStands) {
  struct Mode {
    std::uint8_t mode;
    ui::Rect area;  // on the screen
  } modes[] = {
      {TMainForm::kCaptureDesktop, {0, 0, 1024, 768}},
      {TMainForm::kCaptureForegroundWindow, {96, 30, 144, 84}},
      {TMainForm::kCaptureForegroundClient, {100, 50, 140, 80}},
  };
  // The cursor's image is 3 x 4 pixels with its hotspot at (1, 2).
  struct Pointer {
    const char* where;
    bool from_bottom_right;  // else from the area's top-left corner
    ui::Point offset;
    int cursor_pixels;  // of the image, inside the bitmap
  } pointers[] = {
      {"inside", false, {10, 10}, 3 * 4},
      {"on the first pixel", false, {0, 0}, 2 * 2},
      {"on the last pixel", true, {-1, -1}, 2 * 3},
      {"outside", false, {-40, -40}, 0},
  };
  for (const auto& m : modes) {
    for (const auto& p : pointers) {
      const ui::Point corner = p.from_bottom_right ? ui::Point{m.area.right, m.area.bottom}
                                                   : ui::Point{m.area.left, m.area.top};
      state().cursor.Position = {corner.x + p.offset.x, corner.y + p.offset.y};
      form.CaptureWindow(bitmap, m.mode);
      SCOPED_TRACE(std::to_string(m.mode) + ", pointer " + p.where);
      ASSERT_EQ(bitmap.Width(), m.area.Width());
      ASSERT_EQ(bitmap.Height(), m.area.Height());
      ExpectScreenWithCursor(bitmap, {m.area.left, m.area.top}, true);
      EXPECT_EQ(last_cursor_pixels, p.cursor_pixels);
    }
  }
}

TEST_F(CaptureWindowTest, ACursorThatIsNotPlainlyShownIsNotDrawn) {
  struct Case {
    const char* what;
    std::function<void(sim::Cursor&, sim::Faults&)> set;
  } cases[] = {
      {"hidden", [](sim::Cursor& c, sim::Faults&) { c.Flags = 0; }},
      {"suppressed", [](sim::Cursor& c, sim::Faults&) { c.Flags = 2; }},
      {"shown and suppressed", [](sim::Cursor& c, sim::Faults&) { c.Flags = 3; }},
      {"no cursor information", [](sim::Cursor&, sim::Faults& f) { f.cursor_info_fails = true; }},
      {"no icon information", [](sim::Cursor&, sim::Faults& f) { f.icon_info_fails = true; }},
  };
  for (const auto& c : cases) {
    state().cursor = sim::Cursor();
    state().faults = sim::Faults();
    state().cursor.Width = state().cursor.Height = 3;
    state().cursor.Paint = CursorPixel;
    state().cursor.Position = {110, 60};
    c.set(state().cursor, state().faults);
    form.CaptureWindow(bitmap, TMainForm::kCaptureForegroundClient);
    SCOPED_TRACE(c.what);
    ExpectScreenWithCursor(bitmap, {100, 50}, false);
  }
}

TEST_F(CaptureWindowTest, NoWindowToCaptureLeavesTheBitmapExactlyAsItWas) {
  bitmap.SetWidth(5);
  bitmap.SetHeight(4);
  for (std::int32_t y = 0; y < 4; ++y)
    for (std::int32_t x = 0; x < 5; ++x) bitmap.SetPixel(x, y, fixtures::TargetPixel(x, y));
  state().cursor.Position = {1, 1};
  const std::vector<ui::Color> before = bitmap.Pixels();
  struct Case {
    std::uint8_t mode;
    bool foreground;
  } cases[] = {{3, true},
               {255, true},
               {TMainForm::kCaptureForegroundWindow, false},
               {TMainForm::kCaptureForegroundClient, false}};
  for (const auto& c : cases) {
    state().SetForeground(c.foreground ? target : 0);
    form.CaptureWindow(bitmap, c.mode);
    EXPECT_EQ(bitmap.Width(), 5) << int(c.mode);
    EXPECT_EQ(bitmap.Height(), 4) << int(c.mode);
    EXPECT_EQ(bitmap.Pixels(), before) << int(c.mode);
  }
  EXPECT_EQ(state().recorded.open_contexts, 0);
}

TEST_F(CaptureWindowTest, AnEmptyClientAreaGivesAnEmptyBitmap) {
  state().SetForeground(state().AddWindow(fixtures::Target("empty", {10, 10, 10, 60})));
  state().cursor.Position = {10, 10};
  form.CaptureWindow(bitmap, TMainForm::kCaptureForegroundClient);
  EXPECT_EQ(bitmap.Width(), 0);
  EXPECT_EQ(bitmap.Height(), 50);
  EXPECT_EQ(state().recorded.open_icon_infos, 0);
}

TEST_F(CaptureWindowTest, AnAreaTooLargeForMemoryRaisesAndReleasesTheContext) {
  sim::Bitmap small{100, nullptr};
  EXPECT_THROW(form.CaptureWindow(small, TMainForm::kCaptureForegroundClient), ui::Error);
  EXPECT_EQ(state().recorded.open_contexts, 0);
}

TEST(ProtoFaults, ACloseRequestWhileTheConfirmationIsOpenEndsTheToolWithExitCode0) {
  Proto run;
  run.PressGrab().Then(sim::Press(10, 20)).Then(sim::Release(110, 70));
  run.Then(sim::CloseRequest().DuringBox()).Go();
  EXPECT_THAT(run.LogFrom(kConfirmBox),
              ElementsAre(kConfirmBox, "form closed", "terminate", "box closed with the form"));
  EXPECT_EQ(run.Outcome(), 0);
  EXPECT_EQ(run.File(kFile), "10 20 110 70");
}

// Any four 32-bit values give one line without a line ending: four numbers and single spaces, that
// read back to the values.
TEST(CoordinatesProperty, OneLineOfFourNumbersThatReadBack) {
  property::Random random;
  const int cases = property::Cases(20000);
  for (int i = 0; i < cases; ++i) {
    const std::int32_t values[] = {random.Coordinate(), random.Coordinate(), random.Coordinate(),
                                   random.Coordinate()};
    const std::string text = CoordinatesText(values[0], values[1], values[2], values[3]);
    ASSERT_EQ(text.find_first_of("\r\n"), std::string::npos) << text;
    std::size_t start = 0;
    for (int n = 0; n < 4; ++n) {
      const std::size_t end = n < 3 ? text.find(' ', start) : text.size();
      ASSERT_NE(end, std::string::npos) << text;
      EXPECT_EQ(text.substr(start, end - start), std::to_string(values[n])) << text;
      start = end + 1;
    }
  }
  property::Report("coordinates file", cases);
}

// Any mouse input after a grab: once every button is up again, the file holds the normalised
// selection and the picture is the capture cropped to it, with no trace of the band.
TEST(ProtoBandProperty, EachSelectionCropsTheCaptureCleanly) {
  property::Random random;
  const int cases = property::Cases(1000);
  for (int i = 0; i < cases; ++i) {
    Proto run;
    property::RandomMouse mouse(random, 400, 300, /*far=*/false);
    run.PressGrab();
    for (sim::Input input = mouse.Next();; input = mouse.Next()) {
      run.Then(input);
      if (input.What == sim::Input::Kind::MouseUp && mouse.AllUp()) break;
    }
    run.Go();
    std::istringstream coordinates(run.File(kFile));
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    ASSERT_TRUE(coordinates >> left >> top >> right >> bottom) << "case " << i;
    ASSERT_LE(left, right) << "case " << i;
    ASSERT_LE(top, bottom) << "case " << i;
    ExpectCaptureFrom(run.Picture(), left, top, right - left, bottom - top);
    if (HasFatalFailure()) FAIL() << "case " << i;
  }
  property::Report("band and crop of the prototype", cases);
}

}  // namespace
