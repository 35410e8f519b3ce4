# cmake -DFOLDER=<dir> -DFORBIDDEN=<folder,...> -DSTAMP=<file> -P CheckIncludes.cmake
# Fails when a source under FOLDER includes a header of a FORBIDDEN folder:
# the layers below a library stay out of its reach at build time, not only
# by custom. Touches STAMP when the sources pass.
file(GLOB_RECURSE sources ${FOLDER}/*.cpp ${FOLDER}/*.h)
string(REPLACE "," "|" folders "${FORBIDDEN}")
set(faults "")
foreach(source ${sources})
  file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](${folders})/")
  foreach(line ${includes})
    string(APPEND faults "\n  ${source}: ${line}")
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "${FOLDER} may not include the headers of ${FORBIDDEN}:${faults}")
endif()
file(TOUCH ${STAMP})
