set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Combat is exact single precision, so the compiler may not fuse operations.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)

# The code builds without a warning on the compiler of Debian 12, which the checks use, and is kept so. Another compiler
# may warn of what this one does not, and must not stop a player from building the game.
option(LANTERN_WARNINGS_AS_ERRORS "Fail the build on a warning of GCC 12, the compiler that the checks use" ON)
if(LANTERN_WARNINGS_AS_ERRORS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION MATCHES "^12[.]")
  add_compile_options(-Werror)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER sh ${CMAKE_CURRENT_LIST_DIR}/cached_compile.sh ${PROJECT_SOURCE_DIR})
  add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

option(LANTERN_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(LANTERN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  # Through the instrumentation GCC loses track of what is set, and takes sound code for reading unset values.
  add_compile_options(-Wno-error=maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined)
endif()

option(LANTERN_UNITY "Compile each folder in batches: a clean build is faster, a small change slower" OFF)
if(LANTERN_UNITY)  # It takes every file of a batch for a header.
  add_compile_options(-Wno-subobject-linkage)
endif()

set(LANTERN_HOT_FLAGS -O2 CACHE STRING "Optimisation of the base and engine layers")
set(LANTERN_GAME_FLAGS -O1 CACHE STRING "Optimisation of everything else")
