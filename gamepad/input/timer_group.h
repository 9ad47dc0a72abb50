// A group of timers that raises one event, with the member's index, for all of them.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "gamepad/input/timer.h"

namespace pexaro {

class TimersError : public std::runtime_error {
public:
    static constexpr std::int32_t kNumber = -2147221504;

    TimersError(std::string_view where, const char* description) : runtime_error(description), source(where) {}

    std::string_view source;
};

// Members that still run when the group is destroyed stop at their next tick. Do not destroy a group from its
// own event.
class Timers : platform::Immovable {
public:
    Timers();
    ~Timers();

    // A timer for the owner's use; it is not a member.
    std::shared_ptr<pexaro::Timer> Timer = std::make_shared<pexaro::Timer>();

    platform::Event<std::int16_t> TimerEvent;

    std::int16_t Count() const { return static_cast<std::int16_t>(Members.size()); }

    // Adds a stopped member and returns the new count.
    std::int16_t add();

    // Adds num + 1 members. Throws TimersError unless num is from 1 to 199.
    void BulkLoad(std::int16_t num);

    // Counts from 1. Throws TimersError for an index that no member has.
    std::shared_ptr<pexaro::Timer> Item(std::int16_t index) const;

private:
    friend pexaro::Timer;

    static const Timers* Find(int groupNumber);
    void RaiseGroupEvent(std::int16_t index) const { TimerEvent(index); }

    int GroupNumber;
    std::vector<std::shared_ptr<pexaro::Timer>> Members;
};

}  // namespace pexaro
