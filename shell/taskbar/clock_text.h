// Dates and times as the user's regional settings write them.
#pragma once

#include <windows.h>

#include <string>

namespace tolvane {

SYSTEMTIME Now();

// Two indented lines: the short date, and the time with seconds.
std::string TaskbarClockText(const SYSTEMTIME& moment);

// One line: weekday, month, day, year and time.
std::string PopupClockText(const SYSTEMTIME& moment);

}  // namespace tolvane
