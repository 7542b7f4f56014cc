# One library target per source folder. Sources are globbed so that adding a
# file needs no edit here; CONFIGURE_DEPENDS re-globs on every build.
#
#   game_library(foundation DEPS fmt::fmt ...)
#
# builds src/foundation/**/*.cpp into the target `foundation`. A folder with no
# sources yet becomes an interface target so that dependants still link.
function(game_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()
