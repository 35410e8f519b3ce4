#pragma once
// What a merge of .msk files must carry over, computed the plain way: the
// whole file in memory, no buffers. Plain C++.
#include <string>

namespace test_support {

// The lines of `bytes` that begin with `tag`, each ended by CR LF. A line
// ends at CR LF or at a lone CR; a lone LF belongs to its line.
std::string Tagged_Lines(const std::string &bytes, char tag);

} // namespace test_support
