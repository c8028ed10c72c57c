// What zonepick-find and the rule that finds a window again ask of the system beyond
// ui::WindowSystem: the top-level windows in their order on the screen, which of them a person sees
// and which take input, whose they are, and bringing one to the front.
// Implemented by win32::WindowSearch and sim::WindowSearch.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/types.h"
#include "ui/window_system.h"

namespace ui {

// A process of the system, by its id.
using ProcessId = std::uint32_t;

class WindowSearch {
 public:
  virtual ~WindowSearch() = default;

  // The top-level windows of every process, the one in front first.
  virtual std::vector<WindowHandle> TopLevelWindows() = 0;
  virtual bool IsVisible(WindowHandle window) = 0;
  virtual bool IsMinimised(WindowHandle window) = 0;
  // Hidden by the window manager though visible by its style (on another virtual desktop, or the
  // frame of a suspended app); false where the system cannot say.
  virtual bool IsCloaked(WindowHandle window) = 0;
  // Whether the window is still there: false once it was destroyed.
  virtual bool WindowExists(WindowHandle window) = 0;

  virtual ProcessId WindowProcessId(WindowHandle window) = 0;
  // The process this code runs in.
  virtual ProcessId OwnProcessId() = 0;
  // The console window this process writes to; 0 when it has none.
  virtual WindowHandle OwnConsoleWindow() = 0;
  // Whether two file names (code-page text) name the same file, by the file system's rule for
  // upper and lower case.
  virtual bool SameFileName(const std::string& a, const std::string& b) = 0;

  // Whether input sent to a window reaches it.
  // False while the window takes no input from the mouse or the keyboard, as while a box of its
  // own waits for an answer.
  virtual bool IsEnabled(WindowHandle window) = 0;
  // A visible, enabled top-level window that the window owns, such as the box that disabled it;
  // 0 when it has none.
  virtual WindowHandle EnabledOwnedWindow(WindowHandle owner) = 0;
  // The mandatory integrity level (a SECURITY_MANDATORY_*_RID value) of the window's process, and
  // of this process; nothing when the system does not tell it.
  virtual std::optional<std::uint32_t> IntegrityLevel(WindowHandle window) = 0;
  virtual std::optional<std::uint32_t> OwnIntegrityLevel() = 0;
  // The top-level window that a click at this screen point would reach; 0 where there is none.
  virtual WindowHandle TopLevelWindowAt(Point screen) = 0;
  // Whether the window's shape lies over any pixel of the area of the screen: a window of a shape
  // of its own (a window region: a round window, one with cut corners) shows there only, and a
  // click elsewhere in its rectangle reaches what lies behind it; any other window's shape is its
  // whole window rectangle.
  virtual bool ShapeMeets(WindowHandle window, const Rect& area) = 0;

  // Whether the window, or a window shown inside it, was told to draw part of itself and its
  // thread has not done so yet: the screen shows there what lay there before, or black. A window
  // that has just appeared, or was restored or uncovered, draws once its thread comes to it; one
  // that hangs never does.
  virtual bool HasPendingPaint(WindowHandle window) = 0;

  // Restores a minimised window and asks the system to bring it to the front. The system may
  // refuse, and a window that does not answer is left as it is rather than waited for;
  // ForegroundWindow and IsMinimised tell whether it happened.
  virtual void Activate(WindowHandle window) = 0;
};

}  // namespace ui
