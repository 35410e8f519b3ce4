#include "support/bitmap_writer.h"

#include <vector>

namespace test_support {

namespace {

constexpr std::uint32_t Colours[] = {0xFF000000, 0xFFFFFFFF, 0xFFFF0000, 0xFF00FF00,
                                     0xFF0000FF, 0xFFFFFF00, 0xFF00FFFF, 0xFFFF00FF};
constexpr std::uint32_t Uncompressed = 0, Rle8 = 1, Rle4 = 2, Bit_Fields = 3;

int Colour_Count(const Bmp_Variant &variant)
{
    return variant.bits == 1 ? 2 : 8;
}

int Colour_Index(const Bmp_Variant &variant, int x, int y)
{
    return (x + 3 * y) % Colour_Count(variant);
}

void Put16(std::string &out, std::uint32_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string &out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

std::uint32_t Red(std::uint32_t colour)
{
    return (colour >> 16) & 0xFF;
}
std::uint32_t Green(std::uint32_t colour)
{
    return (colour >> 8) & 0xFF;
}
std::uint32_t Blue(std::uint32_t colour)
{
    return colour & 0xFF;
}

bool Has_Palette(const Bmp_Variant &variant)
{
    return variant.bits <= 8;
}

// Masks of the bit-field encodings: 5-6-5 for 16 bits, 8-8-8 and alpha for 32.
std::vector<std::uint32_t> Masks(const Bmp_Variant &variant)
{
    if (variant.bits == 16)
        return {0xF800, 0x07E0, 0x001F, 0};
    return {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
}

std::uint32_t Compression(const Bmp_Variant &variant)
{
    switch (variant.encoding) {
    case Bmp_Encoding::Plain:
        return Uncompressed;
    case Bmp_Encoding::Run_Length:
        return variant.bits == 8 ? Rle8 : Rle4;
    case Bmp_Encoding::Bit_Fields:
        return Bit_Fields;
    }
    return Uncompressed;
}

// One row of uncompressed pixels, padded to four bytes.
std::string Plain_Row(const Bmp_Variant &variant, int y)
{
    std::string row;
    int bit_position = 0;
    unsigned char pending = 0;
    for (int x = 0; x < variant.width; ++x) {
        const std::uint32_t colour = Bmp_Pattern_Colour(variant, x, y);
        switch (variant.bits) {
        case 1:
        case 4:
        case 8:
            pending |= static_cast<unsigned char>(Colour_Index(variant, x, y) << (8 - variant.bits - bit_position));
            bit_position += variant.bits;
            if (bit_position == 8) {
                row += static_cast<char>(pending);
                pending = 0;
                bit_position = 0;
            }
            break;
        case 16:
            if (variant.encoding == Bmp_Encoding::Bit_Fields)
                Put16(row, (Red(colour) >> 3) << 11 | (Green(colour) >> 2) << 5 | Blue(colour) >> 3);
            else
                Put16(row, (Red(colour) >> 3) << 10 | (Green(colour) >> 3) << 5 | Blue(colour) >> 3);
            break;
        case 24:
            row += static_cast<char>(Blue(colour));
            row += static_cast<char>(Green(colour));
            row += static_cast<char>(Red(colour));
            break;
        case 32:
            Put32(row, variant.encoding == Bmp_Encoding::Bit_Fields ? colour : colour & 0x00FFFFFF);
            break;
        }
    }
    if (bit_position > 0)
        row += static_cast<char>(pending);
    while (row.size() % 4 != 0)
        row += '\0';
    return row;
}

// Runs of one colour index, each row ended by 0 0, the bitmap by 0 1.
std::string Run_Length_Rows(const Bmp_Variant &variant)
{
    std::string data;
    for (int row = 0; row < variant.height; ++row) {
        const int y = variant.height - 1 - row;
        for (int x = 0; x < variant.width;) {
            const int index = Colour_Index(variant, x, y);
            int run = 1;
            while (x + run < variant.width && run < 255 && Colour_Index(variant, x + run, y) == index)
                ++run;
            data += static_cast<char>(run);
            data += static_cast<char>(variant.bits == 8 ? index : index << 4 | index);
            x += run;
        }
        data += std::string("\0\0", 2);
    }
    return data + std::string("\0\1", 2);
}

std::string Pixel_Data(const Bmp_Variant &variant)
{
    if (variant.encoding == Bmp_Encoding::Run_Length)
        return Run_Length_Rows(variant);
    std::string data;
    for (int row = 0; row < variant.height; ++row)
        data += Plain_Row(variant, variant.top_down ? row : variant.height - 1 - row);
    return data;
}

std::string Info_Header(const Bmp_Variant &variant, std::size_t data_size)
{
    std::string header;
    const auto size = static_cast<std::uint32_t>(variant.header);
    Put32(header, size);
    if (variant.header == Bmp_Header::Core) {
        Put16(header, static_cast<std::uint32_t>(variant.width));
        Put16(header, static_cast<std::uint32_t>(variant.height));
        Put16(header, 1);
        Put16(header, static_cast<std::uint32_t>(variant.bits));
        return header;
    }
    Put32(header, static_cast<std::uint32_t>(variant.width));
    Put32(header, static_cast<std::uint32_t>(variant.top_down ? -variant.height : variant.height));
    Put16(header, 1);
    Put16(header, static_cast<std::uint32_t>(variant.bits));
    Put32(header, Compression(variant));
    Put32(header, static_cast<std::uint32_t>(data_size));
    Put32(header, 2835); // 72 dots per inch, in dots per metre
    Put32(header, 2835);
    Put32(header, Has_Palette(variant) ? Colour_Count(variant) : 0);
    Put32(header, 0);
    const bool masks = variant.encoding == Bmp_Encoding::Bit_Fields;
    if (variant.header == Bmp_Header::Info) {
        // The 40-byte header is followed by the red, green and blue masks.
        if (masks)
            for (int i = 0; i < 3; ++i)
                Put32(header, Masks(variant)[i]);
        return header;
    }
    for (int i = 0; i < 4; ++i)
        Put32(header, masks ? Masks(variant)[i] : 0);
    Put32(header, 0x73524742);            // colour space "sRGB"
    header += std::string(36 + 12, '\0'); // end points and gamma, unused with sRGB
    if (variant.header == Bmp_Header::V5) {
        Put32(header, 4); // rendering intent: pictures
        Put32(header, 0); // no colour profile
        Put32(header, 0);
        Put32(header, 0);
    }
    return header;
}

std::string Palette(const Bmp_Variant &variant)
{
    std::string palette;
    if (!Has_Palette(variant))
        return palette;
    for (int i = 0; i < Colour_Count(variant); ++i) {
        palette += static_cast<char>(Blue(Colours[i]));
        palette += static_cast<char>(Green(Colours[i]));
        palette += static_cast<char>(Red(Colours[i]));
        if (variant.header != Bmp_Header::Core)
            palette += '\0';
    }
    // The 12-byte header cannot say how many colours are used: its palette
    // always has one entry for every value a pixel can take.
    if (variant.header == Bmp_Header::Core)
        palette.resize(3u << variant.bits, '\0');
    return palette;
}

} // namespace

std::uint32_t Bmp_Pattern_Colour(const Bmp_Variant &variant, int x, int y)
{
    return Colours[Colour_Index(variant, x, y)];
}

std::string Write_Bmp(const Bmp_Variant &variant)
{
    const std::string pixels = Pixel_Data(variant);
    const std::string header = Info_Header(variant, pixels.size());
    const std::string palette = Palette(variant);
    const std::size_t offset = 14 + header.size() + palette.size();
    std::string file = "BM";
    Put32(file, static_cast<std::uint32_t>(offset + pixels.size()));
    Put32(file, 0);
    Put32(file, static_cast<std::uint32_t>(offset));
    return file + header + palette + pixels;
}

std::size_t Bmp_Pixel_Offset(const std::string &bitmap)
{
    std::size_t offset = 0;
    for (int i = 3; i >= 0; --i)
        offset = offset << 8 | static_cast<unsigned char>(bitmap.at(10 + i));
    return offset;
}

std::string Describe(const Bmp_Variant &variant)
{
    std::string text = std::to_string(variant.bits) + "-bit, " + std::to_string(static_cast<int>(variant.header))
                     + "-byte header";
    if (variant.encoding == Bmp_Encoding::Run_Length)
        text += ", run-length";
    if (variant.encoding == Bmp_Encoding::Bit_Fields)
        text += ", bit fields";
    return text + (variant.top_down ? ", top-down" : ", bottom-up");
}

std::string Bmp_Header_Only(std::int32_t width, std::int32_t height)
{
    std::string header = "BM";
    Put32(header, 54); // file size as claimed
    Put32(header, 0);  // reserved
    Put32(header, 54); // pixel data offset
    Put32(header, 40); // info header size
    Put32(header, static_cast<std::uint32_t>(width));
    Put32(header, static_cast<std::uint32_t>(height));
    Put16(header, 1);  // planes
    Put16(header, 24); // bits per pixel
    for (int i = 0; i < 6; ++i)
        Put32(header, 0); // no compression, sizes and colours unset
    return header;
}

} // namespace test_support
