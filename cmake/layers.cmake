# The standard library is parsed once for each optimisation level.
set(STANDARD_HEADERS <algorithm> <any> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <set>
    <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")

# Layers are object libraries: classes register themselves by name, and a linker would drop those that only a
# layout mentions. Each layer hands its objects on to whatever links it.
function(add_layer name)
  cmake_parse_arguments(ARG "HOT" "" "FOLDERS;USES" ${ARGN})
  glob_sources(sources src "${name}" "${ARG_FOLDERS}")
  set(objects ${name}_objects)
  add_library(${objects} OBJECT ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
  target_include_directories(${objects} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${objects} PRIVATE ${ARG_USES})
  target_compile_options(${objects} PRIVATE $<IF:$<BOOL:${ARG_HOT}>,${LANTERN_HOT_FLAGS},${LANTERN_GAME_FLAGS}>)
  target_precompile_headers(${objects} PRIVATE ${STANDARD_HEADERS})
  add_library(${name} INTERFACE)
  target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
  # The precompiled header is listed among the objects, and must not reach the linker.
  target_link_libraries(${name} INTERFACE ${ARG_USES} "$<FILTER:$<TARGET_OBJECTS:${objects}>,EXCLUDE,[.]gch$>")
endfunction()

# Builds <name>_tests from the matching folders of tests/.
function(add_layer_tests name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;USES" ${ARGN})
  glob_sources(sources tests "${name}" "${ARG_FOLDERS}")
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests EXCLUDE_FROM_ALL ${sources})
  target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name}_tests PRIVATE ${ARG_USES} GTest::gtest_main)
  target_precompile_headers(${name}_tests PRIVATE ${STANDARD_HEADERS} <gtest/gtest.h>)
  add_dependencies(${name}_tests content)
  add_dependencies(unit_tests ${name}_tests)
  add_test(NAME ${name}_tests COMMAND ${name}_tests)
endfunction()
add_custom_target(unit_tests)

function(glob_sources result root name folders)
  if(NOT folders)
    set(folders ${name})
  endif()
  list(TRANSFORM folders REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/${root}/\\1/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folders})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()
