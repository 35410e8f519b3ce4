#include "support/scratch_dir.h"

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

namespace test_support {

namespace fs = std::filesystem;

// Windows has no mkdtemp: a random name under %TEMP%, which no one else takes.
// The path is spelled as the program spells paths, with forward slashes.
Scratch_Dir::Scratch_Dir()
{
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const fs::path path = fs::temp_directory_path() / ("quarvel-test-" + std::to_string(random()));
        if (fs::create_directory(path)) {
            root_ = path.generic_u8string();
            return;
        }
    }
    throw std::runtime_error("cannot create a scratch directory");
}

} // namespace test_support
