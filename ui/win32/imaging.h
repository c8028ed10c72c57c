// Pictures to and from a file's bytes through the Windows Imaging Component, which every Windows
// (and Wine) carries, so no encoder of our own is shipped.
#pragma once

#include <memory>
#include <string>

#include "ui/imaging.h"

struct IWICImagingFactory;

namespace win32 {

// Used on one thread, the one that gives it its first picture, where it starts COM and the
// component once for all the pictures it is given.
class Imaging : public ui::Imaging {
 public:
  Imaging();
  ~Imaging() override;
  std::string Encode(const ui::Picture& picture, ui::ImageFormat format,
                     std::optional<int> dpi) override;
  // Any PNG or BMP the component reads, in our pixels.
  ui::DecodedPicture Decode(const std::string& bytes, ui::Size limit) override;

 private:
  struct Component;
  IWICImagingFactory& Factory();

  std::unique_ptr<Component> component_;
};

}  // namespace win32
