// The controller that the stand-in XInput library reports. It lives in shared memory, so that a test can play
// it against the unmodified Pexaro.
#pragma once

#include <windows.h>

#include <xinput.h>

#include <atomic>

namespace support {

struct StandInPad {
    struct Reading {
        DWORD result = ERROR_DEVICE_NOT_CONNECTED;
        XINPUT_GAMEPAD gamepad{};
    };

    // Mapped once for each process, and all zero at first: a connected controller that nobody touches.
    static StandInPad& Shared() {
        static auto* const pad = static_cast<StandInPad*>(
            MapViewOfFile(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                             sizeof(StandInPad), L"StandInPad"),
                          FILE_MAP_ALL_ACCESS, 0, 0, 0));
        return *pad;
    }

    Reading Read() {
        Lock();
        const Reading copy = reading;
        ++polls;
        busy = false;
        return copy;
    }

    // Returns the number of polls that came before the change.
    unsigned Write(const Reading& next) {
        Lock();
        reading = next;
        const unsigned before = polls;
        busy = false;
        return before;
    }

    void Lock() {
        while (busy.exchange(true)) {
            SwitchToThread();
        }
    }

    std::atomic<bool> busy;
    std::atomic<unsigned> polls;
    std::atomic<unsigned> batteryChecks;
    std::atomic<bool> enabled;
    Reading reading;
};

}  // namespace support
