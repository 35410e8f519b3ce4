// The list of the window's pictures and the file names they are embedded under.
#include "ui/pictures/drawing.h"

namespace picture_drawing {

std::vector<NamedPicture> windowPictures()
{
    return {
        {QStringLiteral("haut_default.png"), drawTopFace(classicScheme())},
        {QStringLiteral("bas_default.png"), drawBottomFace(classicScheme())},
        {QStringLiteral("btn_en.png"), drawSaveButton(QStringLiteral("Save new skin"))},
        {QStringLiteral("btn_fr.png"), drawSaveButton(QStringLiteral("Enregistrer"))},
        {QStringLiteral("ok.png"), drawOkButton()},
        {QStringLiteral("cancel.png"), drawCancelButton()},
        {QStringLiteral("about.png"), drawAboutButton()},
        {QStringLiteral("close.png"), drawCloseButton()},
        {QStringLiteral("padlock_open.png"), drawPadlock(false)},
        {QStringLiteral("padlock_closed.png"), drawPadlock(true)},
        {QStringLiteral("flag.png"), drawFlag()},
        {QStringLiteral("logo.png"), drawProgramMark(64)},
        {QStringLiteral("picture22.png"), drawAboutPicture()},
        {QStringLiteral("hand.png"), drawHandPointer()},
        {QStringLiteral("icon_48.png"), drawProgramMark(48)},
        {QStringLiteral("icon_32.png"), drawProgramMark(32)},
        {QStringLiteral("icon_24.png"), drawProgramMark(24)},
        {QStringLiteral("icon_16.png"), drawProgramMark(16)},
    };
}

} // namespace picture_drawing
