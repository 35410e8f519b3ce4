// How each picture of pictures.h is drawn. pictures.h is the one list of the
// window's pictures: the file names here come from its resource paths, and the
// build embeds whatever this draws.
#include "ui/pictures/drawing.h"

#include <functional>

#include "ui/pictures/pictures.h"

namespace picture_drawing {
namespace {

// A picture of the window's own that comes at both densities. The default
// faces, which the preview shows until a skin's pictures load, are among them.
struct Sharp_Picture {
    const char *path;
    std::function<QImage(int scale)> draw;
};

std::vector<Sharp_Picture> Sharp_Pictures()
{
    const auto mark = [](int size) { return [size](int scale) { return Draw_Program_Mark(size, scale); }; };
    return {
        {pictures::Top_Face, [](int scale) { return Draw_Top_Face(Classic_Scheme(), scale); }},
        {pictures::Bottom_Face, [](int scale) { return Draw_Bottom_Face(Classic_Scheme(), scale); }},
        {pictures::Save_Button_En,
         [](int scale) { return Draw_Save_Button(QStringLiteral("Save new skin"), scale); }},
        {pictures::Save_Button_Fr, [](int scale) { return Draw_Save_Button(QStringLiteral("Enregistrer"), scale); }},
        {pictures::Ok_Button, Draw_Ok_Button},
        {pictures::Cancel_Button, Draw_Cancel_Button},
        {pictures::About_Button, Draw_About_Button},
        {pictures::Close_Button, Draw_Close_Button},
        {pictures::Padlock_Open, [](int scale) { return Draw_Padlock(false, scale); }},
        {pictures::Padlock_Closed, [](int scale) { return Draw_Padlock(true, scale); }},
        {pictures::Flag, Draw_Flag},
        {pictures::Logo, mark(64)},
        {pictures::About_Picture, Draw_About_Picture},
        {pictures::Hand, Draw_Hand_Pointer},
        {pictures::Icon48, mark(48)},
        {pictures::Icon32, mark(32)},
        {pictures::Icon24, mark(24)},
        {pictures::Icon16, mark(16)},
    };
}

// ":/pictures/logo.png" is embedded as "logo.png".
QString File_Name_Of(const char *path)
{
    return QString::fromLatin1(path).section(QLatin1Char('/'), -1);
}

} // namespace

std::vector<Named_Picture> Window_Pictures()
{
    std::vector<Named_Picture> pictures;
    for (const Sharp_Picture &picture : Sharp_Pictures()) {
        const QString fileName = File_Name_Of(picture.path);
        const QString stem = fileName.section(QLatin1Char('.'), 0, 0);
        pictures.push_back({fileName, picture.draw(1)});
        pictures.push_back({stem + QStringLiteral("@2x.png"), picture.draw(2)});
    }
    return pictures;
}

std::vector<Named_Picture> Theme_Icons(const QString &iconName)
{
    std::vector<Named_Picture> icons;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString place = QStringLiteral("%1x%1/apps/").arg(size);
        icons.push_back({place + iconName + QStringLiteral(".png"), Draw_Program_Mark(size)});
    }
    return icons;
}

} // namespace picture_drawing
