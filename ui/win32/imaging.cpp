#include "ui/win32/imaging.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "ui/win32/windows_api.h"

// clang-format off
#include <objbase.h>
#include <wincodec.h>
#include <wrl/client.h>
// clang-format on

#include "ui/picture_header.h"
#include "ui/win32/system_error.h"

namespace win32 {
namespace {

using Microsoft::WRL::ComPtr;

// Rows of BGRA copied at a time: the whole picture in that form would double its memory.
constexpr std::size_t kBandBytes = std::size_t{1} << 20;

// COM for this thread for as long as it lives; a thread that has it already in another mode keeps
// that, which the imaging component works in as well.
class ComScope {
 public:
  ComScope() : result_(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ~ComScope() {
    if (SUCCEEDED(result_)) ::CoUninitialize();
  }
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;

 private:
  HRESULT result_;
};

// A HGLOBAL's bytes, locked for as long as this lives.
class GlobalLock {
 public:
  explicit GlobalLock(HGLOBAL memory) : memory_(memory), bytes_(::GlobalLock(memory)) {}
  ~GlobalLock() {
    if (bytes_) ::GlobalUnlock(memory_);
  }
  GlobalLock(const GlobalLock&) = delete;
  GlobalLock& operator=(const GlobalLock&) = delete;
  const char* Bytes() const { return static_cast<const char*>(bytes_); }

 private:
  HGLOBAL memory_;
  void* bytes_;
};

void Check(HRESULT result, const char* what) {
  if (FAILED(result)) ThrowSystemError(DWORD(result), std::string("the imaging component ") + what);
}

[[noreturn]] void Damaged() { throw ui::NoImage("its picture is cut short or damaged"); }

void RefuseLargerThan(ui::Size size, ui::Size limit) {
  if (size.width > limit.width || size.height > limit.height) throw ui::TooLargeImage(size, limit);
}

// The converter's pixels in bands of rows: the colours into the picture, and a pixel whose alpha
// is 0 into the mask as one that does not count.
ui::MaskedPicture ToMaskedPicture(IWICBitmapSource& pixels, std::int32_t width,
                                  std::int32_t height) {
  ui::MaskedPicture picture;
  picture.Pixels.Resize(width, height);
  const std::size_t stride = std::size_t(width) * 4;
  const std::int32_t band_rows = std::int32_t(std::max<std::size_t>(1, kBandBytes / stride));
  std::vector<BYTE> band(stride * std::size_t(std::min(band_rows, height)));
  bool all_count = true;
  for (std::int32_t top = 0; top < height; top += band_rows) {
    const std::int32_t rows = std::min(band_rows, height - top);
    const WICRect rect{0, top, width, rows};
    if (FAILED(pixels.CopyPixels(&rect, UINT(stride), UINT(stride * std::size_t(rows)),
                                 band.data()))) {
      Damaged();
    }
    for (std::int32_t y = 0; y < rows; ++y) {
      const BYTE* from = band.data() + stride * std::size_t(y);
      std::uint8_t* to = picture.Pixels.Row(top + y);
      for (std::int32_t x = 0; x < width; ++x, from += 4, to += 3) {
        to[0] = from[0];
        to[1] = from[1];
        to[2] = from[2];
        if (from[3] == 0) {
          if (all_count) {
            picture.Counted = std::vector<bool>(std::size_t(width) * std::size_t(height), true);
            all_count = false;
          }
          picture.Counted[std::size_t(top + y) * std::size_t(width) + std::size_t(x)] = false;
        }
      }
    }
  }
  return picture;
}

}  // namespace

struct Imaging::Component {
  ComScope com;
  ComPtr<IWICImagingFactory> factory;
};

Imaging::Imaging() = default;
Imaging::~Imaging() = default;

IWICImagingFactory& Imaging::Factory() {
  if (!component_) {
    auto component = std::make_unique<Component>();
    Check(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                             IID_PPV_ARGS(&component->factory)),
          "cannot be started");
    component_ = std::move(component);
  }
  return *component_->factory.Get();
}

std::string Imaging::Encode(const ui::Picture& picture, ui::ImageFormat format,
                            std::optional<int> dpi) {
  IWICImagingFactory& factory = Factory();
  ComPtr<IStream> stream;
  Check(::CreateStreamOnHGlobal(nullptr, TRUE, &stream), "has no memory for the file");
  ComPtr<IWICBitmapEncoder> encoder;
  Check(factory.CreateEncoder(
            format == ui::ImageFormat::Png ? GUID_ContainerFormatPng : GUID_ContainerFormatBmp,
            nullptr, &encoder),
        "has no encoder for the format");
  Check(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache), "cannot start the file");
  ComPtr<IWICBitmapFrameEncode> frame;
  ComPtr<IPropertyBag2> properties;
  Check(encoder->CreateNewFrame(&frame, &properties), "cannot start the picture");
  Check(frame->Initialize(properties.Get()), "cannot start the picture");
  Check(frame->SetSize(UINT(picture.Width), UINT(picture.Height)), "refuses the picture's size");
  // Without one the file records none: a reader then takes its own default, not ours.
  if (dpi) Check(frame->SetResolution(*dpi, *dpi), "refuses the resolution");
  WICPixelFormatGUID pixels = GUID_WICPixelFormat24bppBGR;
  Check(frame->SetPixelFormat(&pixels), "refuses the pixels");
  // Both formats hold these pixels as they are; another answer would change the colours.
  if (!IsEqualGUID(pixels, GUID_WICPixelFormat24bppBGR)) {
    throw ui::Error("the imaging component cannot write 24-bit pixels");
  }
  Check(frame->WritePixels(UINT(picture.Height), UINT(picture.Stride()), UINT(picture.Bytes.size()),
                           const_cast<BYTE*>(picture.Bytes.data())),
        "cannot write the pixels");
  Check(frame->Commit(), "cannot finish the picture");
  Check(encoder->Commit(), "cannot finish the file");
  STATSTG stat{};
  Check(stream->Stat(&stat, STATFLAG_NONAME), "lost the file");
  HGLOBAL memory = nullptr;
  Check(::GetHGlobalFromStream(stream.Get(), &memory), "lost the file");
  const GlobalLock lock(memory);
  if (!lock.Bytes()) ThrowSystemError(::GetLastError(), "the imaging component lost the file");
  return std::string(lock.Bytes(), std::size_t(stat.cbSize.QuadPart));
}

ui::DecodedPicture Imaging::Decode(const std::string& bytes, ui::Size limit) {
  // The decoder of Wine, for one, expands the whole picture as soon as it reads the file: its
  // size and resolution come from the bytes first.
  const ui::PictureHeader header = ui::ReadPictureHeader(bytes);
  RefuseLargerThan(header.Dimensions, limit);
  IWICImagingFactory& factory = Factory();
  ComPtr<IWICStream> stream;
  Check(factory.CreateStream(&stream), "cannot read from memory");
  Check(stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())),
                                     DWORD(bytes.size())),
        "cannot read from memory");
  ComPtr<IWICBitmapDecoder> decoder;
  ComPtr<IWICBitmapFrameDecode> frame;
  ComPtr<IWICFormatConverter> converter;
  UINT width = 0;
  UINT height = 0;
  // Into 32-bit BGRA, which the converter makes of every PNG and BMP: it refuses 24-bit BGR for
  // grey, palette and 16-bit ones, and only this keeps the alpha.
  if (FAILED(factory.CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                             &decoder)) ||
      FAILED(decoder->GetFrame(0, &frame)) || FAILED(frame->GetSize(&width, &height)) ||
      FAILED(factory.CreateFormatConverter(&converter)) ||
      FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGRA,
                                   WICBitmapDitherTypeNone, nullptr, 0.0,
                                   WICBitmapPaletteTypeCustom))) {
    Damaged();
  }
  // Another size than the file states would be a picture the limit was not asked about.
  if (width != UINT(header.Dimensions.width) || height != UINT(header.Dimensions.height)) {
    Damaged();
  }
  return {ToMaskedPicture(*converter.Get(), header.Dimensions.width, header.Dimensions.height),
          header.Dpi};
}

}  // namespace win32
