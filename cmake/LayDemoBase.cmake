# Lays the demonstration base SRC into the program folder DST once: a folder that has
# its stamp keeps what its runs made of the base.
if(EXISTS ${DST}/demo_base.stamp)
  return()
endif()
file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*)
foreach(f ${files})
  if(NOT EXISTS ${DST}/${f})
    get_filename_component(dir ${DST}/${f} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    file(COPY ${SRC}/${f} DESTINATION ${dir})
  endif()
endforeach()
