#include "ui/picture_header.h"

#include <cstdint>
#include <cstring>

namespace ui {
namespace {

constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kPngSignatureSize = 8;
// The signature, then IHDR's length, type, width and height.
constexpr std::size_t kPngSizeEnd = kPngSignatureSize + 16;
constexpr std::size_t kChunkFrame = 12;  // length, type and CRC around a chunk's data
constexpr std::size_t kPhysSize = 9;     // pixels per unit across, down, and the unit
constexpr std::uint8_t kPhysUnitMetre = 1;

constexpr std::size_t kBmpFileHeader = 14;
constexpr std::uint32_t kBmpCoreHeader = 12;  // the oldest layout: 16-bit sizes, no resolution
constexpr std::uint32_t kBmpInfoHeader = 40;  // and every later one, which begins as it does

[[noreturn]] void Damaged() { throw NoImage("its picture is cut short or damaged"); }

std::uint32_t BigEndian32(const std::string& bytes, std::size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

std::uint32_t LittleEndian32(const std::string& bytes, std::size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
}

std::uint16_t LittleEndian16(const std::string& bytes, std::size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return std::uint16_t(p[1] << 8 | p[0]);
}

// A stated size, which must fit the picture's 32-bit signed sizes.
std::int32_t Side(std::int64_t pixels) {
  if (pixels <= 0 || pixels > INT32_MAX) Damaged();
  return std::int32_t(pixels);
}

std::optional<int> DpiFromPerMetre(std::int64_t pixels_per_metre) {
  if (pixels_per_metre <= 0) return std::nullopt;
  const int dpi = DpiOf(pixels_per_metre);
  if (dpi <= 0) return std::nullopt;
  return dpi;
}

// pHYs must come before the first IDAT; one after it, or none, records nothing.
std::optional<int> PngDpi(const std::string& bytes) {
  std::size_t at = kPngSignatureSize;
  while (bytes.size() - at >= kChunkFrame) {
    const std::uint64_t length = BigEndian32(bytes, at);
    const auto is = [&](const char* type) { return bytes.compare(at + 4, 4, type) == 0; };
    if (is("IDAT") || is("IEND")) break;
    if (length > bytes.size() - at - kChunkFrame) break;
    if (is("pHYs") && length == kPhysSize) {
      if (std::uint8_t(bytes[at + 8 + 8]) != kPhysUnitMetre) return std::nullopt;
      return DpiFromPerMetre(BigEndian32(bytes, at + 8));
    }
    at += kChunkFrame + std::size_t(length);
  }
  return std::nullopt;
}

PictureHeader ReadPng(const std::string& bytes) {
  if (bytes.size() < kPngSizeEnd || bytes.compare(kPngSignatureSize + 4, 4, "IHDR") != 0) {
    Damaged();
  }
  return {ImageFormat::Png,
          {Side(BigEndian32(bytes, 16)), Side(BigEndian32(bytes, 20))},
          PngDpi(bytes)};
}

PictureHeader ReadBmp(const std::string& bytes) {
  if (bytes.size() < kBmpFileHeader + 4) Damaged();
  const std::uint32_t header = LittleEndian32(bytes, kBmpFileHeader);
  if (header == kBmpCoreHeader && bytes.size() >= kBmpFileHeader + kBmpCoreHeader) {
    return {ImageFormat::Bmp,
            {Side(LittleEndian16(bytes, 18)), Side(LittleEndian16(bytes, 20))},
            std::nullopt};
  }
  if (header < kBmpInfoHeader || bytes.size() < kBmpFileHeader + kBmpInfoHeader) Damaged();
  // A negative height is a picture stored from the top down.
  const std::int64_t height = std::int32_t(LittleEndian32(bytes, 22));
  return {ImageFormat::Bmp,
          {Side(std::int32_t(LittleEndian32(bytes, 18))), Side(height < 0 ? -height : height)},
          DpiFromPerMetre(std::int32_t(LittleEndian32(bytes, 38)))};
}

}  // namespace

PictureHeader ReadPictureHeader(const std::string& bytes) {
  if (bytes.compare(0, kPngSignatureSize, kPngSignature, kPngSignatureSize) == 0) {
    return ReadPng(bytes);
  }
  if (bytes.compare(0, 2, "BM") == 0) return ReadBmp(bytes);
  throw NoImage("it holds no PNG or BMP picture");
}

int DpiOf(std::int64_t pixels_per_metre) { return int((pixels_per_metre * 254 + 5000) / 10000); }

}  // namespace ui
