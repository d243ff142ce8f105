# Writes OUT, a C++ source with the pictures of the table TABLE as embedded bytes: each
# file is looked up in the folder of the table, then in the icon theme THEME.
file(STRINGS ${TABLE} lines)
get_filename_component(own ${TABLE} DIRECTORY)
set(arrays "")
set(files "")
set(pictures "")
set(index 0)
foreach(line ${lines})
  string(STRIP "${line}" line)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
  list(POP_FRONT fields id kind transparent)
  list(LENGTH fields count)
  string(APPEND pictures "    {${id}, ${kind}Picture, 0x${transparent}, ${index}, ${count}},\n")
  foreach(name ${fields})
    if(EXISTS ${own}/${name})
      set(path ${own}/${name})
    elseif(EXISTS ${THEME}/${name})
      set(path ${THEME}/${name})
    else()
      message(FATAL_ERROR "picture ${name} of resource ${id} not found in ${own} or ${THEME}")
    endif()
    file(READ ${path} hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(APPEND arrays "const unsigned char file${index}[] = {${bytes}};\n")
    string(APPEND files "    {file${index}, sizeof(file${index})},\n")
    math(EXPR index "${index} + 1")
  endforeach()
endforeach()
file(WRITE ${OUT}.new "// Made by cmake/EmbedPictures.cmake from the picture table; not to be edited.
#include \"platform/win/picture_data.h\"

namespace {
${arrays}}  // namespace

const EmbeddedFile kEmbeddedFiles[] = {
${files}};
const EmbeddedPicture kEmbeddedPictures[] = {
${pictures}};
const int kEmbeddedPictureCount = sizeof(kEmbeddedPictures) / sizeof(kEmbeddedPictures[0]);
")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
