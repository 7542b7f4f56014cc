# One library target per source folder. Sources are globbed so that adding a
# file needs no edit here; CONFIGURE_DEPENDS re-globs on every build.
#
#   game_library(foundation DEPS fmt::fmt ...)
#
# builds src/foundation/**/*.cpp into the target `foundation`. A folder with no
# sources yet becomes an interface target so that dependants still link.
#
# A target made of several folders names them with DIRS, and EXCLUDE drops
# sub-folders that are targets of their own:
#
#   game_library(simulation DIRS field match DEPS navigation EXCLUDE field/navigation)
#
# The test build (GAME_SHARED_LIBS, on for the Asan build type) makes each
# library a shared object, and programs do not relink when only a shared
# library they use changed: a one-file edit relinks its own library alone
# instead of every test, fuzz and benchmark program above it. Each shared
# library must resolve its symbols from its DEPS (no undefined symbols), the
# same rule a static link of the programs enforced. Release builds, the
# shipped host and the build-variant check among them, stay static.
if(CMAKE_BUILD_TYPE STREQUAL "Asan")
  set(game_shared_default ON)
else()
  set(game_shared_default OFF)
endif()
option(GAME_SHARED_LIBS "Build the game libraries as shared objects" ${game_shared_default})
if(GAME_SHARED_LIBS)
  set(GAME_LIBRARY_KIND SHARED)
  set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
else()
  set(GAME_LIBRARY_KIND STATIC)
endif()

function(game_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;DIRS;EXCLUDE" ${ARGN})
  if(NOT ARG_DIRS)
    set(ARG_DIRS ${name})
  endif()
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${dir_sources})
  endforeach()
  foreach(dir IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${dir}/")
  endforeach()
  if(sources)
    add_library(${name} ${GAME_LIBRARY_KIND} ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    if(GAME_SHARED_LIBS)
      # A library calls its own functions directly, as a static link would:
      # a program's copies of inline and template functions (unoptimised in
      # the test programs) never stand in for the library's own.
      target_link_options(${name} PRIVATE -Wl,--no-undefined -Wl,-Bsymbolic-functions)
    endif()
    game_use_pch(${name} game_pch_library)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()
