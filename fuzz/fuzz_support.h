#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What every fuzz target shares besides the suites' tools (tests/support:
// the scratch directory, the file helpers): a check that stops the run with
// a message (libFuzzer then keeps the input that broke it), and a reader
// that takes fields off the front of an input.
namespace fuzz {

// Prints the message and aborts when the condition does not hold.
void Require(bool condition, const char *what);

// Fields taken one after the other from the front of a fuzzer input. A field
// that runs past the end is cut short; past the end every field is empty.
class Input_Reader
{
public:
    Input_Reader(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte();
    std::uint16_t Two_Bytes(); // little-endian
    std::string Bytes(std::size_t count);
    std::string Rest();

private:
    const std::uint8_t *data_;
    std::size_t size_;
};

} // namespace fuzz
