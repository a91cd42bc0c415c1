#pragma once
// Waiting for another thread that is about to be done: first spin on the core (waking a
// sleeping thread can take longer than what is left of the work), then let others run between
// looks, and only then sleep.

#include <chrono>

namespace sup::busy_wait {

inline constexpr auto kSpin = std::chrono::microseconds(100);
inline constexpr auto kYield = std::chrono::milliseconds(1);

// Tells the core this thread only waits, without giving it up to the system.
inline void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    for (int i = 0; i < 32; ++i) __builtin_ia32_pause();
#endif
}

}  // namespace sup::busy_wait
