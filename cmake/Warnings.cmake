# The compiler warnings, one set for every target of every build (Linux,
# Windows with mingw-w64, the fuzz build with clang): the top CMakeLists.txt
# includes this before any folder, so each target starts with them. GCC and
# clang take the same options.
add_compile_options(-Wall -Wextra)
