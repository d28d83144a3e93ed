#pragma once

#include <chrono>
#include <thread>

namespace ternorbis {

// The clock that timed pauses are measured on: the monotonic one, which setting the calendar
// clock does not move. Tests derive from it to control time.
class PauseClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~PauseClock() = default;

    virtual TimePoint Now() { return std::chrono::steady_clock::now(); }
    // Sleeps until `deadline`; may wake earlier.
    virtual void SleepUntil(TimePoint deadline) { std::this_thread::sleep_until(deadline); }
};

}  // namespace ternorbis
