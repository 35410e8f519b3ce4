#pragma once
// Small skins directories for the window tests: each skin gets a tiny top
// and bottom bitmap of its own colour, so the preview can be checked by
// pixel.
#include <string>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPixmap>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

#include "ui/widgets/picture_box.h"

namespace preview_skins {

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
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path, "BMP")) << path.toStdString();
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

inline QStringList Items(const QListWidget *list)
{
    QStringList items;
    for (int row = 0; row < list->count(); ++row)
        items.append(list->item(row)->text());
    return items;
}

// A real click on an item, as the user makes it.
inline void Click_Item(QListWidget *list, int row)
{
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(row)).center());
}

inline std::string Std(const QString &text)
{
    return text.toStdString();
}

} // namespace preview_skins
