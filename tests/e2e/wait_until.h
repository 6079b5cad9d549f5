// Waiting for something the game does, with a deadline: the condition is
// polled about every 20 ms, so a slow machine only makes the wait longer.
#pragma once

#include <chrono>
#include <thread>

constexpr std::chrono::milliseconds kPollPeriod{20};

// Returns true as soon as condition() holds, false if it still does not at the deadline.
template <typename Condition>
bool WaitUntil(std::chrono::milliseconds timeout, Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kPollPeriod);
    }
}
