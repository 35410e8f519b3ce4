#pragma once

#include <optional>
#include <string>

#include <QImage>
#include <QPoint>

// Looks at an X server that this process is not connected to through Qt, as a
// person at its screen would: the whole screen, and the pointer's picture.
namespace x_display {

// The screen's pixels (Format_RGB32); null when the display cannot be reached.
QImage Grab_Screen(const std::string &display);

// The picture the server shows for the pointer (Format_ARGB32) and its
// hotspot in that picture's pixels.
struct Pointer_Picture {
    QImage image;
    QPoint hotspot;
};
std::optional<Pointer_Picture> Pointer(const std::string &display);


} // namespace x_display
