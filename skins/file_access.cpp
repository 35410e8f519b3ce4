#include "skins/file_access.h"

#include <filesystem>
#include <system_error>

namespace skins {

namespace {

std::filesystem::file_type Type_Of(const std::string &path)
{
    std::error_code error;
    return std::filesystem::status(path, error).type();
}

// Writing may go to an existing regular file or to a free name. A broken
// link is not a free name: opening it would create the file it points to,
// wherever that is.
bool Is_Writable_Name(const std::string &path)
{
    std::error_code error;
    switch (Type_Of(path)) {
    case std::filesystem::file_type::regular:
        return true;
    case std::filesystem::file_type::not_found:
        return std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::not_found;
    default:
        return false;
    }
}

const char *Open_Mode_Of(Write_Mode mode)
{
    switch (mode) {
    case Write_Mode::Replace:
        return "wb";
    case Write_Mode::Append:
        return "ab";
    case Write_Mode::Create_New:
        return "wbx";
    }
    return "wbx";
}

} // namespace

bool Can_Name_A_File(const std::string &path)
{
    return !path.empty() && path.find('\0') == std::string::npos;
}

File_Handle Open_For_Reading(const std::string &path)
{
    if (!Can_Name_A_File(path) || Type_Of(path) != std::filesystem::file_type::regular)
        return nullptr;
    return File_Handle(std::fopen(path.c_str(), "rb"));
}

File_Handle Open_For_Writing(const std::string &path, Write_Mode mode)
{
    if (!Can_Name_A_File(path) || !Is_Writable_Name(path))
        return nullptr;
    return File_Handle(std::fopen(path.c_str(), Open_Mode_Of(mode)));
}

bool Close_Written(File_Handle file)
{
    const bool flushed = std::fflush(file.get()) == 0 && !std::ferror(file.get());
    return std::fclose(file.release()) == 0 && flushed;
}

bool Names_Same_File(const std::string &first, const std::string &second)
{
    std::error_code error;
    return std::filesystem::equivalent(first, second, error) && !error;
}

} // namespace skins
