// Time of day from the system clock; numbers from a SplitMix64 sequence.
#include "system_tick_environment.h"

#include <chrono>
#include <cstring>
#include <ctime>

double SystemTickEnvironment::timeOfDay() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // The game has one thread: the local time's shared result is safe to read.
    std::tm local{};
    if (const std::tm* converted = std::localtime(&seconds)) local = *converted;
    const double fraction = duration_cast<duration<double>>(now - system_clock::from_time_t(seconds)).count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

void SystemTickEnvironment::randomize(double seed) {
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof seed, "a double is 64 bits");
    std::memcpy(&bits, &seed, sizeof bits);
    state_ = bits ^ 0x9E3779B97F4A7C15ull;
}

double SystemTickEnvironment::rnd() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}
