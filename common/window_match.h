// The rule by which a script finds the picked window again from the first line of a region file,
// shared by zonepick-find and the main tool's title dialog, which counts the windows it matches.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/window_search.h"
#include "ui/window_system.h"

namespace common {

// A window as the first line of a region file names it.
struct WindowQuery {
  // "FOCUS": whichever window is in front at that moment.
  bool Focus = false;
  std::string ExeFileName;
  std::string WindowClass;
  // The title the window's must begin with; empty: any title.
  std::string TitleStart;

  // What a script may ask beyond the region file: the title to end with or to hold TitleStart
  // rather than begin with it, and the process the window must belong to.
  enum class TitleRule { Begins, Ends, Contains };
  TitleRule Rule = TitleRule::Begins;
  std::optional<ui::ProcessId> Process;
};

// "FOCUS", or the line split at its first two "|": the rest, "|" and all, is the title. Nothing
// for a line with fewer than two "|".
std::optional<WindowQuery> ParseIdentityLine(const std::string& line);

// A window's title as a picker writes it: at most 254 characters of the code page's text, read
// without a message to the window, each CR and LF a space.
std::string ComparableTitle(ui::WindowSystem& windows, ui::WindowHandle window);

// The windows the query names now, the one in front first. Only visible top-level windows that the
// window manager does not hide (cloak), whose executable file name is the query's (upper and lower
// case as the file system takes them), whose class is the query's exactly and whose title begins
// with the query's (or ends with it, or holds it, as the rule says), byte for byte: the title the
// system keeps or, when that one does not, the window's own answer within the pickers' time limit;
// and of the query's process, when it names one. A window of the calling process never matches;
// FOCUS never takes it, nor the calling process's console window.
std::vector<ui::WindowHandle> FindWindows(ui::WindowSystem& windows, ui::WindowSearch& search,
                                          const WindowQuery& query);

// What the main tool's title dialog says under its edit while the person shortens the title: how
// many windows the identity line matches now, or what FOCUS will mean when the script runs.
std::string MatchCountNote(ui::WindowSystem& windows, ui::WindowSearch& search,
                           const std::string& identity_line);

}  // namespace common
