#include "ui/win32/dib_bitmap.h"

#include <algorithm>
#include <string>

#include "ui/win32/colors.h"
#include "ui/win32/system_error.h"

namespace win32 {
namespace {

// A new section of the size, or none for an empty one; throws ui::Error when the system gives none.
DibSection SectionFor(std::int32_t width, std::int32_t height) {
  if (width == 0 || height == 0) return {};
  DibSection section = MakeDibSection(width, height, 32);
  if (!section.Bitmap.Valid()) {
    const DWORD error = ::GetLastError();
    ThrowSystemError(error ? error : ERROR_NOT_ENOUGH_MEMORY,
                     "Cannot make a bitmap of " + std::to_string(width) + " x " +
                         std::to_string(height) + " pixels");
  }
  return section;
}

}  // namespace

DibBitmap::DibBitmap() : dc_(::CreateCompatibleDC(nullptr)), canvas_(*this) {
  if (!dc_.Valid()) ThrowSystemError(::GetLastError(), "Cannot make a memory device context");
  empty_bitmap_ = ::GetCurrentObject(dc_.Get(), OBJ_BITMAP);
}

void DibBitmap::Resize(std::int32_t width, std::int32_t height) {
  if (width == width_ && height == height_) return;
  DibSection section = SectionFor(width, height);
  // A new section is all zeros, so the pixels it gains are black.
  const ui::Rect kept{0, 0, std::min(width, width_), std::min(height, height_)};
  ui::CopyPixels(PixelsOf(section, width, height), kept, Memory(), kept);
  ::SelectObject(dc_.Get(), section.Bitmap.Valid() ? section.Bitmap.Get() : empty_bitmap_);
  section_ = std::move(section);
  width_ = width;
  height_ = height;
  Changed();
}

void DibBitmap::Fill(ui::Color colour) {
  const ui::PixelMemory memory = Memory();
  std::fill_n(memory.Bits, std::size_t(width_) * std::size_t(height_),
              ui::PixelOf(ToColorRef(colour)));
  Changed();
}

ui::Color DibBitmap::Pixel(std::int32_t x, std::int32_t y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
  ::GdiFlush();
  return ui::ColorOf(PixelsOf(section_, width_, height_).Row(y)[x]);
}

ui::PixelMemory DibBitmap::Memory() {
  // GDI may still be drawing into the section.
  ::GdiFlush();
  return PixelsOf(section_, width_, height_);
}

void DibBitmap::Changed() {
  if (listener_) listener_->PictureChanged();
}

void DibBitmap::Damage(const ui::Rect& area) {
  if (listener_) listener_->PictureDamaged(area);
}

}  // namespace win32
