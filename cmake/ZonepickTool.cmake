# zonepick_add_tool(NAME <exe name> USES <library> [LIBRARY <name>] [SOURCES <file>...])
#
# One of the tools, from SOURCES (main_form.cpp unless named) and main.cpp in the calling folder,
# with its version, description and subsystem from tools.json, the one list of the tools:
# - LIBRARY (<name>_form, dashes as underscores, unless named): SOURCES on top of USES, for the
#   native tests and the exe;
# - on Windows, <name>.exe: that library on the real desktop, a GUI or a console program as its
#   subsystem says, with the icon resources/<name>.ico, the version information and the manifest
#   all tools share, linked statically, so it runs with the system's DLLs alone.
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
  cmake_parse_arguments(ZP "" "NAME;USES;LIBRARY" "SOURCES" ${ARGN})
  foreach(required NAME USES)
    if(NOT ZP_${required})
      message(FATAL_ERROR "zonepick_add_tool: ${required} is missing")
    endif()
  endforeach()
  zonepick_tool_field(${ZP_NAME} version ZP_VERSION)
  zonepick_tool_field(${ZP_NAME} description ZP_DESCRIPTION)
  zonepick_tool_field(${ZP_NAME} subsystem subsystem)
  if(NOT ZP_SOURCES)
    set(ZP_SOURCES main_form.cpp)
  endif()
  if(ZP_LIBRARY)
    set(tool_library ${ZP_LIBRARY})
  else()
    string(REPLACE "-" "_" tool_library "${ZP_NAME}_form")
  endif()
  add_library(${tool_library} STATIC ${ZP_SOURCES})
  target_link_libraries(${tool_library} PUBLIC ${ZP_USES})
  if(NOT WIN32)
    return()
  endif()

  set(ZP_VERSION_TEXT ${ZP_VERSION})
  string(REPLACE "." "," ZP_VERSION "${ZP_VERSION}")
  set(ZP_ICON ${ZP_SOURCE_ROOT}/resources/${ZP_NAME}.ico)
  set(rc_file ${CMAKE_CURRENT_BINARY_DIR}/${ZP_NAME}.rc)
  configure_file(${ZP_SOURCE_ROOT}/resources/tool.rc.in ${rc_file} @ONLY)

  if(subsystem STREQUAL "console")
    add_executable(${ZP_NAME} main.cpp ${rc_file})
    target_link_libraries(${ZP_NAME} PRIVATE ${tool_library} ui_win32 ui_win32_console_entry)
    set(subsystem_option -mconsole)
  else()
    add_executable(${ZP_NAME} WIN32 main.cpp ${rc_file})
    target_link_libraries(${ZP_NAME} PRIVATE ${tool_library} ui_win32 ui_win32_entry)
    set(subsystem_option -mwindows)
  endif()
  # The .rc files name the shared resources from the source root.
  target_include_directories(${ZP_NAME} PRIVATE ${ZP_SOURCE_ROOT})
  set_source_files_properties(${rc_file} PROPERTIES OBJECT_DEPENDS
    "${ZP_ICON};${ZP_SOURCE_ROOT}/resources/version.rc;${ZP_SOURCE_ROOT}/resources/zonepick.manifest")
  if(MINGW)
    target_link_options(${ZP_NAME} PRIVATE ${subsystem_option} -static -static-libgcc
                        -static-libstdc++)
  endif()
endfunction()
