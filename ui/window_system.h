// The window system calls of a capture (who the target is and where its pixels come from) and of
// finding a window again and acting on it (the top-level windows, activation, real input).
// Implemented by win32::WindowSystem and sim::WindowSystem.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/bitmap.h"
#include "ui/picture.h"
#include "ui/types.h"

namespace ui {

// A top-level window of any process; 0 is none.
using WindowHandle = std::uintptr_t;
// A process of the system, by its id.
using ProcessId = std::uint32_t;
// A cursor of the system: drawn, never owned, so nothing here destroys one.
using CursorHandle = std::uintptr_t;

// The cursor-information flags that mean the cursor is shown; other bits (suppressed by touch or
// pen input, for one) may come with it.
constexpr std::uint32_t kCursorShowing = 1;

struct CursorInfo {
  std::uint32_t Flags = 0;
  CursorHandle Cursor = 0;
  Point ScreenPos;  // where the pointer stands
};

// What the system tells of a cursor's image; it hands out a mask and a colour bitmap with it,
// which are deleted when this is destroyed.
class IconInfo {
 public:
  virtual ~IconInfo() = default;
  // The pixel of the image that stands on the pointer's position.
  virtual Point Hotspot() const = 0;
};

// A device context to copy pixels from; released when destroyed.
class SourceContext {
 public:
  virtual ~SourceContext() = default;
};

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // How one piece of real input went: a click, a character or a key.
  enum class InputOutcome {
    Taken,         // taker's thread read it
    Refused,       // the system took none of it in
    TakerGone,     // put in, and then taker was destroyed or hidden, as the input may close it
    NotAnswering,  // put in, but taker's thread did not read it within the time limit
  };

  virtual WindowHandle ForegroundWindow() = 0;
  // The window that is the whole screen.
  virtual WindowHandle DesktopWindow() = 0;

  // Each text is read through a buffer of buffer_size characters, the terminating NUL included.
  // The image path of the window's process in the kernel's device form; empty when unreadable.
  virtual std::string ProcessImageFileName(WindowHandle window, int buffer_size) = 0;
  virtual std::string ClassName(WindowHandle window, int buffer_size) = 0;
  // Asks the window itself for its text; false when it does not answer within timeout_ms.
  virtual bool SendGetText(WindowHandle window, int buffer_size, int timeout_ms,
                           std::string& text) = 0;
  // The text the system keeps for the window, read without sending the window any message, so a
  // window that hangs cannot hold the caller up; in the code page's text, as the window's answer to
  // WM_GETTEXT would come (characters outside it as look-alikes).
  virtual std::string StoredWindowText(WindowHandle window, int buffer_size) = 0;

  // The top-level windows of every process, the one in front first.
  virtual std::vector<WindowHandle> TopLevelWindows() = 0;
  virtual bool IsVisible(WindowHandle window) = 0;
  virtual bool IsMinimised(WindowHandle window) = 0;
  virtual ProcessId WindowProcessId(WindowHandle window) = 0;
  // The process this code runs in.
  virtual ProcessId OwnProcessId() = 0;
  // Whether two file names (code-page text) name the same file, by the file system's rule for
  // upper and lower case.
  virtual bool SameFileName(const std::string& a, const std::string& b) = 0;
  // Restores a minimised window and asks the system to bring it to the front. The system may
  // refuse, and a window that does not answer is left as it is rather than waited for;
  // ForegroundWindow and IsMinimised tell whether it happened.
  virtual void Activate(WindowHandle window) = 0;
  // The top-level window that a click at this screen point would reach; 0 where there is none.
  virtual WindowHandle TopLevelWindowAt(Point screen) = 0;
  // Moves the pointer to the screen point and clicks the button there once, or twice for a double
  // click, with real input, as the mouse would; then waits as typing does until the thread of
  // taker (the window under the point) has taken the click, and until its program has handled it
  // and waits for input again, so that a window the click opens is there when the call is back.
  virtual InputOutcome Click(WindowHandle taker, Point screen, MouseButton button, int clicks) = 0;

  virtual Rect ClientRect(WindowHandle window) = 0;
  virtual Point ClientToScreen(WindowHandle window, Point point) = 0;
  // The window's outer rectangle on the screen, frame and caption included.
  virtual Rect WindowRect(WindowHandle window) = 0;

  // The screen's device context; null when the system gives none.
  virtual std::unique_ptr<SourceContext> ScreenContext() = 0;
  // The window's own client-area device context; null when the system gives none.
  virtual std::unique_ptr<SourceContext> ClientContext(WindowHandle window) = 0;
  // The client-area device context as the window's class sets it up; null when the system gives
  // none. ClientContext asks for one without the class's settings, which the system may refuse for
  // a window of the calling thread.
  virtual std::unique_ptr<SourceContext> ClassClientContext(WindowHandle window) = 0;
  // The device context of the whole window, frame and caption included, with (0, 0) at the
  // window's top-left corner; null when the system gives none.
  virtual std::unique_ptr<SourceContext> WindowContext(WindowHandle window) = 0;
  // Copies the source's pixels from origin on into all of the bitmap; false when the copy failed.
  virtual bool CopyToBitmap(Bitmap& bitmap, SourceContext& source, Point origin) = 0;

  // The cursor as the system shows it now; false when it cannot be asked.
  virtual bool GetCursorInfo(CursorInfo& info) = 0;
  // Null when the cursor's image cannot be read.
  virtual std::unique_ptr<IconInfo> GetIconInfo(CursorHandle cursor) = 0;
  // Draws the cursor's image with its top-left corner at the bitmap pixel at; only the part that
  // lies on the bitmap shows.
  virtual void DrawIcon(Bitmap& bitmap, Point at, CursorHandle cursor) = 0;

  // Whether a person sees a window, and whether input sent to it reaches it.
  // Hidden by the window manager though visible by its style (on another virtual desktop, or the
  // frame of a suspended app); false where the system cannot say.
  virtual bool IsCloaked(WindowHandle window) = 0;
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
  // The console window this process writes to; 0 when it has none.
  virtual WindowHandle OwnConsoleWindow() = 0;

  // Pictures of the screen (their files are ui::Imaging's).
  // Whether the window is still there: false once it was destroyed.
  virtual bool WindowExists(WindowHandle window) = 0;
  // The screens' pixels together, which reach from this rectangle's corner over its size.
  virtual Rect ScreenArea() = 0;
  // The pixels shown in the area, which lies inside ScreenArea, as a person sees them, in the
  // picture's own memory when it has the area's size already; false when the system gave none.
  virtual bool ReadScreen(const Rect& area, Picture& picture) = 0;

  // --- Scaling for the monitor: whether a window scales itself, and at which DPI. Each is nothing
  // where the system cannot say (older systems).
  enum class DpiAwareness { Unaware, SystemAware, PerMonitorAware };
  virtual std::optional<DpiAwareness> WindowDpiAwareness(WindowHandle window) = 0;
  // The DPI the window draws at.
  virtual std::optional<int> WindowDpi(WindowHandle window) = 0;
  // The DPI of the monitor the window is on (the nearest, when it is on none).
  virtual std::optional<int> MonitorDpi(WindowHandle window) = 0;

  // --- Typing with real input into the window in front
  // Each call types one thing and then waits until the thread of taker (the window the caller
  // expects in front) has taken it, since input still queued goes to whichever window is in front
  // when it is read.
  // The character as itself, whatever the keyboard layout; a code point beyond 16 bits too.
  virtual InputOutcome TypeCharacter(WindowHandle taker, std::uint32_t character) = 0;
  // The key pressed and released with its modifiers held around it.
  virtual InputOutcome PressKey(WindowHandle taker, const KeyStroke& key) = 0;
};

}  // namespace ui
