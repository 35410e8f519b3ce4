// What the import suites share: skins written into folders, a skins folder
// looked at after an import, and a trash of the suite's own.
#ifndef QUARVEL_TESTS_IMPORTS_IMPORT_FIXTURE_H
#define QUARVEL_TESTS_IMPORTS_IMPORT_FIXTURE_H

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "imports/importer.h"
#include "skins/skin_files.h"
#include "support/test_files.h"

namespace import_suites {

using Files = std::map<std::string, std::string>; // file name -> bytes

// The five files of a skin, each holding its own name and a mark, so that
// two skins of one name from two places differ.
inline Files Skin_Files(const std::string &name, const std::string &mark = "new",
                        const std::vector<const char *> &suffixes = {skins::Skin_Suffixes.begin(),
                                                                     skins::Skin_Suffixes.end()})
{
    Files files;
    for (const char *suffix : suffixes)
        files[name + suffix] = mark + " " + name + suffix;
    return files;
}

inline void Write_Files(const std::string &folder, const Files &files)
{
    std::filesystem::create_directories(std::filesystem::u8path(folder));
    for (const auto &[name, bytes] : files)
        test_support::Write_File(folder + "/" + name, bytes);
}

// Every entry of a folder, with the bytes of its regular files.
inline Files Files_In(const std::string &folder)
{
    Files files;
    for (const auto &entry : std::filesystem::directory_iterator(std::filesystem::u8path(folder))) {
        const std::string name = entry.path().filename().u8string();
        files[name] = entry.is_regular_file() ? *test_support::Read_File(entry.path().u8string()) : "<folder>";
    }
    return files;
}

inline Files Joined(Files a, const Files &b)
{
    a.insert(b.begin(), b.end());
    return a;
}

// A trash that moves a skin's files into a folder of the suite's, as the
// system's trash would take them away.
struct Test_Trash {
    explicit Test_Trash(std::string folder_, int error_ = 0) : folder(std::move(folder_)), error(error_) {}

    std::string folder;
    std::vector<std::string> trashed; // skin names, in order
    int error;                        // made to fail with, when not 0

    imports::Trash_Skin_Call Call()
    {
        return [this](const std::string &directory, const std::string &name) {
            files::Trash_Outcome outcome;
            if (error != 0) {
                outcome.error = error;
                outcome.failed_path = directory;
                return outcome;
            }
            std::filesystem::create_directories(folder);
            for (const char *suffix : skins::Skin_Suffixes) {
                const std::string path = skins::Skin_Path_To_Read(directory, name, suffix);
                const std::string to = folder + "/" + std::filesystem::path(path).filename().string();
                if (std::filesystem::exists(path)) {
                    std::filesystem::rename(path, to);
                    outcome.trashed.push_back({path, to, {}});
                }
            }
            trashed.push_back(name);
            return outcome;
        };
    }
};

inline std::vector<std::string> Names_Imported(const imports::Import_Result &result)
{
    std::vector<std::string> names;
    for (const imports::Imported_Skin &skin : result.imported)
        names.push_back(skin.name);
    return names;
}

// The skins skipped, as "name: reason number".
inline std::map<std::string, imports::Skip_Reason> Skipped(const imports::Import_Result &result)
{
    std::map<std::string, imports::Skip_Reason> skipped;
    for (const imports::Skipped_Skin &skin : result.skipped)
        skipped[skin.source + "|" + skin.entry] = skin.reason;
    return skipped;
}

inline bool Has_Staging_Left(const std::string &folder)
{
    for (const auto &entry : std::filesystem::directory_iterator(std::filesystem::u8path(folder))) {
        if (entry.path().filename().u8string().rfind(".quarvel-import-", 0) == 0)
            return true;
    }
    return false;
}

} // namespace import_suites

#endif
