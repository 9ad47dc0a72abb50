#include "tests/support/resources.h"

#include <windows.h>

#include <array>
#include <vector>

#include "platform/window_info.h"
#include "tests/support/desktop.h"

namespace support {
namespace {

long CountGdiObjects() {
    long count = 0;
    for (UINT_PTR value = 1; value < 0x10000; ++value) {
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(value)) != 0;
    }
    return count;
}

long CountWindows() {
    std::vector<HWND> windows = Descendants(nullptr);
    for (HWND window = nullptr; (window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr)) != nullptr;) {
        windows.push_back(window);
    }
    std::erase_if(windows,
                  [](HWND window) { return platform::WindowProcessId(window) != GetCurrentProcessId(); });
    return static_cast<long>(windows.size());
}

long CountKernelHandles() {
    long count = 0;
    DWORD flags = 0;
    for (UINT_PTR value = 4; value < 0x4000; value += 4) {
        count += GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) != 0;
    }
    return count;
}

long CountHeapBytes() {
    std::array<HANDLE, 64> heaps{};
    const DWORD count = GetProcessHeaps(heaps.size(), heaps.data());
    long bytes = 0;
    for (DWORD heap = 0; heap < count; ++heap) {
        HeapLock(heaps.at(heap));
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heaps.at(heap), &entry);) {
            bytes += (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) ? static_cast<long>(entry.cbData) : 0;
        }
        HeapUnlock(heaps.at(heap));
    }
    return bytes;
}

struct Counter {
    const char* name;
    long (*count)();
    long slack;
};

// The heap's slack is for texts that change their length, such as the clock's. Over 500 cycles it is less than
// the smallest block a cycle.
constexpr std::array kCounters{
    Counter{"GDI objects", CountGdiObjects, 0},
    Counter{"windows", CountWindows, 0},
    Counter{"kernel handles", CountKernelHandles, 0},
    Counter{"heap bytes", CountHeapBytes, 2000},
};

}  // namespace

std::string GrowthOver(int cycles, const std::function<void()>& cycle) {
    const auto measureAfter = [&](int count) {
        for (int done = 0; done < count; ++done) {
            cycle();
            PumpMessages();
        }
        std::array<long, kCounters.size()> counts{};
        for (size_t index = 0; index < counts.size(); ++index) {
            counts[index] = kCounters[index].count();
        }
        return counts;
    };
    constexpr int kWarmUp = 16;
    const auto before = measureAfter(kWarmUp);
    const auto after = measureAfter(cycles);

    std::string growth;
    for (size_t index = 0; index < kCounters.size(); ++index) {
        if (after[index] - before[index] > kCounters[index].slack) {
            growth += std::to_string(after[index] - before[index]) + " more " + kCounters[index].name + "; ";
        }
    }
    return growth;
}

}  // namespace support
