#pragma once

#include <cstdint>
#include <ostream>
#include <string>

// Writes Windows bitmaps in the variants the format allows, for testing
// readers: every depth, both row orders, the four header sizes, run-length
// encoding and bit fields. Every bitmap shows the same pattern of eight
// saturated colours, so what a reader made of it can be checked pixel by
// pixel.
namespace test_support {

enum class Bmp_Header { Core = 12, Info = 40, V4 = 108, V5 = 124 };
enum class Bmp_Encoding { Plain, Run_Length, Bit_Fields };

struct Bmp_Variant {
    int bits; // 1, 4, 8, 16, 24 or 32
    Bmp_Header header;
    Bmp_Encoding encoding = Bmp_Encoding::Plain;
    bool top_down = false;
    int width = 13; // odd, so that every depth pads its rows
    int height = 7;
};

// The pattern's colour at (x, y), counted from the top left, as 0xFFRRGGBB.
std::uint32_t Bmp_Pattern_Colour(const Bmp_Variant &variant, int x, int y);

// The whole file. Run-length encoding is for 4 and 8 bits, bit fields for
// 16 and 32; the 12-byte header has neither, nor top-down rows.
std::string Write_Bmp(const Bmp_Variant &variant);

// Where the pixel data of a bitmap written by Write_Bmp starts.
std::size_t Bmp_Pixel_Offset(const std::string &bitmap);

// A file header and 40-byte info header of a 24-bit bitmap of the given
// size, and no pixels after them: a bitmap that claims what it does not hold.
std::string Bmp_Header_Only(std::int32_t width, std::int32_t height);

// A short description such as "24-bit, 40-byte header, top-down".
std::string Describe(const Bmp_Variant &variant);

inline void PrintTo(const Bmp_Variant &variant, std::ostream *out)
{
    *out << Describe(variant);
}

} // namespace test_support
