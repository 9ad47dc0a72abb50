// What the tests know about the program that plays every outside program. It logs its start, then shows a
// window that is captioned with its file name until that window is closed.
#pragma once

#include <windows.h>

#include <string_view>

namespace support {

inline constexpr std::string_view kStandInClass = "StandIn";

// Each start appends a line: file name|arguments|current directory
inline constexpr std::string_view kStandInLog = "C:\\stand_in.log";

// Posted to its window, this makes it rename that window to "hung" and stop answering for good.
inline constexpr UINT kHang = WM_APP;

}  // namespace support
