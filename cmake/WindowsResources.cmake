# quarvel_windows_resources(<target> <description> [ICON <file.ico> DRAWN_BY <target>])
# Gives a Windows program its version information from the project's facts,
# its manifest (desktop/windows/program.manifest) and, when given, its icon,
# which the target DRAWN_BY draws during the build.
enable_language(RC)
function(quarvel_windows_resources target description)
  cmake_parse_arguments(R "" "ICON;DRAWN_BY" "" ${ARGN})
  get_target_property(output_name ${target} OUTPUT_NAME)
  if(NOT output_name)
    set(output_name ${target})
  endif()
  set(file_name ${output_name}.exe)
  set(internal_name ${output_name})
  set(manifest ${PROJECT_SOURCE_DIR}/desktop/windows/program.manifest)
  set(icon_line "")
  if(R_ICON)
    set(icon_line "1 ICON \"${R_ICON}\"")
  endif()
  set(rc_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.rc)
  configure_file(${PROJECT_SOURCE_DIR}/desktop/windows/program.rc.in ${rc_file} @ONLY)
  target_sources(${target} PRIVATE ${rc_file})
  # windres reads the manifest and the icon while compiling the list.
  set_source_files_properties(${rc_file} TARGET_DIRECTORY ${target}
    PROPERTIES OBJECT_DEPENDS "${manifest};${R_ICON}")
  if(R_DRAWN_BY)
    add_dependencies(${target} ${R_DRAWN_BY})
  endif()
endfunction()
