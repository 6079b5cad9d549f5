// Reading window manager properties and sending the manager its client messages.
#include "tests/e2e/window_properties.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <memory>

namespace {

// The values of a 32-bit property of the given type, as longs; empty if not set.
std::vector<unsigned long> Longs(Display* display, Window window, const char* property, Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    // The length 1024 counts 32-bit units, so a longer property is cut to its first 1024 values.
    // An unset property leaves data null. One of another type still gives Success, but with a
    // count of 0, so both end as an empty vector.
    if (XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, 1024, False, type,
                           &actualType, &format, &count, &remaining, &data) != Success ||
        data == nullptr)
        return {};
    // Xlib allocated the buffer, so XFree has to release it; the owner does so on both returns
    // below.
    std::unique_ptr<unsigned char, int (*)(void*)> owned(data, XFree);
    if (format != 32) return {};
    // Xlib hands over format 32 data as an array of C longs, 8 bytes each on 64-bit Linux. Reading
    // it as 32-bit integers would split each value in two there.
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    return std::vector<unsigned long>(values, values + count);
}

// The event names window as its subject but goes to the root. A client message holds five longs,
// so data may have at most five; those not given stay 0 from the empty initializer.
void SendToRoot(Display* display, Window window, const char* message, std::initializer_list<long> data) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, message, False);
    event.xclient.format = 32;
    int i = 0;
    for (long value : data) event.xclient.data.l[i++] = value;
    // With these masks the event reaches the clients that selected either one on the root, as a
    // window manager does.
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    // XSendEvent only queues the request. The flush sends it without waiting for the manager to
    // act, so a property read straight afterwards may still hold the old value.
    XFlush(display);
}

}  // namespace

std::vector<std::string> AtomNames(Display* display, Window window, const char* property) {
    std::vector<std::string> names;
    for (unsigned long atom : Longs(display, window, property, XA_ATOM)) {
        char* name = XGetAtomName(display, Atom(atom));
        if (!name) continue;
        names.emplace_back(name);
        XFree(name);
    }
    return names;
}

bool HasAtom(Display* display, Window window, const char* property, const std::string& name) {
    for (const std::string& atom : AtomNames(display, window, property))
        if (atom == name) return true;
    return false;
}

long Cardinal(Display* display, Window window, const char* property) {
    const std::vector<unsigned long> values = Longs(display, window, property, XA_CARDINAL);
    // A property of another type or format reads as empty too, and so also gives -1.
    return values.empty() ? -1 : long(values.front());
}

bool HasProperty(Display* display, Window window, const char* property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    // A length of 0 fetches no values, only the type, which is None just when the property is not
    // set. A property that is set but empty therefore counts as present.
    const bool read =
        XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, 0, False,
                           AnyPropertyType, &type, &format, &count, &remaining, &data) == Success;
    // Xlib may allocate a buffer even for a read of no values.
    if (data) XFree(data);
    return read && type != None;
}

Window TransientFor(Display* display, Window window) {
    Window parent = None;
    return XGetTransientForHint(display, window, &parent) ? parent : None;
}

bool StackedAbove(Display* display, Window upper, Window lower) {
    const std::vector<unsigned long> stack =
        Longs(display, DefaultRootWindow(display), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
    const auto at = [&](Window w) { return std::find(stack.begin(), stack.end(), w); };
    // With a stack of A, B, C, C is above A because its position is later. Both end() checks are
    // needed: an unlisted upper would otherwise sit at end(), past every listed window, and seem
    // to be on top.
    return at(upper) != stack.end() && at(lower) != stack.end() && at(upper) > at(lower);
}

MotifHints ReadMotifHints(Display* display, Window window) {
    // The type of this property is an atom of the same name as the property itself.
    const std::vector<unsigned long> values =
        Longs(display, window, "_MOTIF_WM_HINTS", XInternAtom(display, "_MOTIF_WM_HINTS", False));
    // Fewer than three values leave set false; values after the third are ignored.
    if (values.size() < 3) return {};
    return {true, values[0], values[1], values[2]};
}

bool WindowManagerRuns(Display* display) {
    const std::vector<unsigned long> check =
        Longs(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    return !check.empty() && check[0] != None;
}

void ActivateWindow(Display* display, Window window) {
    // Source 2: a pager or taskbar, which the manager obeys without asking who has the focus.
    SendToRoot(display, window, "_NET_ACTIVE_WINDOW", {2, CurrentTime, 0});
}

void AddWindowState(Display* display, Window window, const char* state) {
    SetWindowState(display, window, state, true);
}

void SetWindowState(Display* display, Window window, const char* state, bool on) {
    const long action = on ? 1 : 0;  // _NET_WM_STATE_ADD, _NET_WM_STATE_REMOVE
    // Turning a state off sends {0, atom, 0, 2}: the action, the state, no second state, and
    // source 2 as in ActivateWindow. The cast is needed because an Atom is unsigned and would not
    // narrow to long inside braces.
    SendToRoot(display, window, "_NET_WM_STATE", {action, long(XInternAtom(display, state, False)), 0, 2});
}

void SetWorkspaceCount(Display* display, int count) {
    // The request concerns no single client, so the root is both the subject and the receiver.
    SendToRoot(display, DefaultRootWindow(display), "_NET_NUMBER_OF_DESKTOPS", {count});
}

void SwitchToWorkspace(Display* display, int workspace) {
    SendToRoot(display, DefaultRootWindow(display), "_NET_CURRENT_DESKTOP", {workspace, CurrentTime});
}

void ShowDesktop(Display* display, bool on) {
    SendToRoot(display, DefaultRootWindow(display), "_NET_SHOWING_DESKTOP", {on ? 1 : 0});
}
