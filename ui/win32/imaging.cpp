#include "ui/win32/imaging.h"

#include <cstring>

#include "ui/win32/windows_api.h"

// clang-format off
#include <objbase.h>
#include <wincodec.h>
#include <wrl/client.h>
// clang-format on

#include "ui/win32/system_error.h"

namespace win32 {
namespace {

using Microsoft::WRL::ComPtr;

// A larger picture than any screen shows is refused before its memory is asked for.
constexpr unsigned long long kMaxPixels = 1ull << 27;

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

ComPtr<IWICImagingFactory> Factory() {
  ComPtr<IWICImagingFactory> factory;
  Check(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                           IID_PPV_ARGS(&factory)),
        "cannot be started");
  return factory;
}

}  // namespace

std::string Imaging::Encode(const ui::Picture& picture, ui::ImageFormat format) {
  ComScope com;
  const ComPtr<IWICImagingFactory> factory = Factory();
  ComPtr<IStream> stream;
  Check(::CreateStreamOnHGlobal(nullptr, TRUE, &stream), "has no memory for the file");
  ComPtr<IWICBitmapEncoder> encoder;
  Check(factory->CreateEncoder(
            format == ui::ImageFormat::Png ? GUID_ContainerFormatPng : GUID_ContainerFormatBmp,
            nullptr, &encoder),
        "has no encoder for the format");
  Check(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache), "cannot start the file");
  ComPtr<IWICBitmapFrameEncode> frame;
  ComPtr<IPropertyBag2> properties;
  Check(encoder->CreateNewFrame(&frame, &properties), "cannot start the picture");
  Check(frame->Initialize(properties.Get()), "cannot start the picture");
  Check(frame->SetSize(UINT(picture.Width), UINT(picture.Height)), "refuses the picture's size");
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

ui::Picture Imaging::Decode(const std::string& bytes) {
  ComScope com;
  const ComPtr<IWICImagingFactory> factory = Factory();
  ComPtr<IWICStream> stream;
  Check(factory->CreateStream(&stream), "cannot read from memory");
  Check(stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())),
                                     DWORD(bytes.size())),
        "cannot read from memory");
  ComPtr<IWICBitmapDecoder> decoder;
  if (FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                              &decoder))) {
    throw ui::NoImage("it holds no PNG or BMP picture");
  }
  GUID container{};
  if (FAILED(decoder->GetContainerFormat(&container)) ||
      !(IsEqualGUID(container, GUID_ContainerFormatPng) ||
        IsEqualGUID(container, GUID_ContainerFormatBmp))) {
    throw ui::NoImage("it holds no PNG or BMP picture");
  }
  ComPtr<IWICBitmapFrameDecode> frame;
  ComPtr<IWICFormatConverter> converter;
  UINT width = 0;
  UINT height = 0;
  if (FAILED(decoder->GetFrame(0, &frame)) || FAILED(factory->CreateFormatConverter(&converter)) ||
      FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat24bppBGR,
                                   WICBitmapDitherTypeNone, nullptr, 0.0,
                                   WICBitmapPaletteTypeCustom)) ||
      FAILED(converter->GetSize(&width, &height))) {
    throw ui::NoImage("its picture cannot be read");
  }
  if (width == 0 || height == 0 || (unsigned long long)width * height > kMaxPixels) {
    throw ui::NoImage("its picture has " + std::to_string(width) + " x " + std::to_string(height) +
                      " pixels");
  }
  ui::Picture picture;
  picture.Resize(std::int32_t(width), std::int32_t(height));
  if (FAILED(converter->CopyPixels(nullptr, UINT(picture.Stride()), UINT(picture.Bytes.size()),
                                   picture.Bytes.data()))) {
    throw ui::NoImage("its pixels cannot be read");
  }
  return picture;
}

}  // namespace win32
