// The picture's bitmap: a 32-bit top-down DIB section selected into its own memory DC, so GDI can
// draw on it and its pixels can be read from memory.
#pragma once

#include <cstdint>

#include "ui/bitmap.h"
#include "ui/win32/dib_canvas.h"
#include "ui/win32/dib_section.h"
#include "ui/win32/handles.h"

namespace win32 {

// Whoever shows a bitmap learns from it which pixels to paint again, in bitmap coordinates.
class DamageListener {
 public:
  virtual void PictureDamaged(const ui::Rect& area) = 0;
  // All of the picture, its size included.
  virtual void PictureChanged() = 0;

 protected:
  ~DamageListener() = default;
};

class DibBitmap : public ui::Bitmap {
 public:
  DibBitmap();
  DibBitmap(const DibBitmap&) = delete;
  DibBitmap& operator=(const DibBitmap&) = delete;

  std::int32_t Width() const override { return width_; }
  std::int32_t Height() const override { return height_; }
  void SetWidth(std::int32_t width) override { Resize(width, height_); }
  void SetHeight(std::int32_t height) override { Resize(width_, height); }
  // Both sides at once, with one new DIB; throws ui::Error and keeps everything when it fails.
  void Resize(std::int32_t width, std::int32_t height);
  void Fill(ui::Color colour) override;

  ui::Canvas& GetCanvas() override { return canvas_; }
  // 0x00BBGGRR; CLR_INVALID outside the bitmap, as GetPixel answers.
  ui::Color Pixel(std::int32_t x, std::int32_t y) const override;
  ui::PixelMemory Memory() override;
  void Changed() override;

  HDC Dc() const { return dc_.Get(); }
  void SetDamageListener(DamageListener* listener) { listener_ = listener; }
  void Damage(const ui::Rect& area);

 private:
  // Declared before the DC so that the DC, deleted first, no longer holds it when it is deleted.
  DibSection section_;
  MemoryDc dc_;
  HGDIOBJ empty_bitmap_;  // the DC's own 1 x 1 bitmap, selected while the size is 0
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  DibCanvas canvas_;
  DamageListener* listener_ = nullptr;
};

}  // namespace win32
