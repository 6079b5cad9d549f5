// Waiting for something the game does, with a deadline: the game is looked at
// about every 20 ms, so a slow machine only makes the wait longer. A wait also
// ends as soon as a look shows that what it waits for can no longer come (the
// game has ended, or its screen shows a state that cannot turn into it), so a
// failing test fails at the first sight of the fault.
#pragma once

#include <chrono>
#include <thread>

constexpr std::chrono::milliseconds kPollPeriod{20};

// What one look at the game says of what a test waits for.
enum class Sight { Seen, NotYet, Never };

// Returns true as soon as look() says Seen; false as soon as it says Never, or at the deadline.
template <typename Look>
bool WaitToSee(std::chrono::milliseconds timeout, Look look) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const Sight sight = look();
        if (sight == Sight::Seen) return true;
        if (sight == Sight::Never || std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kPollPeriod);
    }
}

// Returns true as soon as condition() holds, false if it still does not at the deadline.
template <typename Condition>
bool WaitUntil(std::chrono::milliseconds timeout, Condition condition) {
    return WaitToSee(timeout, [&] { return condition() ? Sight::Seen : Sight::NotYet; });
}
