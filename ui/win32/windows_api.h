// The one way into the Windows headers, so every file sees the same names.
#pragma once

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
