#pragma once

#include <string>
#include <vector>

// A command-line program run as a user runs it, for the suites of
// quarvel-mix: its arguments given as they are, its standard output and
// error sent to files, and its end awaited.
namespace test_support {

struct Child_Result {
    int status = -1; // the exit status; -1 when it did not start or did not end by itself
    std::string out, err;
};

// Runs `program` (a path relative to the running suite's own directory, or
// absolute) with `arguments` in UTF-8, its standard output to `out_path`
// and its error to `err_path`, and gives its status and what it wrote there
// (nothing for a device such as /dev/full, which is never read).
Child_Result Run_Child(const std::string &program, const std::vector<std::string> &arguments,
                       const std::string &out_path, const std::string &err_path);

// The bytes of the regular file at `path`; empty for anything else.
std::string Written_To(const std::string &path);

} // namespace test_support
