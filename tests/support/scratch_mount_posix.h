#pragma once

#include <cstddef>
#include <string>

// A small tmpfs mounted over a directory for the length of one test: a file
// system that can be filled up or made read-only, also for the superuser.
// The mount lives in a mount namespace of the test's own thread, so no other
// process sees it and it goes away with the test program at the latest.
namespace test_support {

class Scratch_Mount
{
public:
    // Why no mount can be made here (no privilege, no namespaces); "" when
    // mounting works.
    static std::string Unavailable_Reason();

    // Mounts an empty tmpfs of `bytes` over the existing `directory`.
    Scratch_Mount(std::string directory, std::size_t bytes);
    ~Scratch_Mount(); // unmounts
    Scratch_Mount(const Scratch_Mount &) = delete;
    Scratch_Mount &operator=(const Scratch_Mount &) = delete;

    bool Mounted() const { return mounted_; }

    // From now on nothing on the mount can be written, not even by root.
    bool Make_Read_Only();

private:
    std::string directory_;
    std::string options_;
    bool mounted_ = false;
};

} // namespace test_support
