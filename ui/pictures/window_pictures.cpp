// How each picture of pictures.h is drawn. pictures.h is the one list of the
// window's pictures: the file names here come from its resource paths, and the
// build embeds whatever this draws.
#include "ui/pictures/drawing.h"

#include <functional>

#include "ui/pictures/pictures.h"

namespace picture_drawing {
namespace {

// A picture of the window's own that comes at both densities.
struct SharpPicture {
    const char *path;
    std::function<QImage(int scale)> draw;
};

std::vector<SharpPicture> sharpPictures()
{
    const auto mark = [](int size) { return [size](int scale) { return drawProgramMark(size, scale); }; };
    return {
        {pictures::SaveButtonEn, [](int scale) { return drawSaveButton(QStringLiteral("Save new skin"), scale); }},
        {pictures::SaveButtonFr, [](int scale) { return drawSaveButton(QStringLiteral("Enregistrer"), scale); }},
        {pictures::OkButton, drawOkButton},
        {pictures::CancelButton, drawCancelButton},
        {pictures::AboutButton, drawAboutButton},
        {pictures::CloseButton, drawCloseButton},
        {pictures::PadlockOpen, [](int scale) { return drawPadlock(false, scale); }},
        {pictures::PadlockClosed, [](int scale) { return drawPadlock(true, scale); }},
        {pictures::Flag, drawFlag},
        {pictures::Logo, mark(64)},
        {pictures::AboutPicture, drawAboutPicture},
        {pictures::Hand, drawHandPointer},
        {pictures::Icon48, mark(48)},
        {pictures::Icon32, mark(32)},
        {pictures::Icon24, mark(24)},
        {pictures::Icon16, mark(16)},
    };
}

// ":/pictures/logo.png" is embedded as "logo.png".
QString fileNameOf(const char *path)
{
    return QString::fromLatin1(path).section(QLatin1Char('/'), -1);
}

} // namespace

std::vector<NamedPicture> windowPictures()
{
    // The default faces stand for skin pictures, which come at one density.
    std::vector<NamedPicture> pictures{
        {fileNameOf(pictures::TopFace), drawTopFace(classicScheme())},
        {fileNameOf(pictures::BottomFace), drawBottomFace(classicScheme())},
    };
    for (const SharpPicture &picture : sharpPictures()) {
        const QString fileName = fileNameOf(picture.path);
        const QString stem = fileName.section(QLatin1Char('.'), 0, 0);
        pictures.push_back({fileName, picture.draw(1)});
        pictures.push_back({stem + QStringLiteral("@2x.png"), picture.draw(2)});
    }
    return pictures;
}

std::vector<NamedPicture> themeIcons(const QString &iconName)
{
    std::vector<NamedPicture> icons;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString place = QStringLiteral("%1x%1/apps/").arg(size);
        icons.push_back({place + iconName + QStringLiteral(".png"), drawProgramMark(size)});
    }
    return icons;
}

} // namespace picture_drawing
