#include "support/child_process.h"

#include <filesystem>
#include <system_error>

#include "support/test_files.h"

namespace test_support {

std::string Written_To(const std::string &path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::u8path(path), error))
        return {};
    return Read_File(path).value_or("");
}

} // namespace test_support
