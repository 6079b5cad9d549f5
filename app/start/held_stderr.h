// Standard error held back while Qt starts its platform. Qt's messages pass
// through its message handler, but the C libraries below it write to the
// descriptor themselves (libxcb the reason an X server gave for refusing the
// connection, libwayland its own complaints); where the start fails, the game's
// one line must be all the user sees.
#pragma once

#include <cstdio>
#include <string>

class HeldStandardError {
  public:
    // From now on what anyone writes to standard error is kept aside.
    HeldStandardError();
    ~HeldStandardError();
    HeldStandardError(const HeldStandardError&) = delete;
    HeldStandardError& operator=(const HeldStandardError&) = delete;

    // Standard error as it was again; returns what was written in between.
    // Later calls return nothing.
    std::string release();

  private:
    int saved_ = -1;
    std::FILE* held_ = nullptr;
};
