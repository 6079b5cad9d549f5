// Walking the window tree and reading the title and owner properties.
#include "tests/e2e/window_finder.h"

#include <X11/Xatom.h>

#include <memory>
#include <vector>

namespace {

// The raw bytes of a window property of any type, empty if it is not set.
std::vector<unsigned char> Property(Display* display, Window window, const char* name) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    const Atom atom = XInternAtom(display, name, False);
    // At most 1024 32-bit units are read, so a value longer than 4096 bytes comes back cut. A
    // property that is not set still returns Success, but with null data, hence the second test.
    if (XGetWindowProperty(display, window, atom, 0, 1024, False, AnyPropertyType, &type, &format, &count,
                           &remaining, &data) != Success ||
        data == nullptr)
        return {};
    std::unique_ptr<unsigned char, int (*)(void*)> owned(data, XFree);
    // Xlib hands format 32 items over as longs, whatever the size of long: one item fills 8 bytes
    // where long has 8, not 4.
    const std::size_t bytes = format == 32 ? count * sizeof(long) : count * std::size_t(format / 8);
    return std::vector<unsigned char>(data, data + bytes);
}

// 0 when the property is missing or too short, which matches no real process id.
pid_t WindowPid(Display* display, Window window) {
    const std::vector<unsigned char> bytes = Property(display, window, "_NET_WM_PID");
    if (bytes.size() < sizeof(long)) return 0;
    long pid = 0;
    std::copy(bytes.begin(), bytes.begin() + sizeof(long), reinterpret_cast<unsigned char*>(&pid));
    return pid_t(pid);
}

bool Viewable(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Depth first: each child is tested before its own descendants, and parent itself is never tested.
// A window that vanishes during the walk fails XQueryTree and only ends its own branch.
Window Search(Display* display, Window parent, const std::string& title, pid_t pid) {
    Window root = None, ignored = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &ignored, &children, &count)) return None;
    std::unique_ptr<Window, int (*)(void*)> owned(children, XFree);
    for (unsigned int i = 0; i < count; ++i) {
        const Window child = children[i];
        // The title comes first, so the owner and map state are asked of the server only for
        // windows whose title matches exactly.
        if (WindowTitle(display, child) == title && WindowPid(display, child) == pid &&
            Viewable(display, child))
            return child;
        if (const Window found = Search(display, child, title, pid)) return found;
    }
    return None;
}

}  // namespace

std::string WindowTitle(Display* display, Window window) {
    std::vector<unsigned char> bytes = Property(display, window, "_NET_WM_NAME");
    if (bytes.empty()) bytes = Property(display, window, "WM_NAME");
    return std::string(bytes.begin(), bytes.end());
}

Window FindWindowByTitle(Display* display, const std::string& title, pid_t pid) {
    return Search(display, DefaultRootWindow(display), title, pid);
}

// Only asks: the window stays until its program handles the message, so a caller must wait for it
// to go.
void RequestClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server sends the event to the client that created the window.
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}
