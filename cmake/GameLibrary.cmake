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
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()
