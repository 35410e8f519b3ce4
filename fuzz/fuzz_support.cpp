#include "fuzz/fuzz_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

void Require(bool condition, const char *what)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

std::uint8_t Input_Reader::Byte()
{
    if (size_ == 0)
        return 0;
    const std::uint8_t byte = *data_;
    ++data_;
    --size_;
    return byte;
}

std::uint16_t Input_Reader::Two_Bytes()
{
    const std::uint16_t low = Byte();
    return static_cast<std::uint16_t>(low | (Byte() << 8));
}

std::string Input_Reader::Bytes(std::size_t count)
{
    count = std::min(count, size_);
    std::string bytes(reinterpret_cast<const char *>(data_), count);
    data_ += count;
    size_ -= count;
    return bytes;
}

std::string Input_Reader::Rest()
{
    return Bytes(size_);
}

} // namespace fuzz
