#pragma once

#include <QColor>
#include <QString>

namespace bench_support {

// Writes <name>1.bmp and <name>2.bmp into directory: flat 24-bit pictures of
// the usual sizes of a skin's top (354 x 170) and bottom (354 x 458) parts.
void Write_Face_Pictures(const QString &directory, const QString &name, const QColor &top, const QColor &bottom);

} // namespace bench_support
