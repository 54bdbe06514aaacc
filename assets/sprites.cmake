# Sprites: every SVG directly in src/sprites becomes ${MIRABECK_ASSETS_DIR}/resources/ui/<name>.png; one in a
# sub-folder keeps its folder, src/sprites/<folder>/<name>.svg giving resources/<folder>/<name>.png, so a
# scene can load a whole folder as one set. Each is drawn at the size the SVG gives.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(sprite_source_dir ${CMAKE_CURRENT_SOURCE_DIR}/src/sprites)
file(GLOB_RECURSE sprite_sources CONFIGURE_DEPENDS RELATIVE ${sprite_source_dir} ${sprite_source_dir}/*.svg)
set(sprite_outputs)
foreach(relative ${sprite_sources})
  get_filename_component(sprite_name ${relative} NAME_WE)
  get_filename_component(folder ${relative} DIRECTORY)
  if(folder STREQUAL "")
    set(folder ui)
  endif()
  set(output_dir ${MIRABECK_ASSETS_DIR}/resources/${folder})
  set(output ${output_dir}/${sprite_name}.png)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
    COMMAND ${RSVG_CONVERT} --format=png --output=${output} ${sprite_source_dir}/${relative}
    DEPENDS ${sprite_source_dir}/${relative}
    COMMENT "Drawing sprite ${folder}/${sprite_name}")
  list(APPEND sprite_outputs ${output})
endforeach()
add_custom_target(sprites DEPENDS ${sprite_outputs})
add_dependencies(assets sprites)

# A sheet of every picture, thumbnail and sprite for a person to look over: cmake --build <dir> --target contact_sheet
add_custom_target(contact_sheet
  COMMAND ${CMAKE_COMMAND} -DRESOURCES=${MIRABECK_ASSETS_DIR}/resources -DSHEET_SVG=${CMAKE_BINARY_DIR}/contact_sheet.svg
          -P ${PROJECT_SOURCE_DIR}/tools/contact_sheet/contact_sheet.cmake
  COMMAND ${RSVG_CONVERT} --format=png --output=${CMAKE_BINARY_DIR}/contact_sheet.png ${CMAKE_BINARY_DIR}/contact_sheet.svg
  DEPENDS assets
  BYPRODUCTS ${CMAKE_BINARY_DIR}/contact_sheet.png ${CMAKE_BINARY_DIR}/contact_sheet.svg
  COMMENT "Writing ${CMAKE_BINARY_DIR}/contact_sheet.png")
