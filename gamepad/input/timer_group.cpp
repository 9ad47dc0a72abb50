#include "gamepad/input/timer_group.h"

#include <unordered_map>

namespace pexaro {
namespace {

std::unordered_map<int, const Timers*>& GroupRegistry() {
    static std::unordered_map<int, const Timers*> registry;
    return registry;
}

int RegisterTimerGroup(const Timers& group) {
    static int GroupCounter = 0;
    GroupRegistry()[++GroupCounter] = &group;
    return GroupCounter;
}

}  // namespace

Timers::Timers() : GroupNumber(RegisterTimerGroup(*this)) {}

Timers::~Timers() {
    GroupRegistry().erase(GroupNumber);
}

const Timers* Timers::Find(int groupNumber) {
    const auto found = GroupRegistry().find(groupNumber);
    return found == GroupRegistry().end() ? nullptr : found->second;
}

std::int16_t Timers::add() {
    pexaro::Timer& member = *Members.emplace_back(std::make_shared<pexaro::Timer>());
    member.TimerIndex = Count();
    member.GroupKey = GroupNumber;
    return Count();
}

void Timers::BulkLoad(std::int16_t num) {
    if (num <= 0 || num >= 200) {
        throw TimersError("CTimers.BulkLoad", "No more than 200 times allowed per class");
    }
    for (int added = 0; added <= num; ++added) {
        add();
    }
}

std::shared_ptr<Timer> Timers::Item(std::int16_t index) const {
    if (index < 1 || index > Count()) {
        throw TimersError("CTimers.Item", "Index does not Exist");
    }
    return Members[static_cast<size_t>(index - 1)];
}

}  // namespace pexaro
