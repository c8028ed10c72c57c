# zonepick_add_tool(NAME <exe name> USES <library>)
#
# One of the tools, from main_form.cpp and main.cpp in the calling folder, with its version and
# description from tools.json, the one list of the tools:
# - <name>_form (dashes as underscores): its form on top of USES, for the native tests and the exe;
# - on Windows, <name>.exe: that form on the real desktop, a GUI program with the icon
#   resources/<name>.ico, the version information and the manifest all tools share, linked
#   statically, so it runs with the system's DLLs alone.
include_guard(GLOBAL)

get_filename_component(ZP_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
file(READ ${ZP_SOURCE_ROOT}/tools.json ZP_TOOLS_JSON)
set_property(DIRECTORY ${ZP_SOURCE_ROOT} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${ZP_SOURCE_ROOT}/tools.json)

# zonepick_tool_field(<name> <field> <out variable>) : that field of the tool's entry in tools.json.
function(zonepick_tool_field name field out)
  string(JSON count LENGTH "${ZP_TOOLS_JSON}" tools)
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    string(JSON entry_name GET "${ZP_TOOLS_JSON}" tools ${index} name)
    if(entry_name STREQUAL name)
      string(JSON value GET "${ZP_TOOLS_JSON}" tools ${index} ${field})
      set(${out} "${value}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "tools.json has no tool named ${name}")
endfunction()

function(zonepick_add_tool)
  cmake_parse_arguments(ZP "" "NAME;USES" "" ${ARGN})
  foreach(required NAME USES)
    if(NOT ZP_${required})
      message(FATAL_ERROR "zonepick_add_tool: ${required} is missing")
    endif()
  endforeach()
  zonepick_tool_field(${ZP_NAME} version ZP_VERSION)
  zonepick_tool_field(${ZP_NAME} description ZP_DESCRIPTION)
  string(REPLACE "-" "_" form_library "${ZP_NAME}_form")
  add_library(${form_library} STATIC main_form.cpp)
  target_link_libraries(${form_library} PUBLIC ${ZP_USES})
  if(NOT WIN32)
    return()
  endif()

  set(ZP_VERSION_TEXT ${ZP_VERSION})
  string(REPLACE "." "," ZP_VERSION "${ZP_VERSION}")
  set(ZP_ICON ${ZP_SOURCE_ROOT}/resources/${ZP_NAME}.ico)
  set(rc_file ${CMAKE_CURRENT_BINARY_DIR}/${ZP_NAME}.rc)
  configure_file(${ZP_SOURCE_ROOT}/resources/tool.rc.in ${rc_file} @ONLY)

  add_executable(${ZP_NAME} WIN32 main.cpp ${rc_file})
  target_link_libraries(${ZP_NAME} PRIVATE ${form_library} ui_win32 ui_win32_entry)
  # The .rc files name the shared resources from the source root.
  target_include_directories(${ZP_NAME} PRIVATE ${ZP_SOURCE_ROOT})
  set_source_files_properties(${rc_file} PROPERTIES OBJECT_DEPENDS
    "${ZP_ICON};${ZP_SOURCE_ROOT}/resources/version.rc;${ZP_SOURCE_ROOT}/resources/zonepick.manifest")
  if(MINGW)
    target_link_options(${ZP_NAME} PRIVATE -mwindows -static -static-libgcc -static-libstdc++)
  endif()
endfunction()
