// Holding standard error on Linux: the descriptor points at a temporary file
// until it is released.
#include <unistd.h>

#include "held_stderr.h"

HeldStandardError::HeldStandardError() {
    // Flushed first, so that text already buffered goes to the real standard error and not into
    // the file.
    std::fflush(stderr);
    held_ = std::tmpfile();
    if (!held_) return;
    saved_ = dup(STDERR_FILENO);
    // If either call fails, both fields return to their empty state, which release() takes as
    // nothing held.
    if (saved_ < 0 || dup2(fileno(held_), STDERR_FILENO) < 0) {
        if (saved_ >= 0) close(saved_);
        saved_ = -1;
        std::fclose(held_);
        held_ = nullptr;
    }
}

HeldStandardError::~HeldStandardError() {
    const std::string text = release();
    std::fputs(text.c_str(), stderr);
}

std::string HeldStandardError::release() {
    if (!held_) return {};
    // What stdio still buffers must reach the file before the descriptor is switched back.
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
    std::string text;
    std::rewind(held_);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, held_)) > 0;) text.append(buffer, n);
    std::fclose(held_);
    held_ = nullptr;
    return text;
}
