// Imports fuzzed bytes as an archive into an empty skins folder and checks
// what an import promises whatever they hold: it returns; it leaves no
// staging behind; a source refused leaves nothing at all; and the folder
// holds exactly the skins the import names, each only with files of its own
// (a skin's name and a skin suffix).
//
// Input layout: the whole input is the archive file.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "files/directories.h"
#include "fuzz/fuzz_support.h"
#include "imports/entry_names.h"
#include "imports/importer.h"
#include "skins/skin_files.h"
#include "support/scratch_dir.h"

namespace {

// Whether `file_name` is one of the files of the skin `name`.
bool Is_File_Of(const std::string &file_name, const std::string &name)
{
    if (file_name.compare(0, name.size(), name) != 0)
        return false;
    const std::string suffix = file_name.substr(name.size());
    return std::any_of(skins::Skin_Suffixes.begin(), skins::Skin_Suffixes.end(),
                       [&](const char *known) { return imports::Folded(suffix) == known; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const test_support::Scratch_Dir scratch;
    const std::string archive = scratch.Write("in.zip", std::string(reinterpret_cast<const char *>(data), size));
    const std::string skins_folder = scratch.Path("Skins");
    files::Make_Directories(skins_folder);

    const imports::Import_Result result = imports::Import_Skins(skins_folder, {archive}, {});

    std::vector<std::string> names;
    fuzz::Require(files::List_Regular_Files(skins_folder, names) == 0, "the skins folder cannot be listed");
    std::vector<std::string> everything;
    files::List_Subdirectories(skins_folder, everything);
    fuzz::Require(everything.empty(), "a folder was left in the skins folder");
    fuzz::Require(result.unwritten.empty(), "a write failed with no fault");
    if (!result.refused.empty())
        fuzz::Require(names.empty() && result.imported.empty(), "a refused source left something");

    std::multiset<std::string> imported, listed;
    for (const imports::Imported_Skin &skin : result.imported)
        imported.insert(skin.name);
    const std::optional<std::vector<std::string>> catalogue = skins::Scan_Skins(skins_folder);
    fuzz::Require(catalogue.has_value(), "the skins folder cannot be listed");
    listed.insert(catalogue->begin(), catalogue->end());
    fuzz::Require(imported == listed, "the skins in the folder are not those the import names");
    for (const std::string &file_name : names) {
        const bool owned = std::any_of(result.imported.begin(), result.imported.end(),
                                       [&](const imports::Imported_Skin &skin) {
                                           return Is_File_Of(file_name, skin.name);
                                       });
        fuzz::Require(owned, "a file of no imported skin was put in the skins folder");
    }
    return 0;
}
