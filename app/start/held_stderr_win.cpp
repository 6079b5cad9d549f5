// Windows has one platform, Qt's own, whose start writes nothing of its own to
// standard error (a GUI program mostly has none): nothing is held.
#include "held_stderr.h"

HeldStandardError::HeldStandardError() = default;

HeldStandardError::~HeldStandardError() = default;

std::string HeldStandardError::release() {
    return {};
}
