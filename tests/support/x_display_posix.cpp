#include "support/x_display_posix.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

namespace x_display {
namespace {

// One connection, closed when it goes.
class Connection
{
public:
    explicit Connection(const std::string &name) : display_(XOpenDisplay(name.c_str())) {}
    ~Connection()
    {
        if (display_)
            XCloseDisplay(display_);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    Display *get() const { return display_; }

private:
    Display *display_;
};

// Copies a 24- or 32-bit true-colour image with the usual masks; other
// visuals are not what Xvfb gives and yield a null image.
QImage To_QImage(const XImage &image)
{
    if (image.bits_per_pixel != 32 || image.red_mask != 0xFF0000 || image.green_mask != 0xFF00
        || image.blue_mask != 0xFF || image.byte_order != LSBFirst)
        return {};
    QImage copy(image.width, image.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(image.data + y * image.bytes_per_line);
        auto *target = reinterpret_cast<QRgb *>(copy.scanLine(y));
        for (int x = 0; x < image.width; ++x)
            target[x] = 0xFF000000u | (line[x] & 0xFFFFFFu);
    }
    return copy;
}

} // namespace

QImage Grab_Screen(const std::string &name)
{
    const Connection connection(name);
    Display *display = connection.get();
    if (!display)
        return {};
    const Window root = XDefaultRootWindow(display);
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, root, &attributes))
        return {};
    XImage *image = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image)
        return {};
    QImage copy = To_QImage(*image);
    XDestroyImage(image);
    return copy;
}

std::optional<Pointer_Picture> Pointer(const std::string &name)
{
    const Connection connection(name);
    if (!connection.get())
        return std::nullopt;
    XFixesCursorImage *cursor = XFixesGetCursorImage(connection.get());
    if (!cursor)
        return std::nullopt;
    Pointer_Picture picture{QImage(cursor->width, cursor->height, QImage::Format_ARGB32),
                            QPoint(cursor->xhot, cursor->yhot)};
    // XFixes hands the pixels as premultiplied ARGB in longs, one per pixel.
    for (int y = 0; y < cursor->height; ++y)
        for (int x = 0; x < cursor->width; ++x)
            picture.image.setPixel(
                x, y, qUnpremultiply(static_cast<QRgb>(cursor->pixels[y * cursor->width + x] & 0xFFFFFFFFu)));
    XFree(cursor);
    return picture;
}

} // namespace x_display
