#pragma once
// Skins with real pictures for the window suites: solid bitmaps drawn by Qt,
// written through the one skin writer (skin_writer.h).
#include <string>

#include <QColor>

#include "support/skin_writer.h"

namespace test_support {

struct Tiny_Skin {
    std::string name;
    QColor top, bottom, third; // solid 4 x 3 pictures
    std::string ini;
    std::string msk;
};

// A solid picture as the bytes of a BMP file.
std::string Bitmap_Bytes(const QColor &colour, int width = 4, int height = 3);

// Writes the skin's five files into `directory`, the name's bytes as given.
void Write_Skin(const std::string &directory, const Tiny_Skin &skin);

} // namespace test_support
