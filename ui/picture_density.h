#pragma once
#include <initializer_list>

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace ui {

// The window's own pictures at the density of the screen. Each is embedded
// as drawn for one pixel per picture pixel ("name.png") and drawn again with
// twice the pixels each way ("name@2x.png"). Where the screen has more than
// one device pixel per logical pixel, the second drawing is used; it keeps
// the logical size of the first, so every place and size in twips holds.

// The path of the drawing at twice the density: ":/pictures/logo.png" gives
// ":/pictures/logo@2x.png".
QString Twice_Density_Path(const QString &path);

// The picture for screens of this device pixel ratio: the drawing at twice
// the density (device pixel ratio 2) above a ratio of 1 when it exists, else
// the plain one. Null when neither loads.
QPixmap Window_Pixmap(const char *path, qreal device_pixel_ratio);

// The same for the highest device pixel ratio among the application's screens.
QPixmap Window_Pixmap(const char *path);

// An icon holding every size given, each at both densities.
QIcon Window_Icon(std::initializer_list<const char *> paths);

} // namespace ui
