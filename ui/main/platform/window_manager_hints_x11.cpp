// Window manager hints on X11: the Motif hints that name a window's frame
// buttons and the actions it allows, and the taskbar and pager states, written
// on the native window just before it is mapped, where the window manager reads
// them; the activation message that hands a window the focus back; and the
// X focus read back where Qt lost track of it.
// Under another platform plugin (offscreen, Wayland) there is no X connection
// and nothing is written.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "window_manager_hints.h"
#include "x11_properties.h"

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

void writeHints(xcb_connection_t* connection, xcb_window_t window, const KindHints& hints) {
    const std::uint32_t motif[5] = {kMotifFunctions | kMotifDecorations, hints.functions, hints.decorations,
                                    0, 0};
    const xcb_atom_t motifAtom = internAtom(connection, "_MOTIF_WM_HINTS");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, motifAtom, motifAtom, 32, 5, motif);
    if (hints.inTaskbar) return;

    // The window is not mapped yet, so its state is ours to write; Qt keeps what
    // it finds there when it adds its own states at the map.
    const xcb_atom_t stateAtom = internAtom(connection, "_NET_WM_STATE");
    std::vector<xcb_atom_t> states = property32(connection, window, stateAtom, XCB_ATOM_ATOM);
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

namespace {

// The window the window manager kept the X focus on while a secondary window
// of the game was open, as found when that window went; none if the focus was
// with the window that went, as it is where a manager moves the focus itself.
QPointer<QWidget> g_focusKeptOn;

xcb_window_t InputFocus(xcb_connection_t* connection) {
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const xcb_window_t focus = reply ? reply->focus : xcb_window_t(XCB_NONE);
    std::free(reply);
    return focus;
}

}  // namespace

void noticeSecondaryWindowGone(QWidget& window) {
    xcb_connection_t* connection = xConnection();
    if (!connection) return;
    const xcb_window_t focus = InputFocus(connection);
    g_focusKeptOn = nullptr;
    if (focus == xcb_window_t(window.internalWinId())) return;
    for (QWidget* other : QApplication::topLevelWidgets())
        if (other != &window && other->isVisible() && other->internalWinId() == WId(focus))
            g_focusKeptOn = other;
    if (g_focusKeptOn) QTimer::singleShot(0, g_focusKeptOn, [] { noticeFocusKept(); });
}

void noticeFocusKept() {
    xcb_connection_t* connection = xConnection();
    if (!connection || !g_focusKeptOn || QApplication::activeWindow()) return;
    if (g_focusKeptOn->isVisible() && InputFocus(connection) == xcb_window_t(g_focusKeptOn->internalWinId()))
        QApplication::setActiveWindow(g_focusKeptOn);
    else
        g_focusKeptOn = nullptr;
}
