// Picture files without the system: what a file's header states (size and DPI, read before any
// decoder sees the file), and the simulated imaging that the tests of zonepick-find hand pictures
// through.
#include "ui/sim/imaging.h"

#include <gtest/gtest.h>

#include <functional>

#include "ui/picture_header.h"

namespace {

std::string BigEndian(std::uint32_t value) {
  return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string LittleEndian(std::uint32_t value) {
  return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

// The reader looks at no CRC: four zeros stand for it.
std::string Chunk(const std::string& type, const std::string& data) {
  return BigEndian(std::uint32_t(data.size())) + type + data + std::string(4, '\0');
}

std::string Phys(std::uint32_t across, std::uint32_t down, char unit) {
  return Chunk("pHYs", BigEndian(across) + BigEndian(down) + unit);
}

std::string Png(std::uint32_t width, std::uint32_t height, const std::string& before_data = "",
                const std::string& after_data = "") {
  return std::string("\x89PNG\r\n\x1a\n", 8) +
         Chunk("IHDR", BigEndian(width) + BigEndian(height) + std::string("\x08\x02\0\0\0", 5)) +
         before_data + Chunk("IDAT", "xx") + after_data + Chunk("IEND", "");
}

std::string Bmp(std::int32_t width, std::int32_t height, std::int32_t per_metre) {
  return "BM" + std::string(12, '\0') + LittleEndian(40) + LittleEndian(std::uint32_t(width)) +
         LittleEndian(std::uint32_t(height)) + std::string(12, '\0') +
         LittleEndian(std::uint32_t(per_metre)) + LittleEndian(std::uint32_t(per_metre)) +
         std::string(8, '\0');
}

// The oldest BMP layout: 16-bit sizes and no resolution.
std::string CoreBmp(std::uint16_t width, std::uint16_t height) {
  return "BM" + std::string(12, '\0') + LittleEndian(12) +
         std::string{char(width), char(width >> 8), char(height), char(height >> 8)} +
         std::string(4, '\0');
}

TEST(PictureHeader, StatesTheSizeAndTheDpiTheFileRecords) {
  const struct {
    std::string what;
    std::string bytes;
    ui::ImageFormat format;
    ui::Size size;
    std::optional<int> dpi;
  } cases[] = {
      {"PNG without pHYs", Png(640, 480), ui::ImageFormat::Png, {640, 480}, std::nullopt},
      {"PNG at 96 DPI", Png(7, 5, Phys(3780, 3780, 1)), ui::ImageFormat::Png, {7, 5}, 96},
      {"PNG at 144 DPI after another chunk",
       Png(7, 5, Chunk("gAMA", BigEndian(45455)) + Phys(5669, 5669, 1)),
       ui::ImageFormat::Png,
       {7, 5},
       144},
      {"PNG with pixels not square: across",
       Png(7, 5, Phys(7559, 3780, 1)),
       ui::ImageFormat::Png,
       {7, 5},
       192},
      {"PNG with no unit: only the shape",
       Png(7, 5, Phys(3780, 3780, 0)),
       ui::ImageFormat::Png,
       {7, 5},
       std::nullopt},
      {"PNG with pHYs after its pixels",
       Png(7, 5, "", Phys(3780, 3780, 1)),
       ui::ImageFormat::Png,
       {7, 5},
       std::nullopt},
      {"PNG with 0 per metre",
       Png(7, 5, Phys(0, 0, 1)),
       ui::ImageFormat::Png,
       {7, 5},
       std::nullopt},
      {"PNG cut inside pHYs",
       Png(7, 5, Phys(3780, 3780, 1)).substr(0, 40),
       ui::ImageFormat::Png,
       {7, 5},
       std::nullopt},
      {"BMP bottom-up at 120 DPI", Bmp(33, 20, 4724), ui::ImageFormat::Bmp, {33, 20}, 120},
      {"BMP top-down", Bmp(33, -20, 0), ui::ImageFormat::Bmp, {33, 20}, std::nullopt},
      {"BMP with a negative resolution",
       Bmp(33, 20, -3780),
       ui::ImageFormat::Bmp,
       {33, 20},
       std::nullopt},
      {"BMP of the oldest layout", CoreBmp(300, 2), ui::ImageFormat::Bmp, {300, 2}, std::nullopt},
      {"PNG of 10000 x 10000",
       Png(10000, 10000),
       ui::ImageFormat::Png,
       {10000, 10000},
       std::nullopt},
  };
  for (const auto& c : cases) {
    const ui::PictureHeader header = ui::ReadPictureHeader(c.bytes);
    EXPECT_EQ(header.Format, c.format) << c.what;
    EXPECT_EQ(header.Dimensions.width, c.size.width) << c.what;
    EXPECT_EQ(header.Dimensions.height, c.size.height) << c.what;
    EXPECT_EQ(header.Dpi, c.dpi) << c.what;
  }
}

TEST(PictureHeader, BytesOfNoPictureOrOfABrokenOneAreNoImageThatSaysWhich) {
  const std::string none = "it holds no PNG or BMP picture";
  const std::string broken = "its picture is cut short or damaged";
  const struct {
    std::string what;
    std::string bytes;
    std::string message;
  } cases[] = {
      {"nothing", "", none},
      {"text", "six lines\r\n", none},
      {"a GIF", "GIF89a\x01\x00\x01\x00", none},
      {"half a PNG signature", "\x89PN", none},
      {"a PNG cut in its size", Png(7, 5).substr(0, 20), broken},
      {"a PNG whose first chunk is not IHDR", Png(7, 5).replace(12, 4, "IDAT"), broken},
      {"a PNG of width 0", Png(0, 5), broken},
      {"a PNG wider than a picture can be", Png(0x80000000u, 5), broken},
      {"a BMP cut in its header", Bmp(33, 20, 0).substr(0, 30), broken},
      {"a BMP of negative width", Bmp(-33, 20, 0), broken},
      {"a BMP with a header of no known layout", Bmp(33, 20, 0).replace(14, 4, LittleEndian(20)),
       broken},
  };
  for (const auto& c : cases) {
    try {
      ui::ReadPictureHeader(c.bytes);
      ADD_FAILURE() << c.what << " was read";
    } catch (const ui::NoImage& error) {
      EXPECT_EQ(error.what(), c.message) << c.what;
    }
  }
}

// The DPIs of scaled displays, from the pixels per metre encoders write for them (rounded, as
// Windows' imaging component writes them, or cut off).
TEST(PictureHeader, DpiOfPixelsPerMetreIsTheNearestWholeDpi) {
  const struct {
    std::int64_t per_metre;
    int dpi;
  } cases[] = {{2835, 72},  {3780, 96},  {3779, 96},  {4724, 120},  {5669, 144},
               {5668, 144}, {7559, 192}, {7558, 192}, {11339, 288}, {1, 0}};
  for (const auto& c : cases) EXPECT_EQ(ui::DpiOf(c.per_metre), c.dpi) << c.per_metre;
}

ui::MaskedPicture Masked(std::int32_t width, std::int32_t height,
                         const std::function<bool(std::int32_t, std::int32_t)>& counts) {
  ui::MaskedPicture picture;
  picture.Pixels.Resize(width, height);
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      picture.Pixels.SetPixel(x, y, ui::Color(x * 40 + y * 3));
      picture.Counted.push_back(counts(x, y));
    }
  }
  return picture;
}

// A test's reference comes back as a real file's would: the pixels, the mask only where some pixel
// does not count, the DPI, and the refusal of a picture larger than the limit by its size.
TEST(SimImaging, AFileGivesBackItsPixelsMaskAndDpiWithinTheLimit) {
  sim::Imaging imaging;
  const ui::MaskedPicture holed =
      Masked(5, 3, [](std::int32_t x, std::int32_t y) { return !(x == 2 && y == 1); });
  const ui::MaskedPicture whole = Masked(5, 3, [](std::int32_t, std::int32_t) { return true; });
  for (const std::optional<int> dpi : {std::optional<int>(), std::optional<int>(144)}) {
    const ui::DecodedPicture decoded =
        imaging.Decode(sim::Imaging::FileBytes(holed, ui::ImageFormat::Png, dpi), {5, 3});
    EXPECT_EQ(decoded.Picture.Pixels.Bytes, holed.Pixels.Bytes);
    EXPECT_EQ(decoded.Picture.Counted, holed.Counted);
    EXPECT_EQ(decoded.Dpi, dpi);
  }
  EXPECT_TRUE(imaging.Decode(sim::Imaging::FileBytes(whole, ui::ImageFormat::Bmp, 96), {5, 3})
                  .Picture.Counted.empty());
  const ui::DecodedPicture saved =
      imaging.Decode(imaging.Encode(holed.Pixels, ui::ImageFormat::Png, 120), {5, 3});
  EXPECT_EQ(saved.Picture.Pixels.Bytes, holed.Pixels.Bytes);
  EXPECT_TRUE(saved.Picture.Counted.empty());
  EXPECT_EQ(saved.Dpi, 120);

  for (const ui::Size limit : {ui::Size{4, 3}, ui::Size{5, 2}}) {
    try {
      imaging.Decode(sim::Imaging::FileBytes(holed, ui::ImageFormat::Png, std::nullopt), limit);
      ADD_FAILURE() << "decoded within " << limit.width << " x " << limit.height;
    } catch (const ui::TooLargeImage& error) {
      EXPECT_EQ(error.PictureSize().width, 5);
      EXPECT_EQ(error.PictureSize().height, 3);
    }
  }
  const std::string file = sim::Imaging::FileBytes(holed, ui::ImageFormat::Png, std::nullopt);
  EXPECT_THROW(imaging.Decode(file.substr(0, file.size() - 1), {5, 3}), ui::NoImage);
  EXPECT_THROW(imaging.Decode("GIF89a", {5, 3}), ui::NoImage);
}

}  // namespace
