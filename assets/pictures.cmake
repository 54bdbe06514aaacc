# Line-art pictures: every src/pictures/<set>/<n>.svg becomes ${MIRABECK_ASSETS_DIR}/resources/pictures/<set>/<n>.png
# at 2000 x 1500, and its catalogue thumbnail <set>/thumb/<n>.png at 210 x 210, made by tools/thumbnail.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB picture_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/pictures/*/*.svg)
set(picture_outputs)
foreach(source ${picture_sources})
  get_filename_component(picture_name ${source} NAME_WE)
  get_filename_component(set_folder ${source} DIRECTORY)
  get_filename_component(set_name ${set_folder} NAME)
  set(set_dir ${MIRABECK_ASSETS_DIR}/resources/pictures/${set_name})
  set(picture ${set_dir}/${picture_name}.png)
  set(thumb ${set_dir}/thumb/${picture_name}.png)
  add_custom_command(OUTPUT ${picture}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${set_dir}
    COMMAND ${RSVG_CONVERT} --format=png --width=2000 --height=1500 --output=${picture} ${source}
    DEPENDS ${source}
    COMMENT "Drawing picture ${set_name}/${picture_name}")
  add_custom_command(OUTPUT ${thumb}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${set_dir}/thumb
    COMMAND mirabeck_thumbnail ${picture} ${thumb} 210
    DEPENDS ${picture} mirabeck_thumbnail
    COMMENT "Thumbnail of picture ${set_name}/${picture_name}")
  list(APPEND picture_outputs ${picture} ${thumb})
endforeach()
add_custom_target(pictures ALL DEPENDS ${picture_outputs})
add_dependencies(assets pictures)
