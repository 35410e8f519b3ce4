#pragma once
// What only a POSIX system lets a hostile case make: FIFOs, a small file
// system of its own, a directory nobody may write.
#include <cstddef>
#include <functional>
#include <string>

#include "support/hostile_case.h"
#include "support/permissions_posix.h"
#include "support/scratch_mount_posix.h"

namespace test_support {

void Make_Fifo(const std::string &path);

// A tmpfs of `bytes` over `directory` for the rest of the case; nullptr (and
// the case skipped) when no mount can be made here.
Scratch_Mount *Mount(Case_Run &run, const std::string &directory, std::size_t bytes);

// Read-only for everybody: a read-only mount for root, the permission bits
// otherwise, given back at the case's end. The directory is filled by `fill`
// first.
void Make_Read_Only(Case_Run &run, const std::string &directory, const std::function<void()> &fill);

} // namespace test_support
