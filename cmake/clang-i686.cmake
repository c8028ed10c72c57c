# The shipped 32-bit build's code through a second compiler: Debian's clang for the same target,
# with MinGW-w64's headers and libraries, its resource compiler and its linker. Built, never shipped
# or run.
set(ZP_MINGW_ARCH i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET ${ZP_MINGW_ARCH}-w64-mingw32)
set(CMAKE_CXX_COMPILER_TARGET ${ZP_MINGW_ARCH}-w64-mingw32)
# MinGW-w64's archiver, as the shipped build's, rather than an LLVM one that may not be installed.
set(CMAKE_AR ${CMAKE_CXX_COMPILER_TARGET}-ar)
set(CMAKE_RANLIB ${CMAKE_CXX_COMPILER_TARGET}-ranlib)

# Debian names its MinGW-w64 GCC's folder by version and thread model (12-win32), which clang does
# not take for a GCC installation, and then searches this Linux system's own headers. So MinGW-w64's
# folder is the system root, and the C++ library's headers and the runtime's libraries are those of
# the GCC the shipped build uses.
execute_process(COMMAND ${CMAKE_CXX_COMPILER_TARGET}-g++ -print-libgcc-file-name
                OUTPUT_VARIABLE zp_libgcc OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
get_filename_component(zp_gcc_dir ${zp_libgcc} DIRECTORY)
set(CMAKE_SYSROOT /usr/${CMAKE_CXX_COMPILER_TARGET})
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES ${zp_gcc_dir}/include/c++
    ${zp_gcc_dir}/include/c++/${CMAKE_CXX_COMPILER_TARGET})
set(CMAKE_EXE_LINKER_FLAGS_INIT -L${zp_gcc_dir})
