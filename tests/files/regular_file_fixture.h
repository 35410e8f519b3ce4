#pragma once
// A row of the tables of what may stand under a name, shared by the portable
// suite of Open_Regular_File and its POSIX one.
#include <functional>
#include <ostream>

#include "support/scratch_dir.h"

namespace regular_file_fixture {

// Each case makes "Name" in the directory.
struct Kind_Case {
    const char *label;
    std::function<void(const test_support::Scratch_Dir &)> make;
    int error;              // of Open_Regular_File
    int not_followed_error; // of Open_Regular_File_Not_Followed
};

inline void PrintTo(const Kind_Case &c, std::ostream *out)
{
    *out << c.label;
}

} // namespace regular_file_fixture
