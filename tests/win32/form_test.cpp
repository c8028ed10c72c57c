// Forms on the real desktop: layout, painting only what changed, keys, closing, the run loop and
// the picture's mouse.
#include <gtest/gtest.h>

#include <cwchar>
#include <functional>
#include <string>
#include <vector>

#include "tests/win32/bitmap_pattern.h"
#include "tests/win32/mouse_taker.h"
#include "tests/win32/shown_pixels.h"
#include "ui/drag_aids.h"
#include "ui/win32/dib_bitmap.h"
#include "ui/win32/form_window.h"

namespace {

constexpr int kClientWidth = 400;
constexpr int kClientHeight = 300;

class FormTest : public ::testing::Test {
 protected:
  FormTest() { app_.Initialize(); }

  static ui::FormSettings Settings(bool key_preview = false) {
    ui::FormSettings settings;
    settings.Caption = "Zonepick form test";
    settings.Color = ui::clRed;
    settings.KeyPreview = key_preview;
    settings.Designed = ui::DesignedPlace{{100, 80}, kClientWidth, kClientHeight};
    return settings;
  }

  static RECT PlaceInForm(HWND control) {
    RECT rect{};
    ::GetClientRect(control, &rect);
    ::MapWindowPoints(control, ::GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }

  static HWND Child(const win32::FormWindow& form, const char* class_name) {
    return ::FindWindowExA(form.Handle(), nullptr, class_name, nullptr);
  }

  // What the window shows at a client pixel.
  static ui::Color Shown(HWND window, int x, int y) {
    win32::WindowDc dc(window, ::GetDC(window));
    return ::GetPixel(dc.Get(), x, y);
  }

  win32::App app_;
};

TEST_F(FormTest, BottomControlsStackUpFromTheBottomAndTheImageTakesTheRest) {
  win32::FormWindow form(app_, Settings());
  form.AddImage({});
  form.AddLabel({ui::Align::Bottom, "Label", ui::clYellow});
  form.AddButton({ui::Align::Bottom, 33, "Button"});
  RECT client{};
  ::GetClientRect(form.Handle(), &client);
  ASSERT_EQ(client.right, kClientWidth);
  ASSERT_EQ(client.bottom, kClientHeight);
  const int line = form.TextHeight();
  EXPECT_GE(line, 11);

  const RECT label = PlaceInForm(Child(form, "ZonepickLabel"));
  const RECT button = PlaceInForm(Child(form, "Button"));
  const RECT image = PlaceInForm(Child(form, "ZonepickImage"));
  EXPECT_EQ(std::vector<LONG>({label.left, label.top, label.right, label.bottom}),
            std::vector<LONG>({0, kClientHeight - line, kClientWidth, kClientHeight}));
  EXPECT_EQ(std::vector<LONG>({button.left, button.top, button.right, button.bottom}),
            std::vector<LONG>({0, kClientHeight - line - 33, kClientWidth, kClientHeight - line}));
  EXPECT_EQ(std::vector<LONG>({image.left, image.top, image.right, image.bottom}),
            std::vector<LONG>({0, 0, kClientWidth, kClientHeight - line - 33}));
}

TEST_F(FormTest, ImageShowsItsPictureAndTheFormsColourAroundIt) {
  win32::FormWindow form(app_, Settings());
  ui::Image& image = form.AddImage({});
  ui::Bitmap& picture = image.PictureBitmap();
  picture.SetWidth(50);
  picture.SetHeight(40);
  picture.Fill(ui::clBlue);
  form.Show();
  app_.ProcessMessages();
  const HWND window = Child(form, "ZonepickImage");
  EXPECT_EQ(Shown(window, 0, 0), ui::clBlue);
  EXPECT_EQ(Shown(window, 49, 39), ui::clBlue);
  EXPECT_EQ(Shown(window, 50, 10), ui::clRed);
  EXPECT_EQ(Shown(window, 10, 40), ui::clRed);
  EXPECT_EQ(Shown(window, 300, 250), ui::clRed);
}

TEST_F(FormTest, BandRepaintsOnlyTheOutline) {
  win32::FormWindow form(app_, Settings());
  ui::Image& image = form.AddImage({});
  ui::Bitmap& picture = image.PictureBitmap();
  picture.SetWidth(200);
  picture.SetHeight(150);
  picture.Fill(ui::clBlue);
  form.Show();
  app_.ProcessMessages();

  // Changed behind the control's back: only what the band damages may show it.
  auto& dib = static_cast<win32::DibBitmap&>(picture);
  const RECT all{0, 0, 200, 150};
  win32::GdiObject<HBRUSH> green(::CreateSolidBrush(RGB(0, 255, 0)));
  ::FillRect(dib.Dc(), &all, green.Get());
  ui::Canvas& canvas = image.GetCanvas();
  canvas.Pen.Mode = ui::PenMode::NotXor;
  canvas.Brush = ui::BrushStyle::Clear;
  canvas.Rectangle(20, 20, 120, 100);
  app_.ProcessMessages();

  const HWND window = Child(form, "ZonepickImage");
  EXPECT_EQ(Shown(window, 20, 20), picture.Pixel(20, 20)) << "the outline is repainted";
  EXPECT_EQ(Shown(window, 119, 99), picture.Pixel(119, 99));
  EXPECT_EQ(Shown(window, 70, 60), ui::clBlue) << "the inside is not";
  EXPECT_EQ(Shown(window, 150, 130), ui::clBlue) << "nor what lies outside";
}

TEST_F(FormTest, KeysReachOnKeyDownFromTheFormAndWithKeyPreviewFromItsControls) {
  struct Case {
    bool key_preview;
    bool to_button;
    bool seen;
  };
  for (const Case c : {Case{false, false, true}, Case{false, true, false}, Case{true, true, true},
                       Case{true, false, true}}) {
    win32::FormWindow form(app_, Settings(c.key_preview));
    form.AddButton({});
    std::vector<ui::KeyCode> keys;
    form.OnKeyDown = [&](ui::KeyCode& key, ui::ShiftState) { keys.push_back(key); };
    const HWND target = c.to_button ? Child(form, "Button") : form.Handle();
    ::PostMessageA(target, WM_KEYDOWN, ui::kKeyF7, 0);
    ::PostMessageA(target, WM_SYSKEYDOWN, ui::kKeyF9, 0);
    app_.ProcessMessages();
    const std::vector<ui::KeyCode> expected =
        c.seen ? std::vector<ui::KeyCode>{ui::kKeyF7, ui::kKeyF9} : std::vector<ui::KeyCode>{};
    EXPECT_EQ(keys, expected) << "preview " << c.key_preview << ", to the button " << c.to_button;
  }
}

TEST_F(FormTest, CloseAsksOnCloseAndFreeingTheMainFormEndsTheRun) {
  struct Case {
    ui::CloseAction action;
    bool closes;
  };
  for (const Case c : {Case{ui::CloseAction::None, false}, Case{ui::CloseAction::Free, true},
                       Case{ui::CloseAction::Hide, true}}) {
    win32::App app;
    win32::FormWindow form(app, Settings());
    int asked = 0;
    form.OnClose = [&](ui::CloseAction& action) {
      EXPECT_EQ(action, ui::CloseAction::Free) << "the default";
      action = c.action;
      ++asked;
    };
    form.Show();
    ::PostMessageA(form.Handle(), WM_CLOSE, 0, 0);  // as Alt+F4 or the task bar would
    app.ProcessMessages();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(form.Handle() == nullptr, c.closes) << int(c.action);
    EXPECT_EQ(app.Terminated(), c.closes) << int(c.action);
  }
}

TEST_F(FormTest, RunAfterTerminateStillShowsTheFormButHandlesNothingQueued) {
  win32::FormWindow form(app_, Settings());
  bool handled = false;
  form.OnKeyDown = [&](ui::KeyCode&, ui::ShiftState) { handled = true; };
  ::PostMessageA(form.Handle(), WM_KEYDOWN, ui::kKeyF8, 0);
  app_.Terminate();
  app_.Run(form);
  EXPECT_TRUE(form.Visible());
  EXPECT_FALSE(handled);
}

// What the picture's handlers hear, as text.
struct MouseLog {
  explicit MouseLog(ui::Image& image, HWND window) {
    image.OnMouseDown = [this, window](ui::MouseButton b, ui::ShiftState s, std::int32_t x,
                                       std::int32_t y) {
      events.push_back("down " + std::to_string(int(b)) + " " + std::to_string(s) + " " +
                       std::to_string(x) + "," + std::to_string(y) +
                       (::GetCapture() == window ? " captured" : ""));
    };
    image.OnMouseMove = [this](ui::ShiftState s, std::int32_t x, std::int32_t y) {
      if (s == 0 && !hover) return;
      events.push_back("move " + std::to_string(s) + " " + std::to_string(x) + "," +
                       std::to_string(y));
    };
    image.OnMouseUp = [this](ui::MouseButton b, ui::ShiftState, std::int32_t x, std::int32_t y) {
      events.push_back("up " + std::to_string(int(b)) + " " + std::to_string(x) + "," +
                       std::to_string(y) + (::GetCapture() ? " captured" : ""));
    };
    image.OnClick = [this] { events.push_back("click"); };
  }
  std::vector<std::string> events;
  bool hover = true;  // moves without a button too
};

TEST_F(FormTest, ImageReportsTheGesturesThatBeginOnItWithCaptureAndSignedPositions) {
  win32::FormWindow form(app_, Settings());
  ui::Image& image = form.AddImage({});
  form.Show();
  const HWND window = Child(form, "ZonepickImage");
  MouseLog log(image, window);
  const auto at = [](int x, int y) { return LPARAM(MAKELONG(WORD(x), WORD(y))); };

  // A button held from elsewhere, and its release: not the picture's.
  ::SendMessageA(window, WM_MOUSEMOVE, MK_LBUTTON, at(5, 5));
  ::SendMessageA(window, WM_LBUTTONUP, 0, at(6, 6));
  ::SendMessageA(window, WM_MOUSEMOVE, 0, at(7, 7));  // no button: the picture's
  ::SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at(10, 20));
  ::SendMessageA(window, WM_MOUSEMOVE, MK_LBUTTON, at(-5, -7));
  // Another button during the drag belongs to the drag, not to a new one.
  ::SendMessageA(window, WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, at(8, 8));
  ::SendMessageA(window, WM_RBUTTONUP, MK_LBUTTON, at(8, 8));
  ::SendMessageA(window, WM_LBUTTONUP, 0, at(30, 40));
  ::SendMessageA(window, WM_RBUTTONDOWN, MK_RBUTTON, at(1, 2));
  ::SendMessageA(window, WM_RBUTTONUP, 0, at(1, 2));
  ::SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at(10, 20));
  ::SendMessageA(window, WM_LBUTTONUP, 0, at(-3, 5));  // released outside: no click

  const std::string left = std::to_string(ui::ssLeft);
  const std::string right = std::to_string(ui::ssRight);
  // The capture is given back before the release is reported, for the boxes its handler opens.
  EXPECT_EQ(log.events,
            (std::vector<std::string>{"move 0 7,7", "down 0 " + left + " 10,20 captured",
                                      "move " + left + " -5,-7", "up 0 30,40", "click",
                                      "down 1 " + right + " 1,2 captured", "up 1 1,2",
                                      "down 0 " + left + " 10,20 captured", "up 0 -3,5"}));
  EXPECT_EQ(::GetCapture(), nullptr);
}

// The blank canvas is in the form's colour, so a press before any capture leaves the form as it
// was.
TEST_F(FormTest, ImageGivesABlankCanvasOfItsSizeInTheFormsColourAndAnEmptyBitmap) {
  win32::FormWindow form(app_, Settings());
  ui::Image& with_canvas = form.AddImage({});
  ui::Canvas& canvas = with_canvas.GetCanvas();
  ui::Bitmap& blank = with_canvas.PictureBitmap();
  EXPECT_EQ(&blank.GetCanvas(), &canvas);
  EXPECT_EQ(blank.Width(), kClientWidth);
  EXPECT_EQ(blank.Height(), kClientHeight);
  EXPECT_EQ(blank.Pixel(0, 0), ui::clRed);
  EXPECT_EQ(blank.Pixel(kClientWidth - 1, kClientHeight - 1), ui::clRed);

  win32::FormWindow other(app_, Settings());
  ui::Bitmap& empty = other.AddImage({}).PictureBitmap();
  EXPECT_EQ(empty.Width(), 0);
  EXPECT_EQ(empty.Height(), 0);
}

BOOL CALLBACK FindTooltip(HWND window, LPARAM found) {
  char name[64] = "";
  ::GetClassNameA(window, name, sizeof(name));
  if (std::string(name) != TOOLTIPS_CLASSA) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

TEST_F(FormTest, HintIsShownInFull) {
  win32::FormWindow form(app_, Settings());
  const std::string hint = "C:\\" + std::string(300, 'h') + "\\region.txt";
  form.AddImage({}).SetHint(hint);
  HWND tip = nullptr;
  ::EnumThreadWindows(::GetCurrentThreadId(), &FindTooltip, reinterpret_cast<LPARAM>(&tip));
  ASSERT_NE(tip, nullptr);
  // Owned by no window, so that the form can stay on top of others.
  EXPECT_EQ(::GetWindow(tip, GW_OWNER), nullptr);
  // The A message gives at most 80 characters whatever the tool holds; the W one gives them all.
  std::wstring text(1024, L'\0');
  TOOLINFOW info{};
  info.cbSize = TTTOOLINFOW_V2_SIZE;
  info.hwnd = form.Handle();
  info.uId = reinterpret_cast<UINT_PTR>(Child(form, "ZonepickImage"));
  info.lpszText = text.data();
  ::SendMessageW(tip, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(std::string(text.begin(), text.begin() + std::wcslen(text.c_str())), hint);
}

// Real input through the system's own routing, as a person's mouse gives it.
void MouseAt(const RECT& window, int x, int y, DWORD button_flags) {
  const int width = ::GetSystemMetrics(SM_CXSCREEN) - 1;
  const int height = ::GetSystemMetrics(SM_CYSCREEN) - 1;
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = LONG((window.left + x) * 65535 / width);
  input.mi.dy = LONG((window.top + y) * 65535 / height);
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | button_flags;
  ::SendInput(1, &input, sizeof(input));
}

TEST_F(FormTest, AFormWithAHintStaysOnTopThroughHideAndShow) {
  win32::FormWindow form(app_, Settings());
  form.AddImage({}).SetHint("C:\\out\\region.txt");
  form.Show();
  form.Hide();
  form.SetStayOnTop(true);
  form.Show();
  EXPECT_TRUE(::GetWindowLongPtrA(form.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  form.Hide();
  form.Show();
  EXPECT_TRUE(::GetWindowLongPtrA(form.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(FormTest, HidingTheFormTakesItsHintOffTheScreen) {
  win32::FormWindow form(app_, Settings());
  form.AddImage({}).SetHint("C:\\out\\region.txt");
  form.Show();
  HWND tip = nullptr;
  ::EnumThreadWindows(::GetCurrentThreadId(), &FindTooltip, reinterpret_cast<LPARAM>(&tip));
  ASSERT_NE(tip, nullptr);
  // As when the pointer rested on the picture.
  ::ShowWindow(tip, SW_SHOWNOACTIVATE);
  ASSERT_TRUE(::IsWindowVisible(tip));
  form.Hide();
  EXPECT_FALSE(::IsWindowVisible(tip));
}

TEST_F(FormTest, AMaximisedFormComesBackInTheStateThePersonLeftItIn) {
  ui::FormSettings settings = Settings();
  settings.Designed.reset();
  settings.Maximized = true;
  win32::FormWindow form(app_, settings);
  form.Show();
  EXPECT_TRUE(::IsZoomed(form.Handle()));
  ::ShowWindow(form.Handle(), SW_RESTORE);  // the person's choice
  form.Hide();
  form.Show();
  EXPECT_FALSE(::IsZoomed(form.Handle()));
  ::ShowWindow(form.Handle(), SW_MAXIMIZE);
  form.Hide();
  form.Show();
  EXPECT_TRUE(::IsZoomed(form.Handle()));
}

TEST_F(FormTest, APressCapturesTheMouseForItsControlUntilTheRelease) {
  win32::FormWindow form(app_, Settings());
  ui::Image& image = form.AddImage({});
  ui::Label& label = form.AddLabel({ui::Align::Bottom, "Label", ui::clYellow});
  form.Show();
  app_.ProcessMessages();
  MouseLog log(image, Child(form, "ZonepickImage"));
  log.hover = false;
  label.OnMouseUp = [&](ui::MouseButton b, ui::ShiftState, std::int32_t, std::int32_t) {
    log.events.push_back("label up " + std::to_string(int(b)));
  };
  RECT picture{};
  RECT strip{};
  ::GetWindowRect(Child(form, "ZonepickImage"), &picture);
  ::GetWindowRect(Child(form, "ZonepickLabel"), &strip);
  const auto act = [&](const RECT& where, int x, int y, DWORD flags) {
    MouseAt(where, x, y, flags);
    ::Sleep(50);
    app_.ProcessMessages();
  };

  // Pressed on the label, released over the picture: neither control's.
  act(strip, 20, 5, MOUSEEVENTF_LEFTDOWN);
  act(picture, 50, 50, 0);
  act(picture, 60, 60, MOUSEEVENTF_LEFTUP);
  // Pressed and released on the label: the label's.
  act(strip, 20, 5, MOUSEEVENTF_RIGHTDOWN);
  act(strip, 22, 5, MOUSEEVENTF_RIGHTUP);
  // Pressed on the picture and released over the label: the picture's, in its coordinates.
  act(picture, 10, 20, MOUSEEVENTF_LEFTDOWN);
  act(strip, 30, 5, MOUSEEVENTF_LEFTUP);

  const std::string left = std::to_string(ui::ssLeft);
  const int strip_y = strip.top - picture.top + 5;
  EXPECT_EQ(log.events,
            (std::vector<std::string>{"label up 1", "down 0 " + left + " 10,20 captured",
                                      "move " + left + " 10,20",
                                      "move " + left + " 30," + std::to_string(strip_y),
                                      "up 0 30," + std::to_string(strip_y)}));
}

void KeyPress(WORD key, DWORD flags = 0) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = flags;
  ::SendInput(1, &input, sizeof(input));
}

class DragAidsTest : public FormTest {
 protected:
  DragAidsTest() : form_(app_, Settings()), image_(form_.AddImage({})) {
    auto& picture = static_cast<win32::DibBitmap&>(image_.PictureBitmap());
    picture.Resize(kClientWidth, kClientHeight);
    test::PaintPattern(picture);
    captured_ = test::Pixels(picture);
    image_.OnMouseMove = [this](ui::ShiftState shift, std::int32_t x, std::int32_t y) {
      if (shift & ui::ssLeft) moves_.push_back({x, y});
    };
    form_.Show();
    window_ = Child(form_, "ZonepickImage");
    ::GetWindowRect(window_, &place_);
    Settle();
  }
  void Settle() {
    for (int i = 0; i < 5; ++i) {
      ::Sleep(30);
      app_.ProcessMessages();
    }
  }

  win32::FormWindow form_;
  ui::Image& image_;
  HWND window_ = nullptr;
  RECT place_{};
  std::vector<ui::Color> captured_;
  std::vector<ui::Point> moves_;
};

// The arrow keys move the pointer one pixel, ten with Shift, and a held button's drag follows.
TEST_F(DragAidsTest, ArrowKeysMoveThePointerAndTheDragFollows) {
  MouseAt(place_, 50, 60, MOUSEEVENTF_LEFTDOWN);
  Settle();
  for (const WORD key : {WORD(VK_RIGHT), WORD(VK_RIGHT), WORD(VK_UP)}) {
    KeyPress(key);
    KeyPress(key, KEYEVENTF_KEYUP);
  }
  KeyPress(VK_SHIFT);
  KeyPress(VK_DOWN);
  KeyPress(VK_DOWN, KEYEVENTF_KEYUP);
  KeyPress(VK_SHIFT, KEYEVENTF_KEYUP);
  Settle();
  ASSERT_FALSE(moves_.empty());
  EXPECT_EQ(moves_.back(), (ui::Point{52, 69}));
  POINT pointer{};
  ::GetCursorPos(&pointer);
  MouseAt(place_, pointer.x - place_.left, pointer.y - place_.top, MOUSEEVENTF_LEFTUP);
  Settle();
}

// Over the picture while the left button drags, gone with the release: the screen then shows the
// picture pixel for pixel, which never held them.
TEST_F(DragAidsTest, TheLoupeMagnifiesThePictureAndNothingIsLeftAfterTheRelease) {
  MouseAt(place_, 100, 80, MOUSEEVENTF_LEFTDOWN);
  Settle();
  MouseAt(place_, 140, 90, 0);
  Settle();
  const std::vector<ui::Color> during = test::ShownPixels(window_, kClientWidth, kClientHeight);
  EXPECT_NE(during, captured_);
  // Each magnified pixel is a square of the picture pixel around the pointer, (140, 90) in the
  // middle; the loupe stands where the layout puts it.
  const ui::Rect loupe =
      ui::LayOutDragAids({100, 80}, {140, 90}, {kClientWidth, kClientHeight}, {60, 20}).Loupe;
  for (const int offset : {-7, -3, 5, 7}) {
    const int x = loupe.left + 1 + (7 + offset) * ui::kLoupeZoom + 2;
    const int y = loupe.top + 1 + (7 - offset) * ui::kLoupeZoom + 5;
    EXPECT_EQ(during[size_t(y) * kClientWidth + size_t(x)],
              test::PatternPixel(140 + offset, 90 - offset))
        << offset;
  }
  MouseAt(place_, 140, 90, MOUSEEVENTF_LEFTUP);
  Settle();
  EXPECT_EQ(test::ShownPixels(window_, kClientWidth, kClientHeight), captured_);
  EXPECT_EQ(test::Pixels(static_cast<win32::DibBitmap&>(image_.PictureBitmap())), captured_);
}

// Another window takes the mouse in the middle of a drag, or the form hides: the picture hears that
// the drag ended without its release, the aids go, and the release that may follow is not its.
TEST_F(DragAidsTest, ADragWhoseMouseIsTakenEndsWithoutItsRelease) {
  test::MouseTaker taker;
  struct Case {
    const char* what;
    std::function<void()> take;
  };
  const Case cases[] = {{"another window takes the capture", [&] { taker.TakeNow(); }},
                        {"the form hides", [&] { form_.Hide(); }}};
  std::vector<std::string> heard;
  image_.OnMouseCancel = [&] { heard.push_back("cancel"); };
  image_.OnMouseUp = [&](ui::MouseButton, ui::ShiftState, std::int32_t, std::int32_t) {
    heard.push_back("up");
  };
  for (const Case& c : cases) {
    heard.clear();
    form_.Show();
    Settle();
    ::SendMessageA(window_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 80));
    ::SendMessageA(window_, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(140, 90));
    Settle();
    ASSERT_NE(test::ShownPixels(window_, kClientWidth, kClientHeight), captured_) << c.what;
    c.take();
    const bool shown = form_.Visible();
    Settle();
    if (shown) {
      EXPECT_EQ(test::ShownPixels(window_, kClientWidth, kClientHeight), captured_) << c.what;
    }
    ::SendMessageA(window_, WM_LBUTTONUP, 0, MAKELPARAM(140, 90));
    EXPECT_EQ(heard, std::vector<std::string>{"cancel"}) << c.what;
  }
  // A drag that ends with its release is no cancelled one.
  heard.clear();
  form_.Show();
  ::SendMessageA(window_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 80));
  ::SendMessageA(window_, WM_LBUTTONUP, 0, MAKELPARAM(140, 90));
  EXPECT_EQ(heard, std::vector<std::string>{"up"});
}

}  // namespace
