#include "files/long_path.h"

#include <vector>

namespace files {

namespace {

constexpr wchar_t Backslash = L'\\';

bool Is_Separator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

bool Is_Letter(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

wchar_t Upper(wchar_t c)
{
    return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
}

bool Starts_With_Drive(const std::wstring &path)
{
    return path.size() >= 2 && Is_Letter(path[0]) && path[1] == L':';
}

bool Starts_With_Two_Separators(const std::wstring &path)
{
    return path.size() >= 2 && Is_Separator(path[0]) && Is_Separator(path[1]);
}

// "\\?\...", "\\.\..." and "\??\...": forms Windows takes as they are.
bool Is_Device_Form(const std::wstring &path)
{
    return path.size() >= 4 && Is_Separator(path[0]) && (Is_Separator(path[1]) || path[1] == L'?')
        && (path[2] == L'?' || path[2] == L'.') && Is_Separator(path[3]);
}

bool Is_Absolute(const std::wstring &path)
{
    return Starts_With_Two_Separators(path) || (Starts_With_Drive(path) && path.size() > 2 && Is_Separator(path[2]));
}

// The current directory as a plain path, should the system give it long.
std::wstring Plain_Form(const std::wstring &path)
{
    const std::wstring share = L"\\\\?\\UNC\\";
    if (path.compare(0, share.size(), share) == 0)
        return L"\\\\" + path.substr(share.size());
    if (Is_Device_Form(path))
        return path.substr(4);
    return path;
}

// Where a path's root ends: after "C:", or after "\\server\share".
std::size_t Root_End(const std::wstring &path)
{
    if (!Starts_With_Two_Separators(path))
        return Starts_With_Drive(path) ? 2 : 0;
    std::size_t end = 2;
    for (int names = 0; names < 2 && end < path.size(); ++names) {
        while (end < path.size() && !Is_Separator(path[end]))
            ++end;
        if (names == 0 && end < path.size())
            ++end;
    }
    return end;
}

std::wstring Absolute(const std::wstring &path, const std::function<std::wstring()> &current_directory)
{
    if (Is_Absolute(path))
        return path;
    const std::wstring current = Plain_Form(current_directory());
    if (Starts_With_Drive(path)) {
        // "C:name": relative to the current directory when it is on that
        // drive, else to the drive's root.
        const bool same_drive = Starts_With_Drive(current) && Upper(current[0]) == Upper(path[0]);
        return (same_drive ? current : path.substr(0, 2)) + Backslash + path.substr(2);
    }
    if (!path.empty() && Is_Separator(path[0]))
        return current.substr(0, Root_End(current)) + path;
    return current + Backslash + path;
}

void Drop_Trailing_Dots_And_Spaces(std::wstring &name)
{
    while (!name.empty() && (name.back() == L'.' || name.back() == L' '))
        name.pop_back();
}

std::wstring Full_Form(const std::wstring &absolute)
{
    const std::size_t root_end = Root_End(absolute);
    std::wstring full = absolute.substr(0, root_end);
    for (wchar_t &c : full)
        if (Is_Separator(c))
            c = Backslash;
    std::vector<std::wstring> names;
    std::size_t at = root_end;
    while (at < absolute.size()) {
        std::size_t end = at;
        while (end < absolute.size() && !Is_Separator(absolute[end]))
            ++end;
        std::wstring name = absolute.substr(at, end - at);
        at = end + 1;
        if (name == L"..") {
            if (!names.empty())
                names.pop_back();
            continue;
        }
        Drop_Trailing_Dots_And_Spaces(name);
        if (!name.empty())
            names.push_back(std::move(name));
    }
    for (const std::wstring &name : names)
        full += Backslash + name;
    if (names.empty() || Is_Separator(absolute.back()))
        full += Backslash;
    return full;
}

} // namespace

std::wstring Long_Path_Form(const std::wstring &path, const std::function<std::wstring()> &current_directory)
{
    if (Is_Device_Form(path))
        return path;
    const std::wstring full = Full_Form(Absolute(path, current_directory));
    if (full.size() < Long_Path_From)
        return path;
    if (Starts_With_Two_Separators(full))
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

} // namespace files
