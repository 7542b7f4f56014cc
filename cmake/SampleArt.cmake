# The sample game's pictures: every data/art/src/**/NAME.svg is drawn by
# rsvg-convert (Debian's librsvg2-bin) into ${CMAKE_BINARY_DIR}/art/NAME.png
# at the size its own width and height give, one flat folder whatever the
# sub-folder of the source (NAME is the sprite name the client asks for).
# Without rsvg-convert the build goes on without the pictures: the client
# draws its placeholder boxes.

set(SAMPLE_ART_DIR "${CMAKE_BINARY_DIR}/art")
find_program(RSVG_CONVERT rsvg-convert)
file(GLOB_RECURSE sample_art_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/data/art/src/*.svg")

if(NOT RSVG_CONVERT)
  message(WARNING "rsvg-convert not found (Debian package librsvg2-bin): the sample game's pictures are not "
                  "built and every sprite stays a placeholder box")
  return()
endif()

set(sample_art_pngs "")
set(sample_art_seen "")
foreach(source IN LISTS sample_art_sources)
  get_filename_component(name "${source}" NAME_WE)
  if(name IN_LIST sample_art_seen)
    message(FATAL_ERROR "data/art/src holds two sources of the sprite ${name}: a sprite's name is its file's "
                        "name, whatever its folder")
  endif()
  list(APPEND sample_art_seen "${name}")
  set(png "${SAMPLE_ART_DIR}/${name}.png")
  add_custom_command(
    OUTPUT "${png}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${SAMPLE_ART_DIR}"
    COMMAND "${RSVG_CONVERT}" --format=png --output "${png}" "${source}"
    DEPENDS "${source}"
    COMMENT "Drawing sprite ${name}"
    VERBATIM)
  list(APPEND sample_art_pngs "${png}")
endforeach()

add_custom_target(sample_art ALL DEPENDS ${sample_art_pngs})
