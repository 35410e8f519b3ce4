#pragma once

#include <string>

#include <sys/stat.h>

namespace files {

// What a path names, or the errno that explains why it names nothing that
// can be looked at (ENOENT: no such file).
struct File_Status {
    int error = 0;
    struct stat status {};
    bool Found() const { return error == 0; }
    bool Regular() const { return Found() && S_ISREG(status.st_mode); }
    bool Directory() const { return Found() && S_ISDIR(status.st_mode); }
    bool Link() const { return Found() && S_ISLNK(status.st_mode); }
};

// Follows symbolic links: a link to a regular file is one.
File_Status Status_Of(const std::string &path);
// The name itself: a symbolic link is a link, followed or not.
File_Status Link_Status_Of(const std::string &path);

} // namespace files
