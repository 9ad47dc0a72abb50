// Lists the windows that have a border, and brings them to the front in turn.
#pragma once

#include <windows.h>

#include <vector>

namespace tolvane {

bool IsVisibleBorderedWindow(HWND window);

// The top-level windows, or all descendants of `parent`. When none qualifies the list holds one null entry.
std::vector<HWND> ListWindows(HWND parent);

class WindowCycler {
public:
    // Starts with the last window of the list. Returns the window that it brought to the front, if any.
    HWND CycleTopLevelWindows();

private:
    // Counts from 1.
    size_t CycleWindowIndex = 0;
};

}  // namespace tolvane
