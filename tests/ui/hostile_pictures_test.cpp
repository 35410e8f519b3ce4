// Hostile pictures under the window (see support/hostile_case.h for the rules
// every case keeps): empty, cut short, claiming enormous sizes, a directory,
// in other formats.
#include <filesystem>
#include <string>
#include <vector>

#include <QSize>
#include <gtest/gtest.h>

#include "hostile_pictures_fixture.h"
#include "support/bitmap_writer.h"
#include "support/qt_printers.h"

namespace {

using namespace test_support;
using namespace hostile_pictures_suites;

std::vector<Picture_Kind> Picture_Kinds()
{
    const std::string bitmap = Encoded_Picture(Loadable_Colour, "BMP", QSize(40, 30));
    const auto bytes = [](std::string content) {
        return [content](const std::string &path) { Write_File(path, content); };
    };
    return {
        {"Empty", bytes(""), Regular, Readable, Fails, Small},
        // A bitmap cut short would show whatever memory held: it is refused.
        {"Truncated", bytes(bitmap.substr(0, bitmap.size() / 2)), Regular, Readable, Fails, Small},
        {"HeaderOnly", bytes(bitmap.substr(0, 60)), Regular, Readable, Fails, Small},
        {"RandomBytes", bytes(Random_Bytes(4096, 7)), Regular, Readable, Fails, Small},
        {"EnormousClaimedSize", bytes(Bmp_Header_Only(1000000, 1000000) + std::string(64, '\x55')), Regular,
         Readable, Fails, Huge},
        // 5000 x 5000 pixels of 24 bits: a sparse file of 75 MB.
        {"HugeFile",
         [](const std::string &path) { Write_Sparse(path, Bmp_Header_Only(5000, 5000), 54 + 15000u * 5000u); },
         Regular, Readable, Fails, Huge},
        {"Directory", [](const std::string &path) { std::filesystem::create_directory(path); }, Special, Unreadable,
         Fails, Small},
        // The loader reads pictures by their content, not by their name: a PNG
        // or JPEG file under a ".bmp" name is a picture that can be loaded.
        {"PngNamedBmp", bytes(Encoded_Picture(Loadable_Colour, "PNG")), Regular, Readable, Loadable_Colour, Small},
        {"JpegNamedBmp", bytes(Encoded_Picture(Loadable_Colour, "JPEG")), Regular, Readable, Loadable_Colour, Small},
    };
}

std::vector<Hostile_Case> Cases()
{
    std::vector<Hostile_Case> cases;
    for (const Picture_Kind &kind : Picture_Kinds())
        cases.push_back(Picture_Case(kind));
    return cases;
}

TEST_P(HostilePictures, WindowCopesWithoutDamage)
{
    Run_Hostile_Case(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, HostilePictures, ::testing::ValuesIn(Cases()), Case_Name);

} // namespace
