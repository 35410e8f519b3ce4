#include "ui/faces.h"

#include <cstring>

#include <QApplication>
#include <QFont>

namespace ui::faces {

QStringList Families_For(const char *face)
{
    if (std::strcmp(face, "MS Sans Serif") != 0 && std::strcmp(face, "Arial") != 0)
        return {QString::fromUtf8(face)};
#ifdef Q_OS_WIN
    return {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
#else
    return {QStringLiteral("Liberation Sans")};
#endif
}

void Set_Interface_Font()
{
#ifdef Q_OS_WIN
    // Segoe UI since Windows Vista; Tahoma is the face Wine gives for it.
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
#endif
}

} // namespace ui::faces
