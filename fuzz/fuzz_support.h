#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// What every fuzz target shares: a check that stops the run with a message
// (libFuzzer then keeps the input that broke it), a private directory, plain
// file helpers, and a reader that takes fields off the front of an input.
namespace fuzz {

// Prints the message and aborts when the condition does not hold.
void Require(bool condition, const char *what);

// A directory of this process alone, made on first use under $TMPDIR (else
// /tmp) and removed with everything in it when the process exits normally.
const std::string &Process_Directory();

// Replaces the file by exactly these bytes; aborts when it cannot.
void Write_Bytes(const std::string &path, const std::string &bytes);

// The file's bytes, or nullopt when there is no readable file of that name.
std::optional<std::string> Read_Bytes(const std::string &path);

// Removes a file or a whole tree; nothing there is not an error.
void Remove_Path(const std::string &path);

// Fields taken one after the other from the front of a fuzzer input. A field
// that runs past the end is cut short; past the end every field is empty.
class Input_Reader {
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
