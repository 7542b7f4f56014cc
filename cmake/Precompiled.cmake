# Precompiled headers for the heavy outside headers.
#
# Most units include fmt (through the log), many msgpack-cxx and nlohmann-json,
# and every test GoogleTest and GoogleMock; parsing them again in each unit was
# a large share of the build. Each holder target below precompiles them once
# and the game targets reuse its header (REUSE_FROM). GCC and Clang use a
# precompiled header only when the unit has the holder's macro definitions
# and code-model options, so there is one holder per kind of unit:
#
#   game_pch_library  the game libraries (position-independent when shared)
#   game_pch_program  programs: the host, the tools, fuzz replays, benchmarks
#   game_pch_test     test programs (adds GoogleTest and GoogleMock)
#
# game_use_pch(<target> <holder>) makes a target reuse a holder's header.
# -DGAME_PCH=OFF builds without them (a check that every file includes what
# it uses).
option(GAME_PCH "Precompile the heavy outside headers" ON)

# ccache caches a unit that uses a precompiled header only with these
# sloppiness settings; without them every such unit would compile uncached.
# No unit uses __DATE__ or __TIME__.
if(GAME_PCH)
  foreach(lang C CXX)
    set(launcher "${CMAKE_${lang}_COMPILER_LAUNCHER}")
    if(launcher MATCHES "ccache" AND NOT launcher MATCHES "CCACHE_SLOPPINESS")
      set(CMAKE_${lang}_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${launcher})
    endif()
  endforeach()
endif()

set(GAME_PCH_HEADERS
    <algorithm> <array> <cmath> <cstdint> <cstring> <deque> <functional> <map>
    <memory> <optional> <set> <sstream> <string> <string_view> <unordered_map>
    <unordered_set> <utility> <variant> <vector>
    <fmt/format.h> <msgpack.hpp> <nlohmann/json.hpp>)

function(game_pch_holder name)
  cmake_parse_arguments(ARG "PIC" "" "DEPS;HEADERS" ${ARGN})
  set(anchor ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
  if(NOT EXISTS ${anchor})
    file(WRITE ${anchor} "// Anchor of the precompiled header ${name}.\n")
  endif()
  add_library(${name} OBJECT ${anchor})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ${ARG_PIC})
  target_precompile_headers(${name} PRIVATE ${GAME_PCH_HEADERS} ${ARG_HEADERS})
endfunction()

# The test programs' own units compile unoptimised in the sanitizer builds:
# their bodies are straight-line checks that run once, while optimising them
# costs about half their compile time. The code under test (the libraries)
# keeps the build type's optimisation. Their precompiled header must match.
option(GAME_TEST_UNOPTIMISED "Compile the test programs' own units unoptimised in the sanitizer builds" ON)
function(game_test_unit_options target)
  if(GAME_TEST_UNOPTIMISED)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Asan,Tsan>:-O0>)
  endif()
endfunction()

# Each test file compiles alone by default: batches of six made the slowest
# units of the build (up to twenty times the median unit) and recompiled five
# neighbours with every edited test. -DGAME_TEST_UNITY=ON batches them again,
# which spends less processor time on a clean build (the neighbours' shared
# headers and templates are compiled once per batch).
option(GAME_TEST_UNITY "Compile the test programs' files in batches" OFF)
function(game_test_unity target)
  if(GAME_TEST_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 6)
  endif()
endfunction()

function(game_use_pch target holder)
  if(GAME_PCH)
    target_precompile_headers(${target} REUSE_FROM ${holder})
  endif()
endfunction()

if(GAME_PCH)
  set(pch_deps fmt::fmt msgpackc-cxx nlohmann_json::nlohmann_json)
  if(GAME_SHARED_LIBS)
    game_pch_holder(game_pch_library PIC DEPS ${pch_deps})
  else()
    game_pch_holder(game_pch_library DEPS ${pch_deps})
  endif()
  game_pch_holder(game_pch_program DEPS ${pch_deps})
  if(BUILD_TESTS)
    find_package(GTest REQUIRED)
    pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
    game_pch_holder(game_pch_test DEPS ${pch_deps} GTest::gtest GTest::gmock PkgConfig::HTTPLIB
                    HEADERS <gtest/gtest.h> <gmock/gmock.h>)
    game_test_unit_options(game_pch_test)
  endif()
endif()
