// Keeps the X display's keyboard layout at hand: read on the first key press,
// dropped when the X server announces a new keymap, read again at the next press.
// Natively on Wayland the compositor's layout stands in for it: Qt's Wayland
// plugin gives a key event the same key number, though neither the X keymap
// nor the group; the group is the one in which the key types what Qt says it typed.
#include <xkbcommon/xkbcommon-x11.h>

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <memory>

#include "compositor_keymap_x11.h"
#include "keyboard_layout_x11.h"
#include "native_key_code.h"

namespace {

// What every XKB event begins with (xcb's own header for it does not build as C++).
struct XkbEventHead {
    std::uint8_t responseType;
    std::uint8_t xkbType;
    std::uint16_t sequence;
    std::uint32_t time;
    std::uint8_t deviceId;
};
// The XKB events that announce a new keymap.
constexpr std::uint8_t kNewKeyboardNotify = 0;
constexpr std::uint8_t kMapNotify = 1;

class DisplayKeyboard : public QObject, public QAbstractNativeEventFilter {
  public:
    DisplayKeyboard(xcb_connection_t* connection, std::uint8_t xkbEvent, std::int32_t device)
        : QObject(QCoreApplication::instance()),
          connection_(connection),
          xkbEvent_(xkbEvent),
          device_(device) {
        // Destroyed with the application, the filter takes itself off it.
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    int code(std::uint32_t keycode, std::uint32_t state) {
        if (!layout_) layout_ = KeyboardLayout::fromX11(connection_, device_);
        if (!layout_) return 0;
        // Bits 13 and 14 of a key event's state are the XKB group.
        return layout_->mainBlockCode(keycode, (state >> 13) & 3);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const XkbEventHead*>(message);
        if ((event->responseType & 0x7f) == xkbEvent_ && event->deviceId == device_ &&
            (event->xkbType == kNewKeyboardNotify || event->xkbType == kMapNotify))
            layout_.reset();
        return false;  // Qt reads the new keymap too
    }

  private:
    xcb_connection_t* connection_;
    std::uint8_t xkbEvent_;
    std::int32_t device_;
    std::unique_ptr<KeyboardLayout> layout_;
};

DisplayKeyboard* displayKeyboard() {
    static QPointer<DisplayKeyboard> instance;
    static bool tried = false;
    if (instance || tried) return instance;
    tried = true;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr) return nullptr;
    xcb_connection_t* connection = x11->connection();
    std::uint8_t xkbEvent = 0;
    if (!xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &xkbEvent,
                                     nullptr))
        return nullptr;
    const std::int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
    if (device < 0) return nullptr;
    instance = new DisplayKeyboard(connection, xkbEvent, device);
    return instance;
}

}  // namespace

int nativeKeyCode(const QKeyEvent& event) {
    // The scan code of an X key event is its X key code; the modifiers carry the active group.
    if (event.nativeScanCode() == 0) return 0;
    if (DisplayKeyboard* keyboard = displayKeyboard())
        return keyboard->code(event.nativeScanCode(), event.nativeModifiers());
    if (const KeyboardLayout* layout = compositorKeyboardLayout()) {
        const std::uint32_t keycode = event.nativeScanCode();
        return layout->mainBlockCode(keycode, layout->groupTyping(keycode, event.nativeVirtualKey()));
    }
    return 0;
}
