// What the tests know about the program that plays every outside program. It logs its start, then shows a
// window that is captioned with its file name until that window is closed.
#pragma once

#include <windows.h>

#include <string_view>

namespace support {

inline constexpr std::string_view kStandInClass = "StandIn";

// Each start appends a line: file name|arguments|current directory
inline constexpr std::string_view kStandInLog = "C:\\stand_in.log";

// Posted to its window, these make it rename that window to "stalled" and stop answering until kWakeEvent is
// set: at once, or inside the next WM_SIZE, until which the window is named "will stall".
inline constexpr UINT kStallNow = WM_APP, kStallInResize = WM_APP + 1;
inline constexpr const wchar_t* kWakeEvent = L"StandInWake";

// Makes it put a window into the frame that lParam names, as a packaged app does.
inline constexpr UINT kFillAppFrame = WM_APP + 2;

}  // namespace support
