// Calls that older systems (and Wine) lack, found when first needed, so that the programs still
// start where they are missing.
#pragma once

#include "ui/win32/handles.h"
#include "ui/win32/windows_api.h"

namespace win32 {

// A system library, from the system's folder only, never one beside the program or in the current
// folder; kept while the program runs. Null where it is missing.
inline HMODULE SystemLibrary(const char* name) {
  return ::LoadLibraryExA(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

// The function NAME of MODULE; null where either is missing.
template <class Call>
Call LateBound(HMODULE module, const char* name) {
  if (!module) return nullptr;
  // Through a function type without parameters, which any function pointer may be cast to.
  return reinterpret_cast<Call>(reinterpret_cast<void (*)()>(::GetProcAddress(module, name)));
}

}  // namespace win32
