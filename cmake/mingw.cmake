# Cross-compiling for Windows with Debian's MinGW-w64, for the architecture in ZP_MINGW_ARCH, which
# mingw-i686.cmake and mingw-x86_64.cmake set before they include this file.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${ZP_MINGW_ARCH})
set(CMAKE_C_COMPILER ${ZP_MINGW_ARCH}-w64-mingw32-gcc)
set(CMAKE_CXX_COMPILER ${ZP_MINGW_ARCH}-w64-mingw32-g++)
set(CMAKE_RC_COMPILER ${ZP_MINGW_ARCH}-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${ZP_MINGW_ARCH}-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
