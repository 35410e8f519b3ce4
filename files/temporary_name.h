#pragma once

#include <cerrno>
#include <string>

#include "files/path_parts.h"

// Hidden temporary names in a directory, for the file layer's own use.
namespace files {

// A fresh name: hidden, so that a name left by a killed program shows in no
// listing of skins, and short, so that it fits wherever the target's name
// fits.
std::string Temporary_Name();

// Tries fresh temporary names in `directory` until `make` takes one (0) or
// fails for another reason than the name being in use; `name` holds the
// path taken, or "" on a failure.
template <typename Make> int With_Temporary_Name(const std::string &directory, std::string &name, Make make)
{
    constexpr int Name_Attempts = 16;
    int error = EEXIST;
    for (int attempt = 0; attempt < Name_Attempts && error == EEXIST; ++attempt) {
        name = Join_Path(directory, Temporary_Name());
        error = make(name);
    }
    if (error != 0)
        name.clear();
    return error;
}

} // namespace files
