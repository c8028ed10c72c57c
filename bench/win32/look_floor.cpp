// look_floor.exe look|save [REPETITIONS]
//
// The floors of zonepick-find's looks at the whole client area of the foreground window,
// e2e_target.exe, in plain Win32:
//   look  a copy of the screen at the client area into a new 24-bit DIB, and one memory compare
//         of its pixels with an earlier copy
//   save  --save-image done plainly: the same copy of the screen, the imaging component
//         encoding it as a PNG straight into a file in the system's folder for temporary files
// Prints look_ms or save_ms, the median of REPETITIONS (default 5) after one not counted.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/win32/bench_target.h"
#include "bench/win32/figures.h"
#include "ui/win32/handles.h"
#include "ui/win32/windows_api.h"

// clang-format off
#include <objbase.h>
#include <wincodec.h>
#include <wrl/client.h>
// clang-format on

namespace {

using Microsoft::WRL::ComPtr;

struct ScreenCopy {
  win32::GdiObject<HBITMAP> dib;
  const BYTE* bits = nullptr;
  std::size_t bytes = 0;
  UINT stride = 0;
};

std::unique_ptr<ScreenCopy> CopyScreen(POINT origin, SIZE size) {
  auto copy = std::make_unique<ScreenCopy>();
  const win32::WindowDc screen(nullptr, ::GetDC(nullptr));
  const win32::MemoryDc memory(::CreateCompatibleDC(nullptr));
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = size.cx;
  info.bmiHeader.biHeight = -size.cy;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  copy->dib.Reset(::CreateDIBSection(memory.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!screen.Get() || !memory.Valid() || !copy->dib.Valid()) bench::Fail("no screen copy");
  const HGDIOBJ old = ::SelectObject(memory.Get(), copy->dib.Get());
  const BOOL copied =
      ::BitBlt(memory.Get(), 0, 0, size.cx, size.cy, screen.Get(), origin.x, origin.y, SRCCOPY);
  ::SelectObject(memory.Get(), old);
  ::GdiFlush();
  if (!copied) bench::Fail("the screen copy failed");
  copy->stride = UINT((size.cx * 3 + 3) & ~3);
  copy->bytes = std::size_t(copy->stride) * std::size_t(size.cy);
  copy->bits = static_cast<const BYTE*>(bits);
  return copy;
}

bool EncodePng(const ScreenCopy& copy, SIZE size, const std::wstring& file) {
  ComPtr<IWICImagingFactory> factory;
  ComPtr<IWICStream> stream;
  ComPtr<IWICBitmapEncoder> encoder;
  ComPtr<IWICBitmapFrameEncode> frame;
  ComPtr<IPropertyBag2> properties;
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
  return SUCCEEDED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_PPV_ARGS(&factory))) &&
         SUCCEEDED(factory->CreateStream(&stream)) &&
         SUCCEEDED(stream->InitializeFromFilename(file.c_str(), GENERIC_WRITE)) &&
         SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) &&
         SUCCEEDED(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)) &&
         SUCCEEDED(encoder->CreateNewFrame(&frame, &properties)) &&
         SUCCEEDED(frame->Initialize(properties.Get())) &&
         SUCCEEDED(frame->SetSize(UINT(size.cx), UINT(size.cy))) &&
         SUCCEEDED(frame->SetPixelFormat(&format)) &&
         SUCCEEDED(frame->WritePixels(UINT(size.cy), copy.stride, UINT(copy.bytes),
                                      const_cast<BYTE*>(copy.bits))) &&
         SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
}

}  // namespace

int main(int argc, char** argv) {
  const char* step = argc > 1 ? argv[1] : "";
  const int repetitions = bench::IntArgument(argc, argv, 2, 5, 1);
  const HWND target = bench::ForegroundTarget();
  const SIZE size = bench::ClientSize(target);
  POINT origin{0, 0};
  ::ClientToScreen(target, &origin);
  const std::unique_ptr<ScreenCopy> earlier = CopyScreen(origin, size);

  if (std::strcmp(step, "look") == 0) {
    const auto look = [&] {
      const std::unique_ptr<ScreenCopy> now = CopyScreen(origin, size);
      return std::memcmp(now->bits, earlier->bits, now->bytes) == 0;
    };
    const auto check = [](bool same) {
      if (!same) bench::Fail("the screen changed between two copies");
    };
    bench::PrintFigure("look_ms", bench::MedianMilliseconds(repetitions, look, check));
  } else if (std::strcmp(step, "save") == 0) {
    if (FAILED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) bench::Fail("no COM");
    wchar_t folder[MAX_PATH + 1] = {};
    if (!::GetTempPathW(MAX_PATH + 1, folder)) bench::Fail("no folder for temporary files");
    const std::wstring file = std::wstring(folder) + L"look_floor.png";
    const auto save = [&] { return EncodePng(*CopyScreen(origin, size), size, file); };
    const auto check = [](bool encoded) {
      if (!encoded) bench::Fail("the imaging component did not encode the pixels");
    };
    bench::PrintFigure("save_ms", bench::MedianMilliseconds(repetitions, save, check));
    ::DeleteFileW(file.c_str());
    ::CoUninitialize();
  } else {
    bench::Fail("usage: look_floor.exe look|save [REPETITIONS]");
  }
  return 0;
}
