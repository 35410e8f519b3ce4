#pragma once

#include <cstddef>

#include "files/byte_stream.h"

// Line filtering of .msk files. A line ends at CR LF or at a lone CR; a lone
// LF is an ordinary byte of the line; the last line needs no ending. The
// first byte of a line is its tag. The bytes are streamed in pieces, so
// neither a huge file nor a huge single line is held whole.
namespace skins {

// Writes every line of `in` whose first byte is `tag` to `out`, byte for
// byte, each followed by CR LF. Returns false at the first read or write
// error (the failing stream holds its errno); whatever was written up to
// then stays written.
bool Copy_Tagged_Lines(files::Byte_Source &in, files::Byte_Sink &out, char tag);

} // namespace skins
