#pragma once

#include <string>
#include <vector>

#include "imports/skins_in_source.h"
#include "imports/staging.h"

// Putting a staged skin in place in the skins folder.
namespace imports {

// A skin put in place: the files it was given, to take back if need be.
struct Placed_Skin {
    std::vector<std::size_t> entries; // into the staging's entries
    std::vector<std::string> paths;   // where each now is
};

struct Placing {
    enum class Outcome { Placed, Name_Taken, Failed };
    Outcome outcome = Outcome::Placed;
    Placed_Skin placed; // Placed: its files
    std::string path;   // Name_Taken, Failed: the file that could not go in place
    int error = 0;      // Failed
};

// Puts the staged skin in place under `name`, each file keeping the suffix
// as the source spells it: the pictures first, each by a rename that never
// replaces anything, so that the step that puts a picture in place is also
// the one that claims its name; then the .ini and the .msk, over a file of
// their name that belongs to no skin, as a save does. A name taken by then,
// or any failure, takes back what this skin had put in place: it is whole
// in place or not there.
Placing Place_Skin(const std::string &directory, const Found_Skin &skin, const std::string &name, Staging &staging);

// Takes a placed skin back: removes each of its names while it still names
// the file put there (what another program put there since is left).
void Withdraw(const Placed_Skin &placed, const Staging &staging);

} // namespace imports
