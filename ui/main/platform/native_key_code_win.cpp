// Windows names every key event's virtual key itself.
#include <QKeyEvent>

#include "native_key_code.h"

int nativeKeyCode(const QKeyEvent& event) {
    const quint32 native = event.nativeVirtualKey();
    return native <= 0xFF ? int(native) : 0;
}
