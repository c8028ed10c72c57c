// Pictures through the system's imaging component and the screen, as zonepick-find reads and
// saves them.
#include "ui/win32/imaging.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <vector>

#include "tests/win32/target_window.h"
#include "ui/win32/screen_pixels.h"

namespace {

using test::TargetWindow;

constexpr ui::Size kNoLimit{1 << 16, 1 << 16};

// Every channel of every pixel differs from its neighbours', so a swapped channel, a lost row or a
// shifted column shows.
ui::Picture Pattern(std::int32_t width, std::int32_t height) {
  ui::Picture picture;
  picture.Resize(width, height);
  for (std::int32_t y = 0; y < height; ++y)
    for (std::int32_t x = 0; x < width; ++x)
      picture.SetPixel(x, y,
                       ui::Color((x * 37 + y * 11) & 0xFF) |
                           ui::Color((x * 5 + y * 71 + 9) & 0xFF) << 8 |
                           ui::Color((x * 13 + y * 3 + 200) & 0xFF) << 16);
  return picture;
}

void ExpectSamePixels(const ui::Picture& a, const ui::Picture& b, const std::string& what) {
  ASSERT_EQ(a.Width, b.Width) << what;
  ASSERT_EQ(a.Height, b.Height) << what;
  for (std::int32_t y = 0; y < a.Height; ++y) {
    ASSERT_EQ(std::memcmp(a.Row(y), b.Row(y), std::size_t(a.Width) * 3), 0) << what << " row " << y;
  }
}

// A resource of this program, as tests/win32/pictures/pictures.rc puts the pictures in.
std::string Resource(const char* type, const std::string& name) {
  const HRSRC found = ::FindResourceA(nullptr, name.c_str(), type);
  const HGLOBAL loaded = found ? ::LoadResource(nullptr, found) : nullptr;
  const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
  if (!bytes) return {};
  return std::string(static_cast<const char*>(bytes), ::SizeofResource(nullptr, found));
}

BOOL CALLBACK AddName(HMODULE, LPCSTR, LPSTR name, LONG_PTR names) {
  reinterpret_cast<std::vector<std::string>*>(names)->push_back(name);
  return TRUE;
}

std::vector<std::string> PictureNames() {
  std::vector<std::string> names;
  ::EnumResourceNamesA(nullptr, "PICTURE", AddName, reinterpret_cast<LONG_PTR>(&names));
  return names;
}

// What tests/win32/make_pictures.py says a picture file means.
struct Expected {
  ui::MaskedPicture Picture;
  std::optional<int> Dpi;
};

Expected ReadExpected(const std::string& text) {
  std::istringstream head(text.substr(0, text.find('\n')));
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::string dpi;
  head >> width >> height >> dpi;
  Expected expected;
  if (dpi != "-") expected.Dpi = std::stoi(dpi);
  expected.Picture.Pixels.Resize(width, height);
  const char* pixel = text.data() + text.find('\n') + 1;
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x, pixel += 4) {
      std::memcpy(expected.Picture.Pixels.Row(y) + std::size_t(x) * 3, pixel, 3);
      expected.Picture.Counted.push_back(pixel[3] != 0);
    }
  }
  return expected;
}

std::vector<bool> MaskOf(const ui::MaskedPicture& picture) {
  std::vector<bool> mask;
  for (std::int32_t y = 0; y < picture.Pixels.Height; ++y)
    for (std::int32_t x = 0; x < picture.Pixels.Width; ++x) mask.push_back(picture.Counts(x, y));
  return mask;
}

// Palette, grey and colour PNGs of every depth, with alpha or a transparent colour; BMPs of every
// depth, stored either way up; each recording a resolution or none.
TEST(Imaging, EveryKindOfPictureFileGivesThePixelsAndTheMaskItMeans) {
  win32::Imaging imaging;
  const std::vector<std::string> names = PictureNames();
  ASSERT_FALSE(names.empty()) << "no pictures in the program's resources";
  for (const std::string& name : names) {
    const Expected expected = ReadExpected(Resource("EXPECTED", name));
    ui::DecodedPicture decoded;
    try {
      decoded = imaging.Decode(Resource("PICTURE", name), kNoLimit);
    } catch (const ui::NoImage& error) {
      ADD_FAILURE() << name << ": " << error.what();
      continue;
    }
    ExpectSamePixels(decoded.Picture.Pixels, expected.Picture.Pixels, name);
    EXPECT_EQ(MaskOf(decoded.Picture), expected.Picture.Counted) << name;
    // A mask only where some pixel does not count.
    const auto& counted = expected.Picture.Counted;
    EXPECT_EQ(decoded.Picture.Counted.empty(),
              std::find(counted.begin(), counted.end(), false) == counted.end())
        << name;
    EXPECT_EQ(decoded.Dpi, expected.Dpi) << name;
  }
}

// The resolution as the file's bytes hold it: the pHYs chunk's pixels per unit across and its unit,
// or a BMP's pixels per metre across and down; nothing for a PNG without pHYs.
std::optional<std::vector<std::uint32_t>> RecordedResolution(const std::string& bytes) {
  const auto byte = [&](std::size_t at) { return std::uint32_t(std::uint8_t(bytes[at])); };
  if (bytes.compare(0, 2, "BM") == 0) {
    const auto little = [&](std::size_t at) {
      return byte(at) | byte(at + 1) << 8 | byte(at + 2) << 16 | byte(at + 3) << 24;
    };
    return std::vector<std::uint32_t>{little(38), little(42)};
  }
  const auto phys = bytes.find("pHYs");
  if (phys == std::string::npos) return std::nullopt;
  const auto big = [&](std::size_t at) {
    return byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
  };
  return std::vector<std::uint32_t>{big(phys + 4), big(phys + 8), byte(phys + 12)};
}

// Widths whose rows need 0 to 3 bytes of padding, in both formats, with and without a DPI.
TEST(Imaging, PngAndBmpKeepEveryPixelAndTheDpi) {
  win32::Imaging imaging;
  struct Format {
    ui::ImageFormat format;
    std::string starts;
  } formats[] = {{ui::ImageFormat::Png, "\x89PNG\r\n"}, {ui::ImageFormat::Bmp, "BM"}};
  for (const auto& f : formats) {
    const bool png = f.format == ui::ImageFormat::Png;
    for (const std::int32_t width : {1, 2, 3, 4, 101}) {
      // With the pixels per metre the DPIs of scaled displays are recorded as.
      for (const auto& [dpi, per_metre] : std::vector<std::pair<std::optional<int>, std::uint32_t>>{
               {std::nullopt, 0}, {96, 3780}, {120, 4724}, {144, 5669}, {192, 7559}}) {
        const ui::Picture picture = Pattern(width, 7);
        const std::string what = f.starts.substr(0, 2) + " " + std::to_string(width) + " at " +
                                 (dpi ? std::to_string(*dpi) : "no") + " DPI";
        const std::string bytes = imaging.Encode(picture, f.format, dpi);
        EXPECT_EQ(bytes.substr(0, f.starts.size()), f.starts) << what;
        using Resolution = std::optional<std::vector<std::uint32_t>>;
        const Resolution recorded =
            png ? (dpi ? Resolution({per_metre, per_metre, 1}) : std::nullopt)
                : Resolution({per_metre, per_metre});
        EXPECT_EQ(RecordedResolution(bytes), recorded) << what;
        const ui::DecodedPicture decoded = imaging.Decode(bytes, kNoLimit);
        ExpectSamePixels(decoded.Picture.Pixels, picture, what);
        EXPECT_TRUE(decoded.Picture.Counted.empty()) << what;
        EXPECT_EQ(decoded.Dpi, dpi) << what;
      }
    }
  }
}

// The size the file states is enough: a picture larger than the limit is refused even when the
// rest of its file is gone, which a decoder would have to read first.
TEST(Imaging, APictureLargerThanTheLimitIsRefusedBeforeItIsDecoded) {
  win32::Imaging imaging;
  const std::string huge = Resource("HUGE", "HUGE_PNG");
  const std::string small = Resource("PICTURE", "RGB_8_PNG");  // 7 x 5
  const struct {
    std::string bytes;
    ui::Size limit;
    std::optional<ui::Size> refused;
  } cases[] = {
      {huge, {1920, 1080}, ui::Size{10000, 10000}},
      {huge.substr(0, 64), {1920, 1080}, ui::Size{10000, 10000}},
      {huge, {10000, 9999}, ui::Size{10000, 10000}},
      {small, {6, 5}, ui::Size{7, 5}},
      {small, {7, 4}, ui::Size{7, 5}},
      {small, {7, 5}, std::nullopt},
  };
  for (const auto& c : cases) {
    const std::string what = std::to_string(c.bytes.size()) + " bytes within " +
                             std::to_string(c.limit.width) + " x " + std::to_string(c.limit.height);
    try {
      const ui::DecodedPicture decoded = imaging.Decode(c.bytes, c.limit);
      EXPECT_FALSE(c.refused) << what;
      EXPECT_EQ(decoded.Picture.Pixels.Width, 7) << what;
    } catch (const ui::TooLargeImage& error) {
      ASSERT_TRUE(c.refused) << what << ": " << error.what();
      EXPECT_EQ(error.PictureSize().width, c.refused->width) << what;
      EXPECT_EQ(error.PictureSize().height, c.refused->height) << what;
      EXPECT_EQ(std::string(error.what()),
                "its picture is " + std::to_string(c.refused->width) + " x " +
                    std::to_string(c.refused->height) + " pixels, more than " +
                    std::to_string(c.limit.width) + " x " + std::to_string(c.limit.height));
    }
  }
}

TEST(Imaging, BytesThatHoldNoPictureOrABrokenOneAreNoImageThatSaysWhich) {
  win32::Imaging imaging;
  const std::string png = imaging.Encode(Pattern(40, 30), ui::ImageFormat::Png, std::nullopt);
  const std::string bmp = imaging.Encode(Pattern(40, 30), ui::ImageFormat::Bmp, std::nullopt);
  std::string scrambled = png;
  for (std::size_t at = png.find("IDAT") + 4; at < png.size() - 12; ++at) scrambled[at] ^= 0x5A;
  const std::string none = "it holds no PNG or BMP picture";
  const std::string broken = "its picture is cut short or damaged";
  const struct {
    std::string bytes;
    std::string message;
  } cases[] = {
      {"", none},
      {"not a picture", none},
      {"GIF89a\x01\x00\x01\x00\x00\x00\x00;", none},
      {png.substr(0, 20), broken},
      {png.substr(0, png.size() / 2), broken},
      {scrambled, broken},
      {bmp.substr(0, 30), broken},
      {bmp.substr(0, bmp.size() / 2), broken},
  };
  for (const auto& c : cases) {
    try {
      imaging.Decode(c.bytes, kNoLimit);
      ADD_FAILURE() << "decoded " << c.bytes.size() << " bytes";
    } catch (const ui::NoImage& error) {
      EXPECT_EQ(error.what(), c.message) << c.bytes.size() << " bytes";
    }
  }
}

// The screen's pixels where the target stands, not the window's own, and the corner where it is.
TEST(Imaging, ReadScreenGivesWhatThePersonSees) {
  const TargetWindow target("Screen read target");
  win32::ScreenPixels pixels;
  const ui::Rect screen = pixels.ScreenArea();
  EXPECT_LE(screen.left, TargetWindow::kLeft);
  EXPECT_GE(screen.right, TargetWindow::kLeft + TargetWindow::kWidth);
  ui::Picture picture;
  const ui::Rect area{TargetWindow::kLeft + 10, TargetWindow::kTop + 5, TargetWindow::kLeft + 43,
                      TargetWindow::kTop + 25};
  ASSERT_TRUE(pixels.ReadScreen(area, picture));
  ASSERT_EQ(picture.Width, 33);
  ASSERT_EQ(picture.Height, 20);
  for (std::int32_t y = 0; y < picture.Height; ++y)
    for (std::int32_t x = 0; x < picture.Width; ++x)
      ASSERT_EQ(picture.Pixel(x, y), TargetWindow::Pattern(x + 10, y + 5)) << x << "," << y;
}

}  // namespace
