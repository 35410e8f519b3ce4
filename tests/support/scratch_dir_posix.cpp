#include "support/scratch_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace test_support {

// A fresh directory that mkdtemp makes under $TMPDIR.
Scratch_Dir::Scratch_Dir()
{
    const char *base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/quarvel-test-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a scratch directory");
    root_ = pattern;
}

} // namespace test_support
