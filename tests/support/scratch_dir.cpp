#include "support/scratch_dir.h"

#include <filesystem>
#include <system_error>

#include "support/test_files.h"

namespace test_support {

namespace fs = std::filesystem;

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
