#include "ui/win32/late_bound.h"

#include <vector>

#include "ui/win32/handles.h"

namespace win32 {
namespace {

class Resolver {
 public:
  // Through a function type without parameters, which any function pointer may be cast to.
  template <class Call>
  void Find(const char* library, const char* name, Call& call) {
    libraries_.emplace_back(::LoadLibraryExA(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    call = nullptr;
    if (const HMODULE module = libraries_.back().Get()) {
      call = reinterpret_cast<Call>(reinterpret_cast<void (*)()>(::GetProcAddress(module, name)));
    }
  }

  LateBoundCalls calls;

 private:
  // Each call found stays in use until the program ends, and with it its library.
  std::vector<Module> libraries_;
};

Resolver Resolve() {
  Resolver resolver;
#define ZP_FIND_LATE_BOUND(library, function) \
  resolver.Find(#library ".dll", #function, resolver.calls.function);
  ZP_LATE_BOUND_CALLS(ZP_FIND_LATE_BOUND)
#undef ZP_FIND_LATE_BOUND
  return resolver;
}

}  // namespace

const LateBoundCalls& LateBound() {
  static const Resolver resolved = Resolve();
  return resolved.calls;
}

}  // namespace win32
