#pragma once
// Small skins directories for the window tests: each skin gets a tiny top
// and bottom bitmap of its own colour, so the preview can be checked by
// pixel.
#include <string>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

#include "support/skin_window.h"
#include "support/window_controls.h"
#include "ui/widgets/picture_box.h"

namespace preview_skins {

using namespace test_support;

// Distinct colours for the top and the bottom picture of skin number n.
inline QColor Top_Colour(int n)
{
    return QColor::fromRgb(200, 10 * n, 0);
}

inline QColor Bottom_Colour(int n)
{
    return QColor::fromRgb(0, 10 * n, 200);
}

inline void Write_Bitmap(const QString &path, const QColor &colour)
{
    ASSERT_TRUE(test_support::Write_Bytes(path.toStdString(), test_support::Bitmap_Bytes(colour, 6, 4)))
        << path.toStdString();
}

inline void Write_Bytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// Writes <name>1.bmp in the top colour and <name>2.bmp in the bottom colour
// of skin number n.
inline void Make_Skin(const QString &directory, const QString &name, int n)
{
    Write_Bitmap(directory + "/" + name + "1.bmp", Top_Colour(n));
    Write_Bitmap(directory + "/" + name + "2.bmp", Bottom_Colour(n));
}

// The colour a picture box shows at its picture's top-left pixel; invalid
// when it shows no picture.
inline QColor Shown_Colour(const PictureBox *box)
{
    if (box->picture().isNull())
        return {};
    return box->picture().toImage().pixelColor(0, 0);
}

inline std::string Std(const QString &text)
{
    return text.toStdString();
}

} // namespace preview_skins
