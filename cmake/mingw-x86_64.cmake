# The shipped 32-bit build is i686; x86_64 keeps the code 64-bit clean.
set(ZP_MINGW_ARCH x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
