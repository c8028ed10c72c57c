// Owners of the system's handles: each goes back the way it came, exactly once.
#pragma once

#include "ui/win32/windows_api.h"

namespace win32 {

template <class Traits>
class UniqueHandle {
 public:
  using Handle = typename Traits::Handle;

  UniqueHandle() noexcept = default;
  explicit UniqueHandle(Handle handle) noexcept : handle_(handle) {}
  ~UniqueHandle() { Reset(); }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.Release()) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }

  Handle Get() const noexcept { return handle_; }
  bool Valid() const noexcept { return handle_ != Traits::Invalid(); }
  void Reset(Handle handle = Traits::Invalid()) noexcept {
    if (Valid()) Traits::Close(handle_);
    handle_ = handle;
  }
  Handle Release() noexcept {
    Handle handle = handle_;
    handle_ = Traits::Invalid();
    return handle;
  }

 private:
  Handle handle_ = Traits::Invalid();
};

// Handles that are null when there are none, given back with one function of the system.
template <class T, auto CloseFunction>
struct NullableHandleTraits {
  using Handle = T;
  static T Invalid() noexcept { return nullptr; }
  static void Close(T handle) noexcept { CloseFunction(handle); }
};

// CreateFile reports failure with INVALID_HANDLE_VALUE, not null.
struct FileHandleTraits {
  using Handle = HANDLE;
  static HANDLE Invalid() noexcept { return INVALID_HANDLE_VALUE; }
  static void Close(HANDLE handle) noexcept { ::CloseHandle(handle); }
};

using MemoryDc = UniqueHandle<NullableHandleTraits<HDC, &::DeleteDC>>;
template <class T>
using GdiObject = UniqueHandle<NullableHandleTraits<T, &::DeleteObject>>;
// Process and thread handles.
using KernelHandle = UniqueHandle<NullableHandleTraits<HANDLE, &::CloseHandle>>;
using FileHandle = UniqueHandle<FileHandleTraits>;
// Memory the system allocated for us with LocalAlloc.
using LocalMemory = UniqueHandle<NullableHandleTraits<HLOCAL, &::LocalFree>>;
// A window of ours that nothing else destroys.
using OwnedWindow = UniqueHandle<NullableHandleTraits<HWND, &::DestroyWindow>>;
// A hook on our own thread.
using Hook = UniqueHandle<NullableHandleTraits<HHOOK, &::UnhookWindowsHookEx>>;
// A library loaded by LoadLibrary.
using Module = UniqueHandle<NullableHandleTraits<HMODULE, &::FreeLibrary>>;

// A DC that GetDC or GetDCEx lent for a window; it must be given back with ReleaseDC for that same
// window. The release function is a parameter only so that a test can watch it.
template <int(WINAPI* ReleaseFunction)(HWND, HDC)>
class BasicWindowDc {
 public:
  BasicWindowDc(HWND window, HDC dc) noexcept : window_(window), dc_(dc) {}
  ~BasicWindowDc() {
    if (dc_) ReleaseFunction(window_, dc_);
  }
  BasicWindowDc(const BasicWindowDc&) = delete;
  BasicWindowDc& operator=(const BasicWindowDc&) = delete;

  HDC Get() const noexcept { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

using WindowDc = BasicWindowDc<&::ReleaseDC>;

// Selects a GDI object into a DC for one drawing and puts the previous one back afterwards, so the
// object is never deleted while selected.
class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ object) noexcept
      : dc_(dc), previous_(::SelectObject(dc, object)) {}
  ~SelectedObject() { ::SelectObject(dc_, previous_); }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// BeginPaint to EndPaint around one WM_PAINT, so the window is validated even when drawing fails.
class PaintSession {
 public:
  explicit PaintSession(HWND window) noexcept : window_(window) { ::BeginPaint(window, &paint_); }
  ~PaintSession() { ::EndPaint(window_, &paint_); }
  PaintSession(const PaintSession&) = delete;
  PaintSession& operator=(const PaintSession&) = delete;

  HDC Dc() const noexcept { return paint_.hdc; }
  const RECT& Area() const noexcept { return paint_.rcPaint; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
};

}  // namespace win32
