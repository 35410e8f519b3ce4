# quarvel_compressed(<target> <file>)
# Compresses <file> into <name>.gz in the current build directory, as Debian
# compresses what it installs (manual pages, changelogs): -9, and -n keeps
# the name and time out of the archive, so the same file gives the same
# bytes. <target> makes it with every build.
function(quarvel_compressed target file)
  get_filename_component(name ${file} NAME)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/${name})
  set(copying)
  if(NOT file STREQUAL copy)
    set(copying COMMAND ${CMAKE_COMMAND} -E copy ${file} ${copy})
  endif()
  add_custom_command(
    OUTPUT ${copy}.gz
    ${copying}
    COMMAND gzip -9nkf ${copy}
    DEPENDS ${file}
    COMMENT "Compressing ${name}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${copy}.gz)
endfunction()
