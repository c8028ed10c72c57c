#include "zonepick-find/reference_image.h"

#include <string>

#include "zonepick-find/failure.h"
#include "zonepick-find/named_file.h"

namespace {

// More than an uncompressed BMP of an 8K screen.
constexpr std::size_t kMaxReferenceBytes = std::size_t{256} << 20;

std::string SizeWords(const ui::Size& size) {
  return std::to_string(size.width) + " x " + std::to_string(size.height);
}

void RequireWithin(const std::string& named, const ui::Size& size, const ReferenceLimit& limit) {
  if (size.width > limit.Size.width || size.height > limit.Size.height) {
    throw Failure{kBadInput, named + " is " + SizeWords(size) + " pixels, larger than " +
                                 limit.Where + " of " + SizeWords(limit.Size)};
  }
}

}  // namespace

Reference ReadReference(ui::Imaging& images, ui::FileSystem& files, const ui::FileName& name,
                        const ReferenceLimit& limit) {
  const std::string named = "\"" + name.Shown + "\"";
  const std::string bytes = ReadNamedFile(files, name, named, kMaxReferenceBytes + 1);
  if (bytes.size() > kMaxReferenceBytes) {
    throw Failure{kBadInput, named + " is too large for a picture of the region"};
  }
  Reference reference;
  reference.Name = name.Shown;
  ui::Size size;
  try {
    ui::DecodedPicture decoded = images.Decode(bytes, limit.Size);
    reference.Picture = std::move(decoded.Picture);
    reference.Dpi = decoded.Dpi;
    size = {reference.Picture.Pixels.Width, reference.Picture.Pixels.Height};
  } catch (const ui::TooLargeImage& error) {
    size = error.PictureSize();
  } catch (const ui::NoImage& error) {
    throw Failure{kBadInput, "cannot compare with " + named + ": " + error.what()};
  }
  if (limit.Exactly && (size.width != limit.Size.width || size.height != limit.Size.height)) {
    throw Failure{kBadInput, named + " is " + SizeWords(size) + " pixels, " + limit.Where + " " +
                                 SizeWords(limit.Size)};
  }
  RequireWithin(named, size, limit);
  return reference;
}

void RequireFits(const Reference& reference, const ReferenceLimit& limit) {
  const ui::Picture& pixels = reference.Picture.Pixels;
  RequireWithin("\"" + reference.Name + "\"", {pixels.Width, pixels.Height}, limit);
}

void RequireSameDpi(const Reference& reference, std::optional<int> window_dpi) {
  if (!reference.Dpi || !window_dpi || *reference.Dpi == *window_dpi) return;
  throw Failure{kBadInput, "\"" + reference.Name + "\" was saved at " +
                               std::to_string(*reference.Dpi) + " DPI, and the window shows " +
                               std::to_string(*window_dpi) +
                               " DPI now: save the picture again at this scale"};
}
