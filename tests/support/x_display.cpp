#include "support/x_display.h"

#include <dlfcn.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

namespace x_display {
namespace {

struct Xlib {
    decltype(&XOpenDisplay) open_display = nullptr;
    decltype(&XCloseDisplay) close_display = nullptr;
    decltype(&XDefaultRootWindow) default_root_window = nullptr;
    decltype(&XGetWindowAttributes) get_window_attributes = nullptr;
    decltype(&XGetImage) get_image = nullptr;
    decltype(&XFree) free = nullptr;
    decltype(&XFixesGetCursorImage) get_cursor_image = nullptr;

    bool loaded() const
    {
        return open_display && close_display && default_root_window && get_window_attributes
            && get_image && free;
    }
};

template <typename Function> void Load(void *library, const char *name, Function &function)
{
    function = library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

const Xlib &Loaded()
{
    static const Xlib xlib = [] {
        Xlib functions;
        void *x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        Load(x11, "XOpenDisplay", functions.open_display);
        Load(x11, "XCloseDisplay", functions.close_display);
        Load(x11, "XDefaultRootWindow", functions.default_root_window);
        Load(x11, "XGetWindowAttributes", functions.get_window_attributes);
        Load(x11, "XGetImage", functions.get_image);
        Load(x11, "XFree", functions.free);
        void *xfixes = dlopen("libXfixes.so.3", RTLD_NOW | RTLD_LOCAL);
        Load(xfixes, "XFixesGetCursorImage", functions.get_cursor_image);
        return functions;
    }();
    return xlib;
}

// One connection, closed when it goes.
class Connection
{
public:
    explicit Connection(const std::string &name)
        : display_(Loaded().loaded() ? Loaded().open_display(name.c_str()) : nullptr)
    {
    }
    ~Connection()
    {
        if (display_)
            Loaded().close_display(display_);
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
    const Xlib &x = Loaded();
    const Window root = x.default_root_window(display);
    XWindowAttributes attributes{};
    if (!x.get_window_attributes(display, root, &attributes))
        return {};
    XImage *image = x.get_image(display, root, 0, 0, attributes.width, attributes.height,
                                AllPlanes, ZPixmap);
    if (!image)
        return {};
    QImage copy = To_QImage(*image);
    XDestroyImage(image);
    return copy;
}

std::optional<Pointer_Picture> Pointer(const std::string &name)
{
    const Xlib &x = Loaded();
    const Connection connection(name);
    if (!connection.get() || !x.get_cursor_image)
        return std::nullopt;
    XFixesCursorImage *cursor = x.get_cursor_image(connection.get());
    if (!cursor)
        return std::nullopt;
    Pointer_Picture picture{QImage(cursor->width, cursor->height, QImage::Format_ARGB32),
                            QPoint(cursor->xhot, cursor->yhot)};
    // XFixes hands the pixels as premultiplied ARGB in longs, one per pixel.
    for (int y = 0; y < cursor->height; ++y)
        for (int x = 0; x < cursor->width; ++x)
            picture.image.setPixel(x, y,
                                   qUnpremultiply(static_cast<QRgb>(
                                       cursor->pixels[y * cursor->width + x] & 0xFFFFFFFFu)));
    x.free(cursor);
    return picture;
}

} // namespace x_display
