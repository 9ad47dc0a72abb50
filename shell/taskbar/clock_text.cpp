#include "shell/taskbar/clock_text.h"

#include <array>

#include "platform/text.h"

namespace tolvane {
namespace {

constexpr int kRoom = 128;

// Without a pattern, the short date.
std::string DateText(const SYSTEMTIME& moment, const wchar_t* pattern = nullptr) {
    std::array<wchar_t, kRoom> text{};
    const int length = GetDateFormatW(LOCALE_USER_DEFAULT, 0, &moment, pattern, text.data(), kRoom);
    return length > 0 ? platform::Narrow(text.data()) : std::string();
}

std::string TimeText(const SYSTEMTIME& moment) {
    std::array<wchar_t, kRoom> text{};
    const int length = GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &moment, nullptr, text.data(), kRoom);
    return length > 0 ? platform::Narrow(text.data()) : std::string();
}

}  // namespace

SYSTEMTIME Now() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return now;
}

std::string TaskbarClockText(const SYSTEMTIME& moment) {
    return "     " + DateText(moment) + "\r\n     " + TimeText(moment);
}

std::string PopupClockText(const SYSTEMTIME& moment) {
    return DateText(moment, L"dddd MMMM d yyyy") + ' ' + TimeText(moment);
}

}  // namespace tolvane
