# zonepick_add_tool(NAME <exe name> FORM_LIBRARY <library> SOURCES <main.cpp>...
#                   VERSION <a,b,c,d> VERSION_TEXT <"a.b.c.d"> ICON <file.ico> DESCRIPTION <text>)
#
# One of the tools as a Windows GUI program: its form library on the real desktop, with its icon,
# its version information and the manifest all tools share. ICON is taken relative to the calling
# folder. The program is linked statically, so it runs with the system's DLLs alone.
include_guard(GLOBAL)

function(zonepick_add_tool)
  cmake_parse_arguments(ZP "" "NAME;FORM_LIBRARY;VERSION;VERSION_TEXT;ICON;DESCRIPTION" "SOURCES"
                        ${ARGN})
  # Found from this file, not the caller: the guard above includes it into the first caller only.
  get_filename_component(ZP_SOURCE_ROOT ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/.. ABSOLUTE)
  foreach(required NAME FORM_LIBRARY SOURCES VERSION VERSION_TEXT ICON DESCRIPTION)
    if(NOT ZP_${required})
      message(FATAL_ERROR "zonepick_add_tool: ${required} is missing")
    endif()
  endforeach()
  get_filename_component(ZP_ICON "${ZP_ICON}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  set(rc_file ${CMAKE_CURRENT_BINARY_DIR}/${ZP_NAME}.rc)
  configure_file(${ZP_SOURCE_ROOT}/resources/tool.rc.in ${rc_file} @ONLY)

  add_executable(${ZP_NAME} WIN32 ${ZP_SOURCES} ${rc_file})
  target_link_libraries(${ZP_NAME} PRIVATE ${ZP_FORM_LIBRARY} ui_win32 ui_win32_entry)
  # The .rc files name the shared resources from the source root.
  target_include_directories(${ZP_NAME} PRIVATE ${ZP_SOURCE_ROOT})
  set_source_files_properties(${rc_file} PROPERTIES OBJECT_DEPENDS
    "${ZP_ICON};${ZP_SOURCE_ROOT}/resources/version.rc;${ZP_SOURCE_ROOT}/resources/zonepick.manifest")
  if(MINGW)
    target_link_options(${ZP_NAME} PRIVATE -mwindows -static -static-libgcc -static-libstdc++)
  endif()
endfunction()
