#include "zonepick-find/reference_image.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "zonepick-find/failure.h"

namespace {

// More than an uncompressed BMP of an 8K screen.
constexpr std::size_t kMaxReferenceBytes = std::size_t{256} << 20;

}  // namespace

ui::Picture ReadReference(ui::Imaging& images, ui::FileSystem& files, const ui::FileName& name,
                          const Region& region) {
  const std::string named = "\"" + name.Shown + "\"";
  std::string bytes;
  try {
    bytes = files.Read(name.Exact, kMaxReferenceBytes + 1);
  } catch (const ui::InOutError& error) {
    throw Failure{kBadInput, "cannot read " + named + ": " + error.Reason()};
  }
  if (bytes.size() > kMaxReferenceBytes) {
    throw Failure{kBadInput, named + " is too large for a picture of the region"};
  }
  // No picture is wider than a 32-bit side: a region that is takes any.
  const auto side = [](std::int64_t pixels) {
    return std::int32_t(std::min<std::int64_t>(pixels, INT32_MAX));
  };
  ui::Picture picture;
  ui::Size size;
  try {
    picture =
        std::move(images.Decode(bytes, {side(region.Width), side(region.Height)}).Picture.Pixels);
    size = {picture.Width, picture.Height};
  } catch (const ui::TooLargeImage& error) {
    size = error.PictureSize();
  } catch (const ui::NoImage& error) {
    throw Failure{kBadInput, "cannot compare with " + named + ": " + error.what()};
  }
  if (size.width != region.Width || size.height != region.Height) {
    throw Failure{kBadInput, named + " is " + std::to_string(size.width) + " x " +
                                 std::to_string(size.height) + " pixels, the region " +
                                 std::to_string(region.Width) + " x " +
                                 std::to_string(region.Height)};
  }
  return picture;
}
