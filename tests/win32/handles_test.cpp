// The handle owners: each gives its handle back once, the way it came, and none can be copied.
#include "ui/win32/handles.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

namespace {

static_assert(!std::is_copy_constructible_v<win32::WindowDc> &&
              !std::is_copy_assignable_v<win32::WindowDc>);
static_assert(!std::is_copy_constructible_v<win32::MemoryDc> &&
              !std::is_copy_assignable_v<win32::MemoryDc>);
static_assert(!std::is_copy_constructible_v<win32::GdiObject<HBITMAP>> &&
              !std::is_copy_assignable_v<win32::GdiObject<HBITMAP>>);
static_assert(!std::is_copy_constructible_v<win32::KernelHandle> &&
              !std::is_copy_assignable_v<win32::KernelHandle>);
static_assert(!std::is_copy_constructible_v<win32::FileHandle> &&
              !std::is_copy_assignable_v<win32::FileHandle>);
static_assert(!std::is_copy_constructible_v<win32::Module> &&
              !std::is_copy_assignable_v<win32::Module>);
static_assert(!std::is_copy_constructible_v<win32::SelectedObject> &&
              !std::is_copy_assignable_v<win32::SelectedObject>);

struct Release {
  HWND window;
  HDC dc;
};
std::vector<Release> releases;

int WINAPI RecordRelease(HWND window, HDC dc) {
  releases.push_back({window, dc});
  return 1;
}

TEST(HandlesTest, WindowDcIsReleasedOnceForTheWindowItCameFrom) {
  releases.clear();
  const HWND window = reinterpret_cast<HWND>(std::uintptr_t{0x1234});
  const HDC dc = reinterpret_cast<HDC>(std::uintptr_t{0x5678});
  { win32::BasicWindowDc<&RecordRelease> lent(window, dc); }
  { win32::BasicWindowDc<&RecordRelease> refused(window, nullptr); }
  ASSERT_EQ(releases.size(), 1u);
  EXPECT_EQ(releases[0].window, window);
  EXPECT_EQ(releases[0].dc, dc);
}

TEST(HandlesTest, ScreenDcGoesBackToTheDesktopWindow) {
  const HWND desktop = ::GetDesktopWindow();
  win32::WindowDc screen(desktop, ::GetDC(desktop));
  ASSERT_NE(screen.Get(), nullptr);
  EXPECT_EQ(::WindowFromDC(screen.Get()), desktop);
}

TEST(HandlesTest, UniqueHandleClosesOnceAndMovesOwnership) {
  win32::KernelHandle first(::CreateEventA(nullptr, FALSE, FALSE, nullptr));
  const HANDLE event = first.Get();
  DWORD flags = 0;
  ASSERT_TRUE(::GetHandleInformation(event, &flags));
  {
    win32::KernelHandle second(std::move(first));
    EXPECT_FALSE(first.Valid());
    EXPECT_EQ(second.Get(), event);
    EXPECT_TRUE(::GetHandleInformation(event, &flags));
  }
  EXPECT_FALSE(::GetHandleInformation(event, &flags));
}

TEST(HandlesTest, SelectedObjectPutsThePreviousObjectBack) {
  win32::MemoryDc dc(::CreateCompatibleDC(nullptr));
  const HGDIOBJ before = ::GetCurrentObject(dc.Get(), OBJ_PEN);
  {
    win32::GdiObject<HPEN> pen(::CreatePen(PS_SOLID, 1, RGB(1, 2, 3)));
    win32::SelectedObject selected(dc.Get(), pen.Get());
    EXPECT_EQ(::GetCurrentObject(dc.Get(), OBJ_PEN), pen.Get());
  }
  EXPECT_EQ(::GetCurrentObject(dc.Get(), OBJ_PEN), before);
}

}  // namespace
