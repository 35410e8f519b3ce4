#include <chrono>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

#include "support/scratch_dir.h"
#include "support/test_files.h"
#include "support/bitmap_writer.h"
#include "support/process_memory.h"
#include "support/watchdog.h"
#include "ui/picture_file.h"

using test_support::Scratch_Dir;
using test_support::Write_File;

namespace {

using test_support::Bmp_Encoding;
using test_support::Bmp_Header;
using test_support::Bmp_Variant;

std::optional<QImage> Load_Bytes(const std::string &bytes)
{
    Scratch_Dir dir;
    Write_File(dir.Path("Picture2.bmp"), bytes);
    const test_support::Watchdog watchdog("loading a bitmap", std::chrono::seconds(20));
    const std::optional<ui::Picture_File> file = ui::Read_Picture_File(dir.Path("Picture2.bmp"));
    return file ? ui::Decode_Picture(file->bytes) : std::nullopt;
}

QImage Decoded_By_Qt(const std::string &bytes)
{
    return QImage::fromData(QByteArray::fromStdString(bytes));
}

// Channels may differ by the rounding of 5- and 6-bit colours.
bool Close(QRgb a, QRgb b)
{
    const auto near = [](int x, int y) { return std::abs(x - y) <= 8; };
    return near(qRed(a), qRed(b)) && near(qGreen(a), qGreen(b)) && near(qBlue(a), qBlue(b));
}

class Bitmap_Variant : public testing::TestWithParam<Bmp_Variant>
{
};

TEST_P(Bitmap_Variant, LoadsWheneverQtDecodesIt)
{
    const Bmp_Variant &variant = GetParam();
    const std::string bytes = test_support::Write_Bmp(variant);
    if (Decoded_By_Qt(bytes).isNull())
        GTEST_SKIP() << "Qt does not decode " << test_support::Describe(variant);

    const std::optional<QImage> picture = Load_Bytes(bytes);

    ASSERT_TRUE(picture) << test_support::Describe(variant);
    ASSERT_EQ(picture->size(), QSize(variant.width, variant.height));
    for (int y = 0; y < variant.height; ++y)
        for (int x = 0; x < variant.width; ++x)
            ASSERT_TRUE(Close(picture->pixel(x, y), test_support::Bmp_Pattern_Colour(variant, x, y)))
                << "pixel " << x << "," << y << " is " << std::hex << picture->pixel(x, y);
}

std::vector<Bmp_Variant> Valid_Variants()
{
    std::vector<Bmp_Variant> variants;
    for (const int bits : {1, 4, 8, 24})
        variants.push_back({bits, Bmp_Header::Core});
    for (const Bmp_Header header : {Bmp_Header::Info, Bmp_Header::V4, Bmp_Header::V5})
        for (const bool top_down : {false, true}) {
            for (const int bits : {1, 4, 8, 16, 24, 32})
                variants.push_back({bits, header, Bmp_Encoding::Plain, top_down});
            for (const int bits : {16, 32})
                variants.push_back({bits, header, Bmp_Encoding::Bit_Fields, top_down});
        }
    for (const int bits : {4, 8})
        variants.push_back({bits, Bmp_Header::Info, Bmp_Encoding::Run_Length});
    // Wider than one run of a run-length code, taller than the row cache.
    variants.push_back({8, Bmp_Header::Info, Bmp_Encoding::Run_Length, false, 300, 40});
    variants.push_back({24, Bmp_Header::Info, Bmp_Encoding::Plain, true, 354, 458});
    return variants;
}

INSTANTIATE_TEST_SUITE_P(Variants, Bitmap_Variant, testing::ValuesIn(Valid_Variants()),
                         [](const testing::TestParamInfo<Bmp_Variant> &info) {
                             std::string name;
                             for (const char c : test_support::Describe(info.param))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name + "_" + std::to_string(info.index);
                         });

// A damaged bitmap: a valid one changed by `damage`.
struct Damage_Case {
    const char *label;
    Bmp_Variant variant;
    std::function<void(std::string &)> damage;
};

void PrintTo(const Damage_Case &c, std::ostream *out)
{
    *out << c.label << " (" << test_support::Describe(c.variant) << ")";
}

void Put32_At(std::string &bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.at(at + i) = static_cast<char>((value >> (8 * i)) & 0xFF);
}

constexpr std::size_t Width_At = 18, Height_At = 22, Bits_At = 28, Colours_Used_At = 46;

std::function<void(std::string &)> Cut_To(std::function<std::size_t(const std::string &)> length)
{
    return [length](std::string &bytes) { bytes.resize(length(bytes)); };
}

std::function<void(std::string &)> Set32(std::size_t at, std::uint32_t value)
{
    return [at, value](std::string &bytes) { Put32_At(bytes, at, value); };
}

std::vector<Damage_Case> Damaged()
{
    const Bmp_Variant plain8{8, Bmp_Header::Info};
    const Bmp_Variant top_down24{24, Bmp_Header::Info, Bmp_Encoding::Plain, true};
    const Bmp_Variant rle8{8, Bmp_Header::Info, Bmp_Encoding::Run_Length};
    const Bmp_Variant rle4{4, Bmp_Header::Info, Bmp_Encoding::Run_Length};
    const Bmp_Variant fields16{16, Bmp_Header::V5, Bmp_Encoding::Bit_Fields, true};
    const Bmp_Variant core24{24, Bmp_Header::Core};
    const auto half_of_pixels = [](const std::string &b) {
        return test_support::Bmp_Pixel_Offset(b) + (b.size() - test_support::Bmp_Pixel_Offset(b)) / 2;
    };
    std::vector<Damage_Case> cases;
    for (const Bmp_Variant &variant : {plain8, top_down24, rle8, rle4, fields16, core24}) {
        cases.push_back({"only the file header", variant, Cut_To([](const std::string &) { return 14; })});
        cases.push_back({"header cut", variant, Cut_To([](const std::string &) { return 20; })});
        cases.push_back({"no pixels", variant, Cut_To(test_support::Bmp_Pixel_Offset)});
        cases.push_back({"half the pixels", variant, Cut_To(half_of_pixels)});
    }
    cases.push_back({"last byte missing", plain8, Cut_To([](const std::string &b) { return b.size() - 1; })});
    cases.push_back({"last byte missing", top_down24, Cut_To([](const std::string &b) { return b.size() - 1; })});
    cases.push_back({"enormous width", plain8, Set32(Width_At, 1u << 30)});
    cases.push_back({"enormous height", plain8, Set32(Height_At, 1u << 30)});
    cases.push_back({"enormous top-down height", top_down24,
                     Set32(Height_At, static_cast<std::uint32_t>(-(1 << 30)))});
    cases.push_back({"most negative height", top_down24, Set32(Height_At, static_cast<std::uint32_t>(INT_MIN))});
    cases.push_back({"negative width", plain8, Set32(Width_At, static_cast<std::uint32_t>(-13))});
    cases.push_back({"zero width", plain8, Set32(Width_At, 0)});
    cases.push_back({"zero height", plain8, Set32(Height_At, 0)});
    cases.push_back({"pixels beyond the end", plain8, Set32(10, 1u << 30)});
    cases.push_back({"odd depth", plain8, [](std::string &b) { b.at(Bits_At) = 7; }});
    cases.push_back({"enormous palette", plain8, Set32(Colours_Used_At, 1u << 30)});
    return cases;
}

class Damaged_Bitmap : public testing::TestWithParam<Damage_Case>
{
};

TEST_P(Damaged_Bitmap, IsRefusedWithoutNoiseHangOrMemory)
{
    std::string bytes = test_support::Write_Bmp(GetParam().variant);
    GetParam().damage(bytes);
    const std::size_t heap_before = test_support::Heap_Or_Resident_Bytes();

    EXPECT_EQ(Load_Bytes(bytes), std::nullopt);

    EXPECT_LT(test_support::Heap_Or_Resident_Bytes(), heap_before + 32 * 1024 * 1024);
}

INSTANTIATE_TEST_SUITE_P(Cases, Damaged_Bitmap, testing::ValuesIn(Damaged()));

} // namespace
