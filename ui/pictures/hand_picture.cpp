// The hand pointer: a white hand pointing up with its index finger.
// A pointer is read at its true size, so it is laid out pixel by pixel with
// hard edges, in the few colours of a classic pointer.
#include "ui/pictures/drawing.h"

#include <array>

#include "ui/pictures/pictures.h"

namespace picture_drawing {
namespace {

constexpr int HandSize = 32;

// '.' clear, 'G' grey outline, 'S' silver shading, 'W' white,
// 'N' the cuff's edge, 'B' the dark blue cuff.
// The top pixel of the fingertip is the hotspot, column 12 of row 1.
constexpr std::array<const char *, HandSize> HandPixels{
    "................................",
    "...........GGGG.................",
    "..........GWWWWG................",
    "..........GWWWSG................",
    "..........GWWWSG................",
    "..........GWWWSG................",
    "..........GWWWSG................",
    "..........GWWWSG................",
    "..........GWWWSG................",
    "..........GWWWSGGGG.............",
    "..........GWWWSGWWSG............",
    "..........GWWWSGWWSGGGG.........",
    "..........GWWWSGWWSGWWSG........",
    "..........GWWWSGWWSGWWSGGG......",
    ".....GGG..GWWWSGWWSGWWSGWSG.....",
    "....GWWWG.GWWWWSWWWSWWSGWSG.....",
    "....GWWWWGGWWWWWWWWWWWWSWWSG....",
    ".....GWWWWGWWWWWWWWWWWWWWWSG....",
    ".....GWWWWWWWWWWWWWWWWWWWWSG....",
    "......GWWWWWWWWWWWWWWWWWWWSG....",
    "......GWWWWWWWWWWWWWWWWWWWSG....",
    ".......GWWWWWWWWWWWWWWWWWWSG....",
    "........GWWWWWWWWWWWWWWWWSG.....",
    ".........GWWWWWWWWWWWWWWWSG.....",
    "..........GWWWWWWWWWWWWWSG......",
    "..........GSSSSSSSSSSSSSSG......",
    ".........NNNNNNNNNNNNNNNNNN.....",
    ".........NBBBBBBBBBBBBBBBBN.....",
    ".........NBBBBBBBBBBBBBBBBN.....",
    ".........NBBBBBBBBBBBBBBBBN.....",
    ".........NNNNNNNNNNNNNNNNNN.....",
    "................................",
};
static_assert(HandPixels[pictures::HandHotspotY][pictures::HandHotspotX] == 'G',
              "the hotspot must sit on the fingertip");
static_assert(HandPixels[pictures::HandHotspotY - 1][pictures::HandHotspotX] == '.',
              "nothing may lie above the fingertip");

QRgb handColour(char code)
{
    switch (code) {
    case 'G':
        return qRgb(128, 128, 128);
    case 'S':
        return qRgb(192, 192, 192);
    case 'W':
        return qRgb(255, 255, 255);
    case 'N':
        return qRgb(0, 0, 72);
    case 'B':
        return qRgb(0, 0, 128);
    default:
        return qRgba(0, 0, 0, 0);
    }
}

} // namespace

QImage drawHandPointer()
{
    QImage image(HandSize, HandSize, QImage::Format_ARGB32);
    for (int y = 0; y < HandSize; ++y)
        for (int x = 0; x < HandSize; ++x)
            image.setPixel(x, y, handColour(HandPixels[y][x]));
    return image;
}

} // namespace picture_drawing
