// The one way into the Windows headers, so every file sees the same names.
#pragma once

// Windows 7 is the oldest system the tools run on: against its headers a call that only newer
// Windows has does not compile, and has to be looked up while the program runs (late_bound.h).
// The C++ library's own headers have already given _WIN32_WINNT MinGW-w64's default, Windows 10,
// so the floor replaces it; it holds only if no Windows header came before this one.
#if defined(_WINDOWS_) || defined(_WINDEF_)
#error "ui/win32/windows_api.h comes before every other Windows header"
#endif
#undef WINVER
#undef _WIN32_WINNT
#define WINVER 0x0601
#define _WIN32_WINNT 0x0601

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif

// <windows.h> first: the others build on it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <psapi.h>
#include <windowsx.h>
// clang-format on

// ui::Application::MessageBox must keep its name in every translation unit; we call MessageBoxA.
#undef MessageBox
