// Records the input that any process injects, through low-level hooks on a thread of their own.
#pragma once

#include <windows.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace support {

struct InputEvent {
    UINT message = 0;
    int data = 0;  // the virtual key, or the wheel's turn
    ULONG_PTR extra = 0;
    std::chrono::steady_clock::time_point time{};
};

// One at a time. It also drops the mouse events that nobody injected: the X server echoes every move of the
// pointer, and on a busy machine the echo comes in the middle of a menu choice.
class InputSpy {
public:
    InputSpy();
    ~InputSpy();

    // The events since the last call, without the pointer's motion.
    std::vector<InputEvent> Take();

private:
    static LRESULT CALLBACK OnKey(int code, WPARAM message, LPARAM data);
    static LRESULT CALLBACK OnMouse(int code, WPARAM message, LPARAM data);
    void Record(WPARAM message, int data, ULONG_PTR extra);

    static inline InputSpy* current_ = nullptr;

    std::mutex mutex_;
    std::vector<InputEvent> events_;
    DWORD threadId_ = 0;
    std::thread thread_;
};

}  // namespace support
