#pragma once

#include <vector>

#include <QByteArray>
#include <QImage>

namespace picture_drawing {

// A Windows icon file (.ico) holding each picture, square and at most 256
// pixels wide, as a PNG image: the form Windows takes since Vista for every
// size, and the smallest. Empty when a picture cannot be encoded.
QByteArray Windows_Icon_File(const std::vector<QImage> &pictures);

} // namespace picture_drawing
