#include "zonepick-find/saving.h"

#include <string>

#include "ui/atomic_write.h"
#include "zonepick-find/failure.h"
#include "zonepick-find/region_pixels.h"

namespace {

bool NamesBmp(const std::string& name) {
  if (name.size() < 4) return false;
  std::string end = name.substr(name.size() - 4);
  for (char& c : end) c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return end == ".bmp";
}

}  // namespace

void SaveRegionImage(ui::WindowSystem& windows, ui::WindowSearch& search, ui::ScreenPixels& screen,
                     ui::Imaging& images, ui::FileSystem& files, ui::WindowHandle window,
                     const Region& region, const SaveRequest& request,
                     const std::optional<ui::Picture>& look) {
  RegionLook now;
  if (!look) {
    now = LookAtRegion(windows, search, screen, window, region);
    if (now.Result != RegionLook::Outcome::Seen) {
      throw Failure{kActionFailed,
                    UnseenReason(now, request.BroughtToFront) + "; nothing was saved"};
    }
  }
  const ui::Picture& pixels = look ? *look : now.Pixels;
  std::string bytes;
  try {
    // By the name the file gets: Windows drops a trailing dot or space of it. The DPI recorded is
    // the scale its pixels are at, which a search with it checks.
    bytes = images.Encode(pixels,
                          NamesBmp(files.NameOnDisk(request.File.Exact)) ? ui::ImageFormat::Bmp
                                                                         : ui::ImageFormat::Png,
                          windows.WindowDpi(window));
  } catch (const ui::Error& error) {
    throw Failure{kActionFailed, "cannot save \"" + request.File.Shown + "\": " + error.what()};
  }
  try {
    ui::WriteFileAtomically(files, request.File, bytes);
  } catch (const ui::InOutError& error) {
    throw Failure{kActionFailed, error.what()};
  }
}
