#include "support/junction_win32.h"

#include <windows.h>
#include <winioctl.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <vector>

namespace test_support {

namespace {

namespace fs = std::filesystem;

// The header of a mount point's reparse data, as FSCTL_SET_REPARSE_POINT
// takes it; the two names follow it.
struct Mount_Point_Header {
    DWORD tag;
    WORD data_length;
    WORD reserved;
    WORD substitute_offset;
    WORD substitute_length;
    WORD print_offset;
    WORD print_length;
};
constexpr std::size_t Tag_And_Lengths = 8; // tag, data_length, reserved

} // namespace

unsigned long Make_Junction(const std::string &link, const std::string &target)
{
    const std::wstring print = fs::u8path(target).make_preferred().wstring();
    const std::wstring substitute = L"\\??\\" + print;
    const fs::path link_path = fs::u8path(link);
    if (!::CreateDirectoryW(link_path.c_str(), nullptr))
        return ::GetLastError();

    // Each name ends with a NUL that its length leaves out.
    const std::size_t names_bytes = (substitute.size() + 1 + print.size() + 1) * sizeof(wchar_t);
    std::vector<unsigned char> buffer(sizeof(Mount_Point_Header) + names_bytes);
    Mount_Point_Header header{};
    header.tag = IO_REPARSE_TAG_MOUNT_POINT;
    header.data_length = static_cast<WORD>(sizeof(Mount_Point_Header) - Tag_And_Lengths + names_bytes);
    header.substitute_offset = 0;
    header.substitute_length = static_cast<WORD>(substitute.size() * sizeof(wchar_t));
    header.print_offset = static_cast<WORD>((substitute.size() + 1) * sizeof(wchar_t));
    header.print_length = static_cast<WORD>(print.size() * sizeof(wchar_t));
    std::memcpy(buffer.data(), &header, sizeof header);
    std::memcpy(buffer.data() + sizeof header, substitute.c_str(), (substitute.size() + 1) * sizeof(wchar_t));
    std::memcpy(buffer.data() + sizeof header + header.print_offset, print.c_str(),
                (print.size() + 1) * sizeof(wchar_t));

    const HANDLE directory = ::CreateFileW(link_path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                           FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (directory == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        ::RemoveDirectoryW(link_path.c_str());
        return error;
    }
    DWORD returned = 0;
    const bool made = ::DeviceIoControl(directory, FSCTL_SET_REPARSE_POINT, buffer.data(),
                                        static_cast<DWORD>(buffer.size()), nullptr, 0, &returned, nullptr);
    const DWORD error = made ? 0 : ::GetLastError();
    ::CloseHandle(directory);
    if (!made)
        ::RemoveDirectoryW(link_path.c_str());
    return error;
}

} // namespace test_support
