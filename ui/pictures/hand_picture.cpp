// The hand pointer: a white hand pointing up with its index finger.
// A pointer is read at its true size, so it is laid out pixel by pixel with
// hard edges, in the few colours of a classic pointer.
#include "ui/pictures/drawing.h"

#include <array>

#include "ui/pictures/pictures.h"

namespace picture_drawing {
namespace {

constexpr int Hand_Size = 32;

// '.' clear, 'G' grey outline, 'S' silver shading, 'W' white,
// 'N' the cuff's edge, 'B' the dark blue cuff.
// The top pixel of the fingertip is the hotspot, column 12 of row 1.
constexpr std::array<const char *, Hand_Size> Hand_Pixels{
    "................................", "...........GGGG.................", "..........GWWWWG................",
    "..........GWWWSG................", "..........GWWWSG................", "..........GWWWSG................",
    "..........GWWWSG................", "..........GWWWSG................", "..........GWWWSG................",
    "..........GWWWSGGGG.............", "..........GWWWSGWWSG............", "..........GWWWSGWWSGGGG.........",
    "..........GWWWSGWWSGWWSG........", "..........GWWWSGWWSGWWSGGG......", ".....GGG..GWWWSGWWSGWWSGWSG.....",
    "....GWWWG.GWWWWSWWWSWWSGWSG.....", "....GWWWWGGWWWWWWWWWWWWSWWSG....", ".....GWWWWGWWWWWWWWWWWWWWWSG....",
    ".....GWWWWWWWWWWWWWWWWWWWWSG....", "......GWWWWWWWWWWWWWWWWWWWSG....", "......GWWWWWWWWWWWWWWWWWWWSG....",
    ".......GWWWWWWWWWWWWWWWWWWSG....", "........GWWWWWWWWWWWWWWWWSG.....", ".........GWWWWWWWWWWWWWWWSG.....",
    "..........GWWWWWWWWWWWWWSG......", "..........GSSSSSSSSSSSSSSG......", ".........NNNNNNNNNNNNNNNNNN.....",
    ".........NBBBBBBBBBBBBBBBBN.....", ".........NBBBBBBBBBBBBBBBBN.....", ".........NBBBBBBBBBBBBBBBBN.....",
    ".........NNNNNNNNNNNNNNNNNN.....", "................................",
};
// The same hand drawn with twice the pixels each way, for screens of twice the
// density: smoother curves, a fine grey outline with a silver rim inside it, a
// fingernail, and a stripe and a button on the cuff. 'L' light grey, 'b' the
// cuff's stripe, 'w' its button. The hotspot falls on the fingertip again, at
// twice the coordinates.
constexpr std::array<const char *, 2 * Hand_Size> Hand_Pixels_2x{
    "................................................................",
    "................................................................",
    ".......................GGGGGG...................................",
    ".....................GGSSSSSSGG.................................",
    ".....................GSWWWWWWSG.................................",
    "....................GSWLLLLWWWSG................................",
    "....................GSLWWWWLWSSG................................",
    "....................GSLWWWWLSSSG................................",
    "....................GSLLLLLLSSSG................................",
    "....................GSWWWWWWSSSG................................",
    "....................GSWWWWWWSSSG................................",
    "....................GSWWWWWWSSSG................................",
    "....................GSWWWWWWSSSG................................",
    "....................GSWWWWWWSSSG................................",
    "....................GSWWWWWWSSSG................................",
    "....................GSWWWWWWSSSG................................",
    "....................GSWWWWWWSSSG................................",
    "....................GSWWWWWWSSGSG...............................",
    "....................GSWWWWWWSSGSSGGGG...........................",
    "....................GSWWWWWWSSGSSSSSSGG.........................",
    "....................GSWWWWWWSSGSSWWWSSG.........................",
    "....................GSWWWWWWSSGSWWWWSSSGG.......................",
    "....................GSWWWWWWSSGSWWWWSSGSSGGGG...................",
    "....................GSWWWWWWSSGSWWWWSSGSSSSSSGG.................",
    "....................GSWWWWWWSSGSWWWWSSGSSWWWSSG.................",
    "....................GSWWWWWWSSGSWWWWSSGSWWWWSSSGG...............",
    "....................GSWWWWWWSSGSWWWWSSGSWWWWSSGSSGG.............",
    "....................GSWWWWWWSSGSWWWWSSGSWWWWSSGSSSSGG...........",
    "...........GGGG.....GSWWWWWWSSGSWWWWSSGSWWWWSSGSSWSSG...........",
    ".........GGSSSSGG...GSWWWWWWWSSGWWWWWSSGWWWWSSGSWWSSSG..........",
    ".........GSWWWWSG...GSWWWWWWWSSSWWWWWSSSWWWWSSGSWWSSSG..........",
    "........GSWWWWWWWG..GSWWWWWWWWSSWWWWWWSSWWWWWSSGWWWSSSG.........",
    "........GSWWWWWWWSGGSSWWWWWWWWWWWWWWWWWWWWWWWSSSWWWSSSG.........",
    ".........GSWWWWWWWWSSSWWWWWWWWWWWWWWWWWWWWWWWWSSWWWWSSSG........",
    ".........GSWWWWWWWWGSSWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWSSSG........",
    "..........GSWWWWWWWWGSWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWSSSG........",
    "..........GSWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWSSSG........",
    "...........GSWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWSSSG........",
    "...........GSWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWSSSG........",
    "............GSWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWSSSG........",
    "............GSWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWSSSG........",
    ".............GSWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWSSSG........",
    ".............GGWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWSSSG........",
    "...............GSWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWSSSG.........",
    "...............GGWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWSSSG.........",
    ".................GSWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWSSSG..........",
    ".................GGWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWSSSG..........",
    "...................GSWWWWWWWWWWWWWWWWWWWWWWWWWWWWSSSG...........",
    "...................GSWWWWWWWWWWWWWWWWWWWWWWWWWWWWSSSG...........",
    "....................GSWWWWWWWWWWWWWWWWWWWWWWWWWSSSSG............",
    "....................GSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSG............",
    "....................GSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSG............",
    "...................NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN...........",
    "..................NBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBN..........",
    "..................NBbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbN..........",
    "..................NBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBN..........",
    "..................NBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBN..........",
    "..................NBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBN..........",
    "..................NBBBBBBBBBBBBBBBBBBBBBBBBBwwBBBBBBBN..........",
    "..................NBBBBBBBBBBBBBBBBBBBBBBBBBwwBBBBBBBN..........",
    "..................NBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBN..........",
    "...................NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN...........",
    "................................................................",
    "................................................................",
};
static_assert(Hand_Pixels[pictures::Hand_Hotspot_Y][pictures::Hand_Hotspot_X] == 'G',
              "the hotspot must sit on the fingertip");
static_assert(Hand_Pixels[pictures::Hand_Hotspot_Y - 1][pictures::Hand_Hotspot_X] == '.',
              "nothing may lie above the fingertip");
static_assert(Hand_Pixels_2x[2 * pictures::Hand_Hotspot_Y][2 * pictures::Hand_Hotspot_X] == 'G',
              "the hotspot must sit on the fingertip at twice the density too");
static_assert(Hand_Pixels_2x[2 * pictures::Hand_Hotspot_Y - 1][2 * pictures::Hand_Hotspot_X] == '.',
              "nothing may lie above the fingertip at twice the density");

QRgb Hand_Colour(char code)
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
    case 'L':
        return qRgb(224, 224, 224);
    case 'b':
        return qRgb(40, 40, 170);
    case 'w':
        return qRgb(230, 230, 240);
    default:
        return qRgba(0, 0, 0, 0);
    }
}

} // namespace

QImage Draw_Hand_Pointer(int scale)
{
    const bool twice = scale == 2;
    const int size = twice ? 2 * Hand_Size : Hand_Size;
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, Hand_Colour(twice ? Hand_Pixels_2x[y][x] : Hand_Pixels[y][x]));
    image.setDevicePixelRatio(twice ? 2 : 1);
    return image;
}

} // namespace picture_drawing
