// refuse_floor.exe FILE
//
// The floor of refusing a picture larger than the screen: the least any refusal holds, the PNG
// file's bytes in a buffer of their size, read plainly, and the width and height of its header
// compared with the screen's. Prints refuse_mb as refuse_bench.exe does.
#include <string>

#include "bench/win32/figures.h"
#include "bench/win32/process_memory.h"
#include "ui/win32/handles.h"

namespace {

unsigned long BigEndian(const std::string& bytes, std::size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return (unsigned long)p[0] << 24 | (unsigned long)p[1] << 16 | (unsigned long)p[2] << 8 | p[3];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) bench::Fail("usage: refuse_floor.exe FILE");
  bool refused = false;
  const double megabytes = bench::PeakMegabytesOf([&] {
    const win32::FileHandle file(
        ::CreateFileA(argv[1], GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    LARGE_INTEGER size{};
    if (!file.Valid() || !::GetFileSizeEx(file.Get(), &size)) bench::Fail("cannot open the file");
    std::string bytes(std::size_t(size.QuadPart), '\0');
    DWORD read = 0;
    if (!::ReadFile(file.Get(), bytes.data(), DWORD(bytes.size()), &read, nullptr) ||
        read != bytes.size() || bytes.size() < 24) {
      bench::Fail("cannot read the file");
    }
    refused = BigEndian(bytes, 16) > (unsigned long)::GetSystemMetrics(SM_CXSCREEN) ||
              BigEndian(bytes, 20) > (unsigned long)::GetSystemMetrics(SM_CYSCREEN);
  });
  if (!refused) bench::Fail("the picture is not larger than the screen");
  bench::PrintFigure("refuse_mb", megabytes);
  return 0;
}
