#pragma once

#include <string>
#include <vector>

namespace archives {

struct Zip_Member {
    std::string name;        // the name in the archive (UTF-8, no folder)
    std::string source_path; // the file to store (bytes)
};

// Writes a zip of the members (deflated, names with the UTF-8 flag when not ASCII) to
// `archive_path`, which must be free: nothing is ever replaced (EEXIST). The archive is written
// hidden or unnamed beside its name through files/ and put in place once whole and flushed, so it
// is whole or absent. 0, or the errno of the step that failed; `failed_path` (when given) names the
// file that step worked on.
//
// A member's name must be one a zip can hold unchanged: not empty, valid UTF-8, without "/",
// "\", NUL or control characters (EILSEQ, `failed_path` the member's source); two members of one
// name are refused too (EEXIST). Nothing is written then.
int Write_Zip(const std::string &archive_path, const std::vector<Zip_Member> &members,
              std::string *failed_path = nullptr);

} // namespace archives
