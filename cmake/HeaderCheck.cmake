# quarvel_header_check(<target>...)
# Compiles each header of the named targets alone: a source of one line that
# includes it and nothing else, with what the target compiles with. A unity
# build compiles sources in batches, so a header that leans on an include
# made by another source before it still builds there; here it fails. The
# headers are those listed among the targets' sources, so a new header is
# checked as soon as it is part of a target. Each source is compiled alone,
# without a unity batch or precompiled headers, which would hide the same
# faults.
function(quarvel_header_check)
  foreach(target ${ARGN})
    get_target_property(target_dir ${target} SOURCE_DIR)
    get_target_property(target_sources ${target} SOURCES)
    set(checks)
    foreach(source ${target_sources})
      if(NOT source MATCHES "\\.h$")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${target_dir} OUTPUT_VARIABLE header)
      cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
      string(MAKE_C_IDENTIFIER ${relative} name)
      set(check ${PROJECT_BINARY_DIR}/header_check/${target}/${name}.cpp)
      file(CONFIGURE OUTPUT ${check} CONTENT "#include \"${header}\"\n")
      list(APPEND checks ${check})
    endforeach()
    if(NOT checks)
      continue()
    endif()
    # What the target compiles with, its libraries' included: a program's
    # as well as a library's.
    set(check_target ${target}_header_check)
    add_library(${check_target} OBJECT ${checks})
    target_include_directories(${check_target} PRIVATE $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
    target_compile_definitions(${check_target} PRIVATE $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
    target_compile_options(${check_target} PRIVATE $<TARGET_PROPERTY:${target},COMPILE_OPTIONS>)
    set_target_properties(${check_target} PROPERTIES UNITY_BUILD OFF AUTOMOC OFF
      POSITION_INDEPENDENT_CODE ON DISABLE_PRECOMPILE_HEADERS ON)
    # After the target, whose headers may include what its build generates
    # (the form's ui_skinner.h, made by uic).
    add_dependencies(${check_target} ${target})
  endforeach()
endfunction()
