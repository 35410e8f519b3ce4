#pragma once

#include <ostream>
#include <string>
#include <vector>

// quarvel-mix trash and rename: a skin's files moved to the trash, or
// renamed, as one unit. Exit statuses as mix's (commands.h).
namespace cli {

// trash DIR NAME
int Trash(const std::vector<std::string> &operands, std::ostream &err);
// rename DIR OLD NEW
int Rename(const std::vector<std::string> &operands, std::ostream &err);

} // namespace cli
