// The label edition's form as the real window system shows it: its caption, the label's caption,
// colour and font, and its window state.
#include <gtest/gtest.h>

#include <string>

#include "ui/win32/desktop.h"
#include "ui/win32/form_window.h"
#include "zonepick-label/main_form.h"

namespace {

std::string Text(HWND window) {
  std::string text(size_t(::GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(size_t(::GetWindowTextA(window, text.data(), int(text.size()))));
  return text;
}

TEST(LabelFormTest, TheRealWindowShowsTheDesignedCaptionLabelColourAndFont) {
  win32::Desktop desktop(L"zonepick-label.exe C:\\out\\region");
  desktop.App().Initialize();
  TMainForm form(desktop);
  auto& window = dynamic_cast<win32::FormWindow&>(form.Window());
  window.Show();
  desktop.App().ProcessMessages();

  EXPECT_EQ(Text(window.Handle()), "Zonepick");
  const LONG_PTR style = ::GetWindowLongPtrA(window.Handle(), GWL_STYLE);
  EXPECT_EQ(style & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW) << "frame, caption and buttons";

  const HWND label = ::FindWindowExA(window.Handle(), nullptr, "ZonepickLabel", nullptr);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(Text(label),
            "Left click me, activate the target window within 5 seconds and select a region above "
            "when I am back. Right click me to cancel.");
  LOGFONTA font{};
  ASSERT_TRUE(::GetObjectA(reinterpret_cast<HFONT>(::SendMessageA(label, WM_GETFONT, 0, 0)),
                           sizeof(font), &font));
  EXPECT_STREQ(font.lfFaceName, "MS Sans Serif");
  EXPECT_EQ(font.lfHeight, -11);

  RECT strip{};
  ::GetClientRect(label, &strip);
  RECT client{};
  ::GetClientRect(window.Handle(), &client);
  EXPECT_EQ(strip.right, client.right) << "across the whole width";
  win32::WindowDc dc(label, ::GetDC(label));
  EXPECT_EQ(::GetPixel(dc.Get(), 1, 1), RGB(255, 255, 0)) << "an opaque yellow strip";
  EXPECT_EQ(::GetPixel(dc.Get(), strip.right - 2, strip.bottom - 2), RGB(255, 255, 0));
}

}  // namespace
