#pragma once

#include "files/trash.h"

// For the systems' trashes alone.
namespace files {

// Takes back what a failed unit had trashed, the last one first: each file
// goes back under its own name (never over another) and its record goes;
// one that cannot, or whose place in the trash is unknown, moves to
// not_put_back. `trashed` is then empty.
void Put_Back(Trash_Outcome &outcome);

} // namespace files
