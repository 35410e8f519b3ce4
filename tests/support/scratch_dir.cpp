#include "support/scratch_dir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#ifdef _WIN32
#include <random>
#else
#include <unistd.h>
#endif

#include "support/test_files.h"

namespace test_support {

namespace fs = std::filesystem;

#ifdef _WIN32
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
#else
Scratch_Dir::Scratch_Dir()
{
    const char *base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/quarvel-test-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a scratch directory");
    root_ = pattern;
}
#endif

Scratch_Dir::~Scratch_Dir()
{
    std::error_code ignored;
    fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (fs::recursive_directory_iterator it(root_, ignored), end; !ignored && it != end; it.increment(ignored)) {
        std::error_code error;
        if (it->is_directory(error) && !it->is_symlink(error))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
    fs::remove_all(root_, ignored);
}

std::string Scratch_Dir::Write(const std::string &name, const std::string &bytes) const
{
    const std::string path = Path(name);
    Write_File(path, bytes);
    return path;
}

std::set<std::string> Scratch_Dir::Names() const
{
    std::set<std::string> names;
    for (const auto &entry : fs::directory_iterator(root_))
        names.insert(entry.path().filename().u8string());
    return names;
}

} // namespace test_support
