// A second Wayland connection that binds the seat's keyboard only for its
// keymap events: Qt keeps the keymap it reads to itself. The connection is
// read without waiting whenever the layout is asked for, so a keymap the
// compositor sends on a layout switch counts from the next key on.
#include "compositor_keymap_x11.h"

#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <QGuiApplication>
#include <cstring>
#include <memory>

#include "keyboard_layout_x11.h"

namespace {

// Owns the connection and everything bound on it. The listeners keep the raw address of this
// object, so it must stay where it was built.
class CompositorKeyboard {
  public:
    // Takes over an open display. Each round trip delivers the events whose handlers send the next
    // request, so after the third a keymap the compositor has sent is already in layout_.
    explicit CompositorKeyboard(wl_display* display) : display_(display) {
        registry_ = wl_display_get_registry(display_);
        wl_registry_add_listener(registry_, &kRegistryListener, this);
        // The globals, then the seat's capabilities, then the keyboard's keymap.
        for (int round = 0; round < 3; ++round) wl_display_roundtrip(display_);
    }
    // The proxies belong to the display, so they go before it is disconnected.
    ~CompositorKeyboard() {
        if (keyboard_) wl_keyboard_destroy(keyboard_);
        if (seat_) wl_seat_destroy(seat_);
        wl_registry_destroy(registry_);
        wl_display_disconnect(display_);
    }
    CompositorKeyboard(const CompositorKeyboard&) = delete;
    CompositorKeyboard& operator=(const CompositorKeyboard&) = delete;

    // Null until a keymap has been parsed. The pointer holds only until the next call, which may
    // replace the layout.
    const KeyboardLayout* layout() {
        readWaiting();
        return layout_.get();
    }

  private:
    // Preparing a read fails while events are still queued, hence the loop. Once it succeeds, it
    // must be matched by exactly one read or cancel. The zero timeout of poll keeps a key press
    // from waiting on the compositor.
    void readWaiting() {
        while (wl_display_prepare_read(display_) != 0) wl_display_dispatch_pending(display_);
        // Sends requests that handlers have queued, such as the one for the keyboard.
        wl_display_flush(display_);
        pollfd waiting{wl_display_get_fd(display_), POLLIN, 0};
        if (poll(&waiting, 1, 0) > 0)
            wl_display_read_events(display_);
        else
            wl_display_cancel_read(display_);
        // Reading only queues the events; the handlers run here, so layout_ is current on return.
        wl_display_dispatch_pending(display_);
    }

    // Binds the first seat announced and ignores others. Version 1 is enough for the keymap event.
    static void global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                       std::uint32_t) {
        auto* self = static_cast<CompositorKeyboard*>(data);
        if (self->seat_ || std::strcmp(interface, wl_seat_interface.name) != 0) return;
        self->seat_ = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
        wl_seat_add_listener(self->seat_, &kSeatListener, self);
    }
    static void globalRemove(void*, wl_registry*, std::uint32_t) {}

    // May come again when devices change: a keyboard that appears later is bound then, and one
    // already bound is kept.
    static void capabilities(void* data, wl_seat* seat, std::uint32_t capabilities) {
        auto* self = static_cast<CompositorKeyboard*>(data);
        if (self->keyboard_ || !(capabilities & WL_SEAT_CAPABILITY_KEYBOARD)) return;
        self->keyboard_ = wl_seat_get_keyboard(seat);
        wl_keyboard_add_listener(self->keyboard_, &kKeyboardListener, self);
    }
    static void seatName(void*, wl_seat*, const char*) {}

    // A keymap in another format, or one that fails to map or parse, leaves the previous layout in
    // force.
    static void keymap(void* data, wl_keyboard*, std::uint32_t format, std::int32_t fd, std::uint32_t size) {
        auto* self = static_cast<CompositorKeyboard*>(data);
        if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 && size > 0) {
            void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
            if (text != MAP_FAILED) {
                // The text ends with a NUL within size.
                if (auto layout = KeyboardLayout::fromText(static_cast<const char*>(text)))
                    self->layout_ = std::move(layout);
                munmap(text, size);
            }
        }
        // The descriptor belongs to the receiver, so it is closed on every path; otherwise each
        // keymap would leak one.
        close(fd);
    }
    // This connection has no surface: the compositor sends it nothing else.
    static void enter(void*, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*) {}
    static void leave(void*, wl_keyboard*, std::uint32_t, wl_surface*) {}
    static void key(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {}
    static void modifiers(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                          std::uint32_t) {}
    // Empty handlers still fill their slots, because libwayland aborts on an event whose listener
    // entry is null.
    static void repeatInfo(void*, wl_keyboard*, std::int32_t, std::int32_t) {}

    static constexpr wl_registry_listener kRegistryListener{global, globalRemove};
    static constexpr wl_seat_listener kSeatListener{capabilities, seatName};
    static constexpr wl_keyboard_listener kKeyboardListener{keymap, enter, leave, key, modifiers, repeatInfo};

    wl_display* display_;
    wl_registry* registry_ = nullptr;
    wl_seat* seat_ = nullptr;
    wl_keyboard* keyboard_ = nullptr;
    std::unique_ptr<KeyboardLayout> layout_;
};

}  // namespace

// Connects at most once: the outcome of the first call is final, even a failure, so that call must
// come after the application object exists. Null on platforms other than Wayland.
const KeyboardLayout* compositorKeyboardLayout() {
    static std::unique_ptr<CompositorKeyboard> keyboard;
    static bool tried = false;
    if (!tried) {
        tried = true;
        if (qGuiApp && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            if (wl_display* display = wl_display_connect(nullptr))
                keyboard = std::make_unique<CompositorKeyboard>(display);
    }
    return keyboard ? keyboard->layout() : nullptr;
}
