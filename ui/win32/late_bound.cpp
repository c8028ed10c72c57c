#include "ui/win32/late_bound.h"

#include "ui/win32/handles.h"

namespace win32::late {
namespace {

// A function of a system library, which is kept loaded as long as the function may be called: until
// the program ends.
template <class Call>
class Bound {
 public:
  Bound(const char* library, const char* name)
      : library_(::LoadLibraryExA(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
    // Through a function type without parameters, which any function pointer may be cast to.
    if (library_.Valid()) {
      call_ = reinterpret_cast<Call>(
          reinterpret_cast<void (*)()>(::GetProcAddress(library_.Get(), name)));
    }
  }
  Call Get() const { return call_; }

 private:
  Module library_;
  Call call_ = nullptr;
};

}  // namespace

#define ZP_DEFINE_LATE_BOUND(library, function, ...)                      \
  function##Call function() {                                             \
    static const Bound<function##Call> bound(#library ".dll", #function); \
    return bound.Get();                                                   \
  }
ZP_LATE_BOUND_CALLS(ZP_DEFINE_LATE_BOUND)
#undef ZP_DEFINE_LATE_BOUND

}  // namespace win32::late
