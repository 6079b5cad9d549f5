// Window manager hints on X11: the Motif hints that name a window's frame
// buttons and the actions it allows, and the taskbar and pager states, written
// on the native window just before it is mapped, where the window manager reads
// them; and the activation message that hands a window the focus back.
// Under another platform plugin (offscreen, Wayland) there is no X connection
// and nothing is written.
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ui/main/platform/window_manager_hints.h"

namespace {

// _MOTIF_WM_HINTS: which of its fields count, then the functions and the decorations.
constexpr std::uint32_t kMotifFunctions = 1, kMotifDecorations = 2;
constexpr std::uint32_t kFuncMove = 4, kFuncMinimize = 8, kFuncClose = 32;
constexpr std::uint32_t kDecorBorder = 2, kDecorTitle = 8, kDecorMenu = 16, kDecorMinimize = 32;

struct KindHints {
    std::uint32_t functions;
    std::uint32_t decorations;
    bool inTaskbar;
};

// By WindowKind. Every window has a fixed size, so none offers resizing or
// maximising. The window menu decoration is the icon at the title bar's left,
// which a tool window has not.
constexpr KindHints kKindHints[] = {
    {kFuncMove | kFuncMinimize | kFuncClose, kDecorBorder | kDecorTitle | kDecorMenu | kDecorMinimize, true},
    {kFuncMove | kFuncClose, kDecorBorder | kDecorTitle, false},
    {kFuncMove | kFuncClose, kDecorBorder | kDecorTitle | kDecorMenu, false},
};

// The X connection of Qt's X11 platform; none under another platform plugin,
// some of which (offscreen) answer for X11 too, without a connection of theirs.
xcb_connection_t* xConnection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply) return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

// The atoms of the window's _NET_WM_STATE as it stands.
std::vector<xcb_atom_t> readStates(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    std::vector<xcb_atom_t> states;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply) return states;
    if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        states.assign(atoms, atoms + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return states;
}

void writeHints(xcb_connection_t* connection, xcb_window_t window, const KindHints& hints) {
    const std::uint32_t motif[5] = {kMotifFunctions | kMotifDecorations, hints.functions, hints.decorations,
                                    0, 0};
    const xcb_atom_t motifAtom = internAtom(connection, "_MOTIF_WM_HINTS");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, motifAtom, motifAtom, 32, 5, motif);
    if (hints.inTaskbar) return;

    // The window is not mapped yet, so its state is ours to write; Qt keeps what
    // it finds there when it adds its own states at the map.
    const xcb_atom_t stateAtom = internAtom(connection, "_NET_WM_STATE");
    std::vector<xcb_atom_t> states = readStates(connection, window, stateAtom);
    for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t state = internAtom(connection, name);
        bool present = false;
        for (xcb_atom_t s : states) present = present || s == state;
        if (!present) states.push_back(state);
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, stateAtom, XCB_ATOM_ATOM, 32,
                        std::uint32_t(states.size()), states.data());
}

}  // namespace

void writeWindowKindHints(QWidget& window, WindowKind kind) {
    if (xcb_connection_t* connection = xConnection(); connection && window.isWindow())
        writeHints(connection, xcb_window_t(window.winId()), kKindHints[int(kind)]);
}

void takeFocusBack(QWidget& window) {
    // Qt's own request moves the focus where no window manager runs.
    window.raise();
    window.activateWindow();
    xcb_connection_t* connection = xConnection();
    if (!connection || !window.isWindow() || !window.isVisible()) return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen) return;
    // Source 1, an application; time 0, so the manager takes its own clock's.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window.winId());
    message.type = internAtom(connection, "_NET_ACTIVE_WINDOW");
    message.data.data32[0] = 1;
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}
