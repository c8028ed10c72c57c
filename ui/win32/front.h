// The front of the desktop as this program keeps it for the window a person is to answer: which
// window that is, whether the front is ours, bringing a window there and the keys after it.
#pragma once

#include "ui/win32/windows_api.h"

namespace win32 {

// The window of this thread a person answers now: the first visible, enabled top-level window in
// the z-order, not counting tool windows (a box over the form, which it disables; the form itself;
// a box shown before the form); none when no window of ours is shown.
HWND AnswerableWindow();

// True when the foreground window is one of this process's.
bool OursInFront();

// Puts WINDOW on top of the others and makes it the foreground window.
void BringWindowToFront(HWND window);

// Gives the focus once more to the window of this thread that has it, unless a press holds the
// mouse. Under Wine, Windows' front
// and X's input focus, where the keys go, may part: Wine asks X for the focus when the focus
// moves, and X refuses a request dated before one of another program's that it granted; asked
// again from a later message, X grants it.
void FocusAgain();

}  // namespace win32
