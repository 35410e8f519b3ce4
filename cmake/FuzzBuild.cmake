# A fuzzing build (clang, tools/fuzz.sh) holds only the plain libraries, the
# plain part of the test support and their libFuzzer targets: no Qt, no
# suites.
add_subdirectory(files)
add_subdirectory(skins)
add_subdirectory(archives)
add_subdirectory(imports)
add_subdirectory(settings)
add_subdirectory(lang)
add_subdirectory(tests/support)
add_subdirectory(fuzz)
