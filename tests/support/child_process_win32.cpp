#include "support/child_process_win32.h"

#include <windows.h>

#include <filesystem>

namespace test_support {

namespace {

namespace fs = std::filesystem;

std::wstring Wide(const std::string &utf8)
{
    std::wstring wide(utf8.size(), L'\0');
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                                         static_cast<int>(wide.size()));
    wide.resize(static_cast<std::size_t>(size > 0 ? size : 0));
    return wide;
}

fs::path Suite_Directory()
{
    std::wstring suite(32768, L'\0');
    suite.resize(GetModuleFileNameW(nullptr, suite.data(), static_cast<DWORD>(suite.size())));
    return fs::path(suite).parent_path();
}

// An argument as the C runtime splits a command line back into arguments.
std::wstring Quoted(const std::wstring &argument)
{
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return argument;
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are literal unless a quote follows them.
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        quoted.push_back(c);
        backslashes = 0;
    }
    quoted.append(2 * backslashes, L'\\');
    quoted.push_back(L'"');
    return quoted;
}

HANDLE Inheritable_Output(const std::string &path)
{
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return CreateFileW(Wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

Child_Result Run_Child(const std::string &program, const std::vector<std::string> &arguments,
                       const std::string &out_path, const std::string &err_path)
{
    std::vector<std::wstring> wide;
    for (const std::string &argument : arguments)
        wide.push_back(Wide(argument));
    return Run_Child_Wide(program, wide, out_path, err_path);
}

Child_Result Run_Child_Wide(const std::string &program, const std::vector<std::wstring> &arguments,
                            const std::string &out_path, const std::string &err_path)
{
    const fs::path given = fs::u8path(program);
    const fs::path path = (given.is_absolute() ? given : Suite_Directory() / given).lexically_normal();
    std::wstring command_line = Quoted(path.wstring());
    for (const std::wstring &argument : arguments)
        command_line += L" " + Quoted(argument);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = Inheritable_Output(out_path);
    startup.hStdError = Inheritable_Output(err_path);
    PROCESS_INFORMATION process{};
    const bool started = CreateProcessW(path.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        nullptr, &startup, &process);
    CloseHandle(startup.hStdOutput);
    CloseHandle(startup.hStdError);
    Child_Result result;
    if (!started) {
        result.err = "cannot start " + path.u8string() + ": error " + std::to_string(GetLastError());
        return result;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    result.status = static_cast<int>(status);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    result.out = Written_To(out_path);
    result.err = Written_To(err_path);
    return result;
}

} // namespace test_support
