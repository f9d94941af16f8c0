# Precompiled for each library, along with the HEADERS that it names.
set(STANDARD_HEADERS <algorithm> <any> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <set>
    <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>)
# A batch ends at this many files, or before its sources pass this many bytes, since most of its time goes into
# generating their code: an edit of one file recompiles a few seconds' worth, and a folder of long files has more batches.
# The sizes are read when CMake runs, so a file that grows keeps its batch until then.
set(FILES_PER_BATCH 12)
set(BYTES_PER_BATCH 32000)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")

# Most of a small file's compile time goes into the templates that its headers use. With LANTERN_UNITY the files of a
# folder are compiled in batches, which pay for that once; their file-local names must therefore differ.
function(share_compile_work target)
  cmake_parse_arguments(ARG "" "" "SOURCES;HEADERS" ${ARGN})
  target_precompile_headers(${target} PRIVATE ${STANDARD_HEADERS} ${ARG_HEADERS})
  if(LANTERN_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    foreach(source ${ARG_SOURCES})
      cmake_path(GET source PARENT_PATH folder)
      cmake_path(GET folder FILENAME folder)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE path)
      file(SIZE ${path} bytes)
      math(EXPR filled "0${filled_${folder}} + ${bytes}")
      if(0${seen_in_${folder}} EQUAL FILES_PER_BATCH
         OR (0${seen_in_${folder}} GREATER 0 AND filled GREATER BYTES_PER_BATCH))
        math(EXPR batch_${folder} "0${batch_${folder}} + 1")
        set(seen_in_${folder} 0)
        set(filled ${bytes})
      endif()
      math(EXPR seen_in_${folder} "0${seen_in_${folder}} + 1")
      set(filled_${folder} ${filled})
      math(EXPR batch "0${batch_${folder}}")
      set_property(SOURCE ${source} PROPERTY UNITY_GROUP ${folder}_${batch})
    endforeach()
  endif()
  compile_each_alone(${target} ${ARG_SOURCES})
endfunction()

# Every file sees the precompiled headers, and in a batch also what the files before it include, so one that misses an
# include of its own builds here and fails wherever it is compiled otherwise. The target `alone` therefore compiles each
# file once more by itself, without the precompiled headers, for its errors and warnings only. That costs a whole
# parse of the file and its headers, but only once: the empty object that it leaves keeps it from running again until
# the file or a header changes, and the compiler's cache keeps the result.
add_custom_target(alone)
function(compile_each_alone target)
  set(alone ${target}_alone)
  add_library(${alone} OBJECT EXCLUDE_FROM_ALL ${ARGN})
  foreach(property INCLUDE_DIRECTORIES LINK_LIBRARIES COMPILE_OPTIONS COMPILE_DEFINITIONS)
    set_property(TARGET ${alone} PROPERTY ${property} "$<TARGET_PROPERTY:${target},${property}>")
  endforeach()
  set(launcher sh ${PROJECT_SOURCE_DIR}/cmake/syntax_only.sh ${CMAKE_CXX_COMPILER_LAUNCHER})
  set_target_properties(${alone} PROPERTIES CXX_COMPILER_LAUNCHER "${launcher}")
  add_dependencies(alone ${alone})
endfunction()

# Layers are object libraries: classes register themselves by name, and a linker would drop those that only a
# layout mentions. Each layer hands its objects on to whatever links it.
function(add_layer name)
  cmake_parse_arguments(ARG "HOT" "" "FOLDERS;FILES;HEADERS;USES" ${ARGN})
  set(sources ${ARG_FILES})
  if(NOT sources)
    glob_sources(sources src "${name}" "${ARG_FOLDERS}")
  endif()
  set(objects ${name}_objects)
  add_library(${objects} OBJECT ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
  target_include_directories(${objects} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${objects} PRIVATE ${ARG_USES})
  target_compile_options(${objects} PRIVATE $<IF:$<BOOL:${ARG_HOT}>,${LANTERN_HOT_FLAGS},${LANTERN_GAME_FLAGS}>)
  share_compile_work(${objects} SOURCES ${sources} HEADERS ${ARG_HEADERS})
  add_library(${name} INTERFACE)
  target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
  # The precompiled header is listed among the objects, and must not reach the linker.
  target_link_libraries(${name} INTERFACE ${ARG_USES} "$<FILTER:$<TARGET_OBJECTS:${objects}>,EXCLUDE,[.]gch$>")
endfunction()

function(add_program name)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_USES})
  target_compile_options(${name} PRIVATE ${LANTERN_GAME_FLAGS})
  add_dependencies(${name} content)
endfunction()

# Builds <name>_tests from the matching folders of tests/.
function(add_layer_tests name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;HEADERS;USES" ${ARGN})
  glob_sources(sources tests "${name}" "${ARG_FOLDERS}")
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests EXCLUDE_FROM_ALL ${sources})
  target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name}_tests PRIVATE ${ARG_USES} GTest::gtest_main)
  share_compile_work(${name}_tests SOURCES ${sources} HEADERS <gtest/gtest.h> ${ARG_HEADERS})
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
