// A desktop with one target window in front, a folder for the region file, and helpers to read
// what happened.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/sim/desktop.h"

namespace fixtures {

inline const std::string kTargetPath = "\\Device\\HarddiskVolume2\\Apps\\notepad.exe";
inline const std::string kRegionFile = "C:\\out\\region.txt";

// Every pixel differs from its neighbours, so a shifted or scaled copy shows.
inline ui::Color TargetPixel(std::int32_t x, std::int32_t y) {
  return static_cast<ui::Color>((x * 131 + y * 7919 + 0x123456) & 0xFFFFFF);
}

inline sim::TargetWindow Target(const std::string& title = "Untitled - Notepad",
                                ui::Rect client = {100, 50, 500, 350}) {
  sim::TargetWindow window;
  window.ImagePath = kTargetPath;
  window.ClassName = "Notepad";
  window.Title = title;
  window.Client = client;
  window.Paint = TargetPixel;
  return window;
}

// A desktop for "exe args..." with the target window in front.
inline std::unique_ptr<sim::Desktop> MakeDesktop(const std::string& exe,
                                                 std::vector<std::string> args) {
  args.insert(args.begin(), exe);
  auto desktop = std::make_unique<sim::Desktop>(std::move(args));
  desktop->Files().folders.insert("C:\\out");
  desktop->State().SetForeground(desktop->State().AddWindow(Target()));
  return desktop;
}

// Log lines that begin with prefix, in order.
inline std::vector<std::string> LinesStartingWith(const sim::Desktop& desktop,
                                                  const std::string& prefix) {
  std::vector<std::string> lines;
  for (const auto& line : desktop.Log())
    if (line.rfind(prefix, 0) == 0) lines.push_back(line);
  return lines;
}

// The lines of a file whose every line ends in CR LF; nothing when some text follows the last one.
inline std::optional<std::vector<std::string>> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) return std::nullopt;
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

}  // namespace fixtures
