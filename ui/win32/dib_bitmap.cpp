#include "ui/win32/dib_bitmap.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#include "ui/win32/colors.h"
#include "ui/win32/system_error.h"

namespace win32 {
namespace {

// DIB memory holds 0x00RRGGBB; GDI colours are 0x00BBGGRR.
std::uint32_t SwapRedBlue(std::uint32_t colour) {
  return ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
}

struct Section {
  GdiObject<HBITMAP> bitmap;
  std::uint32_t* bits = nullptr;
};

Section CreateSection(std::int32_t width, std::int32_t height) {
  Section section;
  if (width == 0 || height == 0) return section;
  const auto describe = [&] {
    return "Cannot make a bitmap of " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels";
  };
  if (width < 0 || height < 0) ThrowSystemError(ERROR_INVALID_PARAMETER, describe());
  // GDI keeps a DIB's byte count in 32-bit signed arithmetic.
  if (std::uint64_t{4} * std::uint64_t(width) * std::uint64_t(height) > INT_MAX) {
    ThrowSystemError(ERROR_NOT_ENOUGH_MEMORY, describe());
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down: row 0 first in memory
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  section.bitmap.Reset(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!section.bitmap.Valid()) {
    const DWORD error = ::GetLastError();
    ThrowSystemError(error ? error : ERROR_NOT_ENOUGH_MEMORY, describe());
  }
  section.bits = static_cast<std::uint32_t*>(bits);
  return section;
}

}  // namespace

DibBitmap::DibBitmap() : dc_(::CreateCompatibleDC(nullptr)), canvas_(*this) {
  if (!dc_.Valid()) ThrowSystemError(::GetLastError(), "Cannot make a memory device context");
  empty_bitmap_ = ::GetCurrentObject(dc_.Get(), OBJ_BITMAP);
}

void DibBitmap::Resize(std::int32_t width, std::int32_t height) {
  if (width == width_ && height == height_) return;
  Section section = CreateSection(width, height);
  ::GdiFlush();
  // A new section is all zeros, so the pixels it gains are black.
  const std::int32_t rows = std::min(height, height_);
  const std::int32_t columns = std::min(width, width_);
  for (std::int32_t y = 0; y < rows && columns > 0; ++y) {
    std::memcpy(section.bits + std::size_t(y) * std::size_t(width),
                bits_ + std::size_t(y) * std::size_t(width_), std::size_t(columns) * 4);
  }
  ::SelectObject(dc_.Get(), section.bitmap.Valid() ? section.bitmap.Get() : empty_bitmap_);
  dib_ = std::move(section.bitmap);
  bits_ = section.bits;
  width_ = width;
  height_ = height;
  Changed();
}

void DibBitmap::Fill(ui::Color colour) {
  ::GdiFlush();
  std::fill_n(bits_, std::size_t(width_) * std::size_t(height_), SwapRedBlue(ToColorRef(colour)));
  Changed();
}

ui::Color DibBitmap::Pixel(std::int32_t x, std::int32_t y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
  ::GdiFlush();
  return SwapRedBlue(bits_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] & 0xFFFFFFu);
}

void DibBitmap::Changed() {
  if (listener_) listener_->PictureChanged();
}

void DibBitmap::Damage(const ui::Rect& area) {
  if (listener_) listener_->PictureDamaged(area);
}

}  // namespace win32
