// Elapsed time on the performance counter.
#pragma once

#include <cstdint>

namespace pexaro {

// Right also when the counter has wrapped in between. Without a frequency, no time has passed.
double SecondsBetween(std::int64_t earlier, std::int64_t later, std::int64_t frequency);

class Stopwatch {
public:
    void StartStopwatch(double startSeconds);

    // 0 before the first start.
    double ReadStopwatch();

private:
    std::int64_t lastReading_ = 0;
    std::int64_t frequency_ = 0;
    double elapsed_ = 0;
};

}  // namespace pexaro
