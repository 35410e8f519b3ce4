#pragma once
// A temporary directory for one test. Plain C++: the suites without a
// window use it too.
#include <filesystem>
#include <set>
#include <string>

namespace test_support {

class Scratch_Dir
{
public:
    // A fresh directory under $TMPDIR (or /tmp).
    Scratch_Dir();
    // Removed with everything in it, write permission given back first to
    // whatever a test took it from.
    ~Scratch_Dir();
    Scratch_Dir(const Scratch_Dir &) = delete;
    Scratch_Dir &operator=(const Scratch_Dir &) = delete;

    const std::string &Path() const { return root_; }
    // Joined with the system's own separator, as the program joins its paths.
    std::string Path(const std::string &name) const { return root_ + Separator + name; }

    // Writes `bytes` as the file `name` in it; returns its path.
    std::string Write(const std::string &name, const std::string &bytes) const;

    // Every name in the directory itself, hidden ones included.
    std::set<std::string> Names() const;

private:
    static constexpr char Separator = static_cast<char>(std::filesystem::path::preferred_separator);
    std::string root_;
};

} // namespace test_support
