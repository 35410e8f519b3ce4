#include "bench/support/face_pictures.h"

#include <QImage>

namespace bench_support {

namespace {

void Write_Flat_Bitmap(const QString &path, QSize size, const QColor &colour)
{
    QImage picture(size, QImage::Format_RGB888);
    picture.fill(colour);
    picture.save(path, "BMP");
}

} // namespace

void Write_Face_Pictures(const QString &directory, const QString &name, const QColor &top, const QColor &bottom)
{
    Write_Flat_Bitmap(directory + "/" + name + "1.bmp", {354, 170}, top);
    Write_Flat_Bitmap(directory + "/" + name + "2.bmp", {354, 458}, bottom);
}

} // namespace bench_support
