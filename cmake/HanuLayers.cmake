# The layers of the code. Every folder of src/ that makes up a target is an area; an area
# names the areas it may use, and that list is both its link line and the set of folders
# its sources may include from. A source that includes a header of any other area fails the
# build (the check runs before the target compiles).
#
#   hanu_area(<folder> [TARGET <name>] [QT] [EXCLUDE <path>…] [USES <area>…]
#             [HEADERS_OF <area>…])
#
# HANU_AREAS lists every area folder before the first call. <folder> is relative to src/
# ("platform", "executable/format"); the library is
# hanu_<folder with / as _> unless TARGET names an existing target (an executable, say),
# which then gets the sources, the check and the links. EXCLUDE leaves out files or
# subfolders of the folder (paths relative to it). HEADERS_OF names areas whose headers may be
# included without linking to them (the companion library's C interface, loaded by name).

set(HANU_SOURCE_ROOT "${CMAKE_SOURCE_DIR}/src")
set(HANU_LAYER_CHECK "${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake")

function(hanu_area_target out folder)
  string(REPLACE "/" "_" name "${folder}")
  set(${out} "hanu_${name}" PARENT_SCOPE)
endfunction()

function(hanu_area folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "QT" "TARGET" "EXCLUDE;USES;HEADERS_OF")
  set(dir "${HANU_SOURCE_ROOT}/${folder}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h")
  foreach(sub IN LISTS arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${dir}/${sub}(/|$)")
  endforeach()

  if(arg_TARGET)
    set(target "${arg_TARGET}")
    target_sources(${target} PRIVATE ${sources})
  else()
    hanu_area_target(target "${folder}")
    set(compiled "${sources}")
    list(FILTER compiled INCLUDE REGEX "\\.cpp$")
    if(compiled)
      add_library(${target} STATIC ${sources})
      target_include_directories(${target} PUBLIC "${HANU_SOURCE_ROOT}")
      set(scope PUBLIC)
    else()
      add_library(${target} INTERFACE)
      target_include_directories(${target} INTERFACE "${HANU_SOURCE_ROOT}")
      set(scope INTERFACE)
    endif()
  endif()
  if(NOT scope)
    set(scope PRIVATE)
  endif()
  foreach(used IN LISTS arg_USES)
    hanu_area_target(used_target "${used}")
    target_link_libraries(${target} ${scope} ${used_target})
  endforeach()
  if(arg_QT)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
  endif()

  # The include check: one stamp per area, remade when a source changes.
  string(REPLACE "/" "_" stamp_name "${folder}")
  set(stamp "${CMAKE_BINARY_DIR}/layers/${stamp_name}.checked")
  list(JOIN sources "|" source_list)
  list(JOIN arg_USES "|" used_list)
  list(JOIN arg_HEADERS_OF "|" headers_list)
  list(JOIN HANU_AREAS "|" area_list)
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND "${CMAKE_COMMAND}" "-DAREA=${folder}" "-DUSES=${used_list}" "-DHEADERS_OF=${headers_list}"
            "-DAREAS=${area_list}" "-DSOURCES=${source_list}" "-DSOURCE_ROOT=${HANU_SOURCE_ROOT}" "-DSTAMP=${stamp}"
            -P "${HANU_LAYER_CHECK}"
    DEPENDS ${sources} "${HANU_LAYER_CHECK}"
    COMMENT "Checking the includes of ${folder}"
    VERBATIM)
  add_custom_target(${target}_layers DEPENDS "${stamp}")
  add_dependencies(${target} ${target}_layers)
endfunction()
