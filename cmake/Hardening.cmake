# An optimised build (Release, or the default RelWithDebInfo, from which the
# tests make their package) is hardened as Debian builds its packages: the
# flags come from dpkg-buildflags with every hardening feature on (stack
# protector, _FORTIFY_SOURCE, format checks, RELRO with bind-now; Debian's
# compiler makes position-independent executables by default). Its -O2 comes
# last and wins. A Debug build, the sanitizers' among them, stays as it is:
# _FORTIFY_SOURCE needs the optimiser.
set(QUARVEL_HARDENED OFF)
if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$")
  set(QUARVEL_HARDENED ON)
  find_program(DPKG_BUILDFLAGS dpkg-buildflags)
  if(DPKG_BUILDFLAGS)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
      # Run from the sources, so that the file prefix map it gives names them.
      execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE debian_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE)
    endforeach()
  else()
    set(debian_CPPFLAGS "-D_FORTIFY_SOURCE=2")
    set(debian_CXXFLAGS "-O2 -fstack-protector-strong -Wformat -Werror=format-security")
    set(debian_LDFLAGS "-Wl,-z,relro -Wl,-z,now")
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported()
  endif()
  string(TOUPPER ${CMAKE_BUILD_TYPE} build_type)
  string(APPEND CMAKE_CXX_FLAGS_${build_type} " ${debian_CPPFLAGS} ${debian_CXXFLAGS}")
  # The default build, the build tree's, keeps line tables alone (-g1, for
  # CMake's -g and Debian's alike): backtraces and sanitizer reports still
  # name files and lines, and the program compiles in a tenth less processor
  # time. A debugger's whole view is a Debug build's, as the
  # sanitizers' tree is.
  if(build_type STREQUAL "RELWITHDEBINFO")
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS_RELWITHDEBINFO}")
    list(TRANSFORM flags REPLACE "^-g$" "-g1")
    list(JOIN flags " " CMAKE_CXX_FLAGS_RELWITHDEBINFO)
  endif()
  string(APPEND CMAKE_EXE_LINKER_FLAGS_${build_type} " ${debian_LDFLAGS}")
endif()
