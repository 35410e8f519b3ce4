// Lists a directory of fuzzed file names and checks the catalogue: every
// file whose name ends in "2.bmp" (any case), is not hidden and is a file
// gives exactly one entry, its name less those five characters; nothing else
// gives one; entries come in file-name order without regard to case; and
// every entry reaches a listed file again through Skin_Path_To_Read, the very
// file Skin_Path names when that one is there.
//
// Input layout:
//   byte 0    bit k makes the k-th usable name a directory instead of a file
//   the rest  names separated by "/"; names the file system cannot hold
//             (empty, ".", "..", NUL inside, too long) are dropped

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fuzz/fuzz_support.h"
#include "skins/skin_files.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

namespace {

constexpr std::size_t Most_Names = 64;
constexpr std::size_t Ending_Length = 5; // "2.bmp"

struct Catalogue_Input {
    std::uint8_t directory_mask = 0;
    std::vector<std::string> names;
};

bool Usable_Name(const std::string &name)
{
    return !name.empty() && name != "." && name != ".." && name.find('\0') == std::string::npos
        && name.size() <= NAME_MAX;
}

Catalogue_Input Parse(const std::uint8_t *data, std::size_t size)
{
    fuzz::Input_Reader input(data, size);
    Catalogue_Input parsed;
    parsed.directory_mask = input.Byte();
    const std::string rest = input.Rest();
    std::set<std::string> seen;
    std::size_t start = 0;
    while (start <= rest.size() && parsed.names.size() < Most_Names) {
        const std::size_t stop = std::min(rest.find('/', start), rest.size());
        std::string name = rest.substr(start, stop - start);
        if (Usable_Name(name) && seen.insert(name).second)
            parsed.names.push_back(std::move(name));
        start = stop + 1;
    }
    return parsed;
}

char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Folded(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), Lower);
    return text;
}

bool Counts_For_Catalogue(const std::string &file_name)
{
    return file_name.size() >= Ending_Length && file_name.front() != '.'
        && Folded(file_name.substr(file_name.size() - Ending_Length)) == "2.bmp";
}

bool Create(const std::string &path, bool as_directory)
{
    if (as_directory)
        return ::mkdir(path.c_str(), 0700) == 0;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    return fd >= 0 && ::close(fd) == 0;
}

// The bottom picture of a listed skin is found again: a file of the
// directory whose name is the skin name and "2.bmp" in some case, and the
// one spelt exactly so whenever it is a file.
void Require_Reachable(const std::string &directory, const std::string &skin_name,
                       const std::set<std::string> &files)
{
    const std::string path = skins::Skin_Path_To_Read(directory, skin_name, "2.bmp");
    const std::string prefix = directory + "/";
    fuzz::Require(path.compare(0, prefix.size(), prefix) == 0, "the path leaves the skins directory");
    const std::string file_name = path.substr(prefix.size());
    fuzz::Require(files.count(file_name) == 1 && Counts_For_Catalogue(file_name)
                      && file_name.compare(0, skin_name.size(), skin_name) == 0
                      && file_name.size() == skin_name.size() + Ending_Length,
                  "Skin_Path_To_Read does not name a listed file of the skin");
    if (files.count(skin_name + "2.bmp"))
        fuzz::Require(file_name == skin_name + "2.bmp", "Skin_Path_To_Read passes over the exact file name");
    fuzz::Require(test_support::Read_File(path).has_value(), "the listed file cannot be read");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Catalogue_Input input = Parse(data, size);
    const test_support::Scratch_Dir scratch;
    const std::string &directory = scratch.Path();

    std::set<std::string> files;
    std::map<std::string, int> expected; // skin name -> how many entries
    for (std::size_t i = 0; i < input.names.size(); ++i) {
        const std::string &name = input.names[i];
        const bool as_directory = i < 8 && ((input.directory_mask >> i) & 1);
        fuzz::Require(Create(directory + "/" + name, as_directory), "cannot create a usable name");
        if (as_directory)
            continue;
        files.insert(name);
        if (Counts_For_Catalogue(name))
            ++expected[name.substr(0, name.size() - Ending_Length)];
    }

    const auto catalogue = skins::Scan_Skins(directory);
    fuzz::Require(catalogue.has_value(), "a plain directory could not be listed");

    std::map<std::string, int> listed;
    std::string previous_key;
    for (const std::string &skin_name : *catalogue) {
        ++listed[skin_name];
        // Every listed file name folds to the skin name folded plus "2.bmp".
        const std::string key = Folded(skin_name) + "2.bmp";
        fuzz::Require(previous_key <= key, "the catalogue is out of order");
        previous_key = key;
        Require_Reachable(directory, skin_name, files);
    }
    fuzz::Require(listed == expected, "the catalogue does not list each bottom picture exactly once");
    return 0;
}
