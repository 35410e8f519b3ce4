#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// What a directory tree holds, to tell afterwards whether anything in it was
// written, replaced or removed. Links are recorded, not followed; special
// files (FIFOs, devices) are recorded without being opened; a regular file
// is recorded by its size and a digest of its bytes.
namespace test_support {

struct Entry_State {
    std::string kind; // "file", "dir", "link", "other"
    std::uintmax_t size = 0;
    std::string content; // digest of a file, target of a link; "" otherwise

    bool operator==(const Entry_State &other) const
    {
        return kind == other.kind && size == other.size && content == other.content;
    }
};

// Relative path -> state.
using Tree_State = std::map<std::string, Entry_State>;

// Every entry below `root`, except the entries at or below the relative
// paths in `excluded`.
Tree_State Snapshot(const std::string &root, const std::vector<std::string> &excluded = {});

// What differs between two snapshots of one tree, one line per entry
// ("added x", "removed x", "changed x"); empty when they are the same.
std::vector<std::string> Changes_Between(const Tree_State &before, const Tree_State &after);

// The entries of `before` that are no longer as they were below `root`
// (changed or removed). Entries added since are not looked at.
std::vector<std::string> Damaged_Entries(const Tree_State &before, const std::string &root);

} // namespace test_support
