#include "gamepad/utility/stopwatch.h"

#include <windows.h>

#include <utility>

namespace pexaro {
namespace {

std::int64_t Query(decltype(&QueryPerformanceCounter) query) {
    LARGE_INTEGER value{};
    query(&value);
    return value.QuadPart;
}

}  // namespace

double SecondsBetween(std::int64_t earlier, std::int64_t later, std::int64_t frequency) {
    if (frequency <= 0) {
        return 0;
    }
    // The step from the largest reading to the smallest is not counted.
    const std::uint64_t ticks =
        static_cast<std::uint64_t>(later) - static_cast<std::uint64_t>(earlier) - (later < earlier ? 1 : 0);
    return static_cast<double>(static_cast<std::int64_t>(ticks)) / static_cast<double>(frequency);
}

void Stopwatch::StartStopwatch(double startSeconds) {
    lastReading_ = Query(QueryPerformanceCounter);
    frequency_ = Query(QueryPerformanceFrequency);
    elapsed_ = startSeconds;
}

double Stopwatch::ReadStopwatch() {
    const std::int64_t now = Query(QueryPerformanceCounter);
    return elapsed_ += SecondsBetween(std::exchange(lastReading_, now), now, frequency_);
}

}  // namespace pexaro
