# Writes SHEET_SVG, a sheet of every picture of set 0 and every sprite found under RESOURCES (ui/ and the
# folders under sticker/), each with its name, for rsvg-convert to turn into a PNG.
# Run with cmake -DRESOURCES=... -DSHEET_SVG=... -P.
get_filename_component(sheet_dir ${SHEET_SVG} DIRECTORY)
file(RELATIVE_PATH base ${sheet_dir} ${RESOURCES})

set(columns 6)
set(picture_w 400)
set(picture_h 300)
set(sprite_cell 220)
set(gap 20)
set(label 28)
math(EXPR sheet_w "${columns} * (${picture_w} + ${gap}) + ${gap}")

set(pictures)
foreach(n RANGE 1 99)
  if(EXISTS ${RESOURCES}/pictures/set0/${n}.png)
    list(APPEND pictures ${n})
  endif()
endforeach()
# The UI sprites first, then each sprite folder under sticker/, each folder starting a row under its name.
set(sprite_folders)
file(GLOB_RECURSE sticker_sprites RELATIVE ${RESOURCES} ${RESOURCES}/sticker/*.png)
foreach(file ${sticker_sprites})
  get_filename_component(folder ${file} DIRECTORY)
  list(APPEND sprite_folders ${folder})
endforeach()
list(REMOVE_DUPLICATES sprite_folders)
list(SORT sprite_folders)
list(PREPEND sprite_folders ui)

set(body "")
set(i 0)
foreach(n ${pictures})
  math(EXPR x "${gap} + (${i} % ${columns}) * (${picture_w} + ${gap})")
  math(EXPR y "${gap} + (${i} / ${columns}) * (${picture_h} + ${label} + ${gap})")
  math(EXPR ty "${y} + ${picture_h} + 22")
  string(APPEND body "<rect x='${x}' y='${y}' width='${picture_w}' height='${picture_h}' fill='#ffffff' stroke='#99a' />\n")
  string(APPEND body "<image x='${x}' y='${y}' width='${picture_w}' height='${picture_h}' href='${base}/pictures/set0/${n}.png' />\n")
  string(APPEND body "<text x='${x}' y='${ty}'>${n}</text>\n")
  math(EXPR i "${i} + 1")
endforeach()
math(EXPR picture_rows "(${i} + ${columns} - 1) / ${columns}")
math(EXPR top "${gap} + ${picture_rows} * (${picture_h} + ${label} + ${gap}) + ${gap}")

math(EXPR sprite_columns "(${sheet_w} - ${gap}) / (${sprite_cell} + ${gap})")
foreach(folder ${sprite_folders})
  file(GLOB sprites RELATIVE ${RESOURCES}/${folder} ${RESOURCES}/${folder}/*.png)
  list(SORT sprites)
  math(EXPR ty "${top} + 24")
  string(APPEND body "<text x='${gap}' y='${ty}' font-size='24' font-weight='bold'>${folder}</text>\n")
  math(EXPR top "${top} + ${label} + 12")
  set(i 0)
  foreach(file ${sprites})
    get_filename_component(name ${file} NAME_WE)
    math(EXPR x "${gap} + (${i} % ${sprite_columns}) * (${sprite_cell} + ${gap})")
    math(EXPR y "${top} + (${i} / ${sprite_columns}) * (${sprite_cell} + ${label} + ${gap})")
    math(EXPR ty "${y} + ${sprite_cell} + 22")
    string(APPEND body "<rect x='${x}' y='${y}' width='${sprite_cell}' height='${sprite_cell}' fill='url(#checks)' />\n")
    string(APPEND body "<image x='${x}' y='${y}' width='${sprite_cell}' height='${sprite_cell}' href='${base}/${folder}/${file}' />\n")
    string(APPEND body "<text x='${x}' y='${ty}'>${name}</text>\n")
    math(EXPR i "${i} + 1")
  endforeach()
  math(EXPR sprite_rows "(${i} + ${sprite_columns} - 1) / ${sprite_columns}")
  math(EXPR top "${top} + ${sprite_rows} * (${sprite_cell} + ${label} + ${gap}) + ${gap}")
endforeach()
set(sheet_h ${top})

file(WRITE ${SHEET_SVG} "<svg xmlns='http://www.w3.org/2000/svg' width='${sheet_w}' height='${sheet_h}'>
<defs><pattern id='checks' width='20' height='20' patternUnits='userSpaceOnUse'>
<rect width='20' height='20' fill='#c8c8d0'/><rect width='10' height='10' fill='#a8a8b4'/><rect x='10' y='10' width='10' height='10' fill='#a8a8b4'/>
</pattern></defs>
<rect width='100%' height='100%' fill='#e8e8ee'/>
<g font-family='DejaVu Sans' font-size='18' fill='#333'>
${body}</g>
</svg>
")
