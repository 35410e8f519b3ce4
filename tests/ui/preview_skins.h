#pragma once
// Small skins directories for the window tests: each skin gets a tiny top
// and bottom bitmap of its own colour, so the preview can be checked by
// pixel.
#include <string>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

#include "support/list_views.h"
#include "support/skin_window.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"
#include "ui/widgets/picture_box.h"

using test_support::Scratch_Dir;
using test_support::Write_File;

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
    ASSERT_TRUE(Write_File(path.toStdString(), test_support::Bitmap_Bytes(colour, 6, 4))) << path.toStdString();
}

// The file helpers' Write_File, for Qt's paths and bytes.
inline void Write_Bytes(const QString &path, const QByteArray &bytes)
{
    ASSERT_TRUE(Write_File(path.toStdString(), bytes.toStdString())) << path.toStdString();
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
inline QColor Shown_Colour(const ui::Picture_Box *box)
{
    if (box->Picture().isNull())
        return {};
    return box->Picture().toImage().pixelColor(0, 0);
}

inline std::string Std(const QString &text)
{
    return text.toStdString();
}

// A scratch directory's path, for Qt.
inline QString Path_Of(const Scratch_Dir &directory)
{
    return QString::fromStdString(directory.Path());
}

} // namespace preview_skins
