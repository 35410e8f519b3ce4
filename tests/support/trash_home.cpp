#include "support/trash_home.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace test_support {

namespace {

namespace fs = std::filesystem;

std::size_t Entries_In(const std::string &folder)
{
    std::error_code error;
    std::size_t count = 0;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        ++count;
    return count;
}

} // namespace

#ifdef _WIN32
// Wine hands the host's environment on: its Unix path is on drive Z:.
Trash_Home::Trash_Home(const std::string &)
{
    if (const char *data_home = std::getenv("XDG_DATA_HOME"); data_home && data_home[0] == '/')
        folder_ = std::string("Z:") + data_home + "/Trash";
    // Wine makes the trash folder, but not the data folder above it: a
    // suite that trashes first in a fresh build tree would find no trash.
    if (!folder_.empty()) {
        std::error_code error;
        fs::create_directories(folder_ + "/files", error);
        fs::create_directories(folder_ + "/info", error);
    }
    count_ = Count();
}

Trash_Home::~Trash_Home() = default;
#else
Trash_Home::Trash_Home(const std::string &data_home) : folder_(data_home + "/Trash")
{
    if (const char *before = std::getenv("XDG_DATA_HOME"))
        before_ = std::string("set") + before;
    ::setenv("XDG_DATA_HOME", data_home.c_str(), 1);
    count_ = Count();
}

Trash_Home::~Trash_Home()
{
    if (before_.empty())
        ::unsetenv("XDG_DATA_HOME");
    else
        ::setenv("XDG_DATA_HOME", before_.c_str() + 3, 1);
}
#endif

std::size_t Trash_Home::Count() const
{
    return folder_.empty() ? 0 : Entries_In(folder_ + "/files") + Entries_In(folder_ + "/info");
}

bool Trash_Home::Holds_Nothing() const
{
    return Count() <= count_;
}

} // namespace test_support
