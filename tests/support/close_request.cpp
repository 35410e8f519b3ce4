#include "support/close_request.h"

#include <dlfcn.h>

#include <X11/Xlib.h>

namespace {

// Xlib is loaded when needed, so the suites need not link it.
struct Xlib {
    decltype(&XOpenDisplay) open_display = nullptr;
    decltype(&XInternAtom) intern_atom = nullptr;
    decltype(&XSendEvent) send_event = nullptr;
    decltype(&XFlush) flush = nullptr;
    decltype(&XCloseDisplay) close_display = nullptr;

    bool loaded() const
    {
        return open_display && intern_atom && send_event && flush && close_display;
    }
};

template <typename Function> void Load(void *library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
}

const Xlib &Loaded_Xlib()
{
    static const Xlib xlib = [] {
        Xlib functions;
        void *library = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return functions;
        Load(library, "XOpenDisplay", functions.open_display);
        Load(library, "XInternAtom", functions.intern_atom);
        Load(library, "XSendEvent", functions.send_event);
        Load(library, "XFlush", functions.flush);
        Load(library, "XCloseDisplay", functions.close_display);
        return functions;
    }();
    return xlib;
}

} // namespace

bool Send_Close_Request(const std::string &display_name, unsigned long window)
{
    const Xlib &x = Loaded_Xlib();
    if (!x.loaded())
        return false;
    Display *display = x.open_display(display_name.c_str());
    if (!display)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = x.intern_atom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(x.intern_atom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const bool sent = x.send_event(display, window, False, NoEventMask, &event) != 0;
    x.flush(display);
    x.close_display(display);
    return sent;
}
