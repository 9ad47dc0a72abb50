// A controller in restless hands.
#pragma once

#include <array>
#include <random>

#include "tests/support/stand_in_pad.h"

namespace support {

// The same on every run, and often at the ends of each range.
class RandomPad {
public:
    StandInPad::Reading Next(WORD buttons = 0xFFFF) {
        const auto axis = [this] { return Pick<SHORT>({0, 0, -32768, 32767, 4000}); };
        const auto trigger = [this] { return Pick<BYTE>({0, 0, 0, 255, 255}); };
        const unsigned luck = Below(40);
        const DWORD result = luck == 0 ? ERROR_DEVICE_NOT_CONNECTED : luck == 1 ? ERROR_EMPTY : ERROR_SUCCESS;
        const unsigned some = Below(0x10000);
        const auto held = static_cast<WORD>(some & Below(0x10000) & buttons);
        return {result, {held, trigger(), trigger(), axis(), axis(), axis(), axis()}};
    }

    unsigned Below(unsigned limit) { return static_cast<unsigned>(random_() % limit); }

    // One of the five, or now and then any value.
    template <class Value>
    Value Pick(const std::array<Value, 5>& favorites) {
        const unsigned choice = Below(7);
        return choice < favorites.size() ? favorites[choice] : static_cast<Value>(random_());
    }

private:
    std::mt19937 random_{20261226};
};

}  // namespace support
