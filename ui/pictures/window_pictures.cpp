// The list of the window's pictures and the file names they are embedded under.
#include "ui/pictures/drawing.h"

#include <functional>

namespace picture_drawing {
namespace {

// A picture of the window's own that comes at both densities.
struct SharpPicture {
    const char *name;
    std::function<QImage(int scale)> draw;
};

std::vector<SharpPicture> sharpPictures()
{
    const auto mark = [](int size) { return [size](int scale) { return drawProgramMark(size, scale); }; };
    return {
        {"btn_en", [](int scale) { return drawSaveButton(QStringLiteral("Save new skin"), scale); }},
        {"btn_fr", [](int scale) { return drawSaveButton(QStringLiteral("Enregistrer"), scale); }},
        {"ok", drawOkButton},
        {"cancel", drawCancelButton},
        {"about", drawAboutButton},
        {"close", drawCloseButton},
        {"padlock_open", [](int scale) { return drawPadlock(false, scale); }},
        {"padlock_closed", [](int scale) { return drawPadlock(true, scale); }},
        {"flag", drawFlag},
        {"logo", mark(64)},
        {"picture22", drawAboutPicture},
        {"hand", drawHandPointer},
        {"icon_48", mark(48)},
        {"icon_32", mark(32)},
        {"icon_24", mark(24)},
        {"icon_16", mark(16)},
    };
}

} // namespace

std::vector<NamedPicture> windowPictures()
{
    // The default faces stand for skin pictures, which come at one density.
    std::vector<NamedPicture> pictures{
        {QStringLiteral("haut_default.png"), drawTopFace(classicScheme())},
        {QStringLiteral("bas_default.png"), drawBottomFace(classicScheme())},
    };
    for (const SharpPicture &picture : sharpPictures()) {
        const QString name = QString::fromLatin1(picture.name);
        pictures.push_back({name + QStringLiteral(".png"), picture.draw(1)});
        pictures.push_back({name + QStringLiteral("@2x.png"), picture.draw(2)});
    }
    return pictures;
}

} // namespace picture_drawing
