# UI sprites: every SVG in src/sprites becomes ${MIRABECK_ASSETS_DIR}/resources/ui/<name>.png at the size
# the SVG gives.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB sprite_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/sprites/*.svg)
set(sprite_dir ${MIRABECK_ASSETS_DIR}/resources/ui)
set(sprite_outputs)
foreach(source ${sprite_sources})
  get_filename_component(sprite_name ${source} NAME_WE)
  set(output ${sprite_dir}/${sprite_name}.png)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${sprite_dir}
    COMMAND ${RSVG_CONVERT} --format=png --output=${output} ${source}
    DEPENDS ${source}
    COMMENT "Drawing sprite ${sprite_name}")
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
