// The window manager's part of a window's sight on X11, read from the
// properties the manager keeps (EWMH): the window's _NET_WM_STATE (hidden,
// shaded) and _NET_WM_DESKTOP against the root window's _NET_CURRENT_DESKTOP and
// _NET_SHOWING_DESKTOP. Some managers unmap a window they hide, which Qt reports
// as the window no longer exposed; others keep it mapped and only say so here.
// Qt already listens to property changes on its windows and on the root window,
// so watching them takes no more than a look at the events going by.
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cstdint>

#include "window_manager_sight.h"
#include "x11_properties.h"

namespace {

// _NET_WM_DESKTOP of a window shown on every workspace.
constexpr std::uint32_t kAllWorkspaces = 0xFFFFFFFF;

bool Contains(const std::vector<std::uint32_t>& values, std::uint32_t value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

class X11WindowManagerSight : public WindowManagerSight, public QAbstractNativeEventFilter {
  public:
    X11WindowManagerSight(xcb_connection_t* connection, QWidget& window, std::function<void()> changed)
        : connection_(connection),
          window_(xcb_window_t(window.winId())),
          widget_(&window),
          changed_(std::move(changed)) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        state_ = internAtom(connection_, "_NET_WM_STATE");
        stateHidden_ = internAtom(connection_, "_NET_WM_STATE_HIDDEN");
        stateShaded_ = internAtom(connection_, "_NET_WM_STATE_SHADED");
        desktop_ = internAtom(connection_, "_NET_WM_DESKTOP");
        currentDesktop_ = internAtom(connection_, "_NET_CURRENT_DESKTOP");
        showingDesktop_ = internAtom(connection_, "_NET_SHOWING_DESKTOP");
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~X11WindowManagerSight() override {
        if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
    }

    void read(WindowSight& sight) const override {
        const std::vector<std::uint32_t> states = property32(connection_, window_, state_, XCB_ATOM_ATOM);
        sight.hidden = Contains(states, stateHidden_);
        sight.shaded = Contains(states, stateShaded_);
        const std::vector<std::uint32_t> mine = property32(connection_, window_, desktop_, XCB_ATOM_CARDINAL);
        const std::vector<std::uint32_t> shown =
            property32(connection_, root_, currentDesktop_, XCB_ATOM_CARDINAL);
        sight.otherWorkspace = !mine.empty() && !shown.empty() && mine.front() != kAllWorkspaces &&
                               mine.front() != shown.front();
        const std::vector<std::uint32_t> showing =
            property32(connection_, root_, showingDesktop_, XCB_ATOM_CARDINAL);
        sight.desktopShown = !showing.empty() && showing.front() != 0;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
        const bool mine =
            property->window == window_ && (property->atom == state_ || property->atom == desktop_);
        const bool root = property->window == root_ &&
                          (property->atom == currentDesktop_ || property->atom == showingDesktop_);
        // Read once the event is through, outside Qt's own handling of it.
        if ((mine || root) && widget_) QMetaObject::invokeMethod(widget_, changed_, Qt::QueuedConnection);
        return false;
    }

  private:
    xcb_connection_t* connection_;
    xcb_window_t window_, root_ = 0;
    QPointer<QWidget> widget_;
    std::function<void()> changed_;
    xcb_atom_t state_, stateHidden_, stateShaded_, desktop_, currentDesktop_, showingDesktop_;
};

class NoWindowManagerSight : public WindowManagerSight {
  public:
    void read(WindowSight&) const override {}
};

}  // namespace

std::unique_ptr<WindowManagerSight> watchWindowManagerSight(QWidget& window, std::function<void()> changed) {
    if (xcb_connection_t* connection = xConnection())
        return std::make_unique<X11WindowManagerSight>(connection, window, std::move(changed));
    return std::make_unique<NoWindowManagerSight>();
}
