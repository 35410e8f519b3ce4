#include "support/tagged_lines.h"

#include <algorithm>

namespace test_support {

std::string Tagged_Lines(const std::string &bytes, char tag)
{
    std::string carried;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t carriage_return = bytes.find('\r', start);
        const std::size_t end = std::min(carriage_return, bytes.size());
        if (bytes[start] == tag)
            carried.append(bytes, start, end - start).append("\r\n");
        if (carriage_return == std::string::npos)
            break;
        start = carriage_return + 1;
        if (start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
    return carried;
}

} // namespace test_support
