#include "forms/date_picker.h"

#include <algorithm>

#include "platform/window_info.h"

namespace forms {
namespace {

constexpr UINT kCalendarOpened = WM_APP;

}  // namespace

DatePicker::DatePicker(Container& parent, const Box& box, const Box& calendarArea)
    : NativeControl(parent, {.windowClass = DATETIMEPICK_CLASSA, .box = box, .style = DTS_LONGDATEFORMAT}),
      calendarArea_(calendarArea) {}

void DatePicker::Create() {
    InitializeControlLibrary(ICC_DATE_CLASSES);
    NativeControl::Create();
}

void DatePicker::Destroy() {
    Send(DTM_CLOSEMONTHCAL);
    NativeControl::Destroy();
}

void DatePicker::SetValue(const SYSTEMTIME& value) {
    Send(DTM_SETSYSTEMTIME, GDT_VALID, &value);
}

void DatePicker::DropDown() {
    if (HWND calendar = CalendarWindow(); IsWindowVisible(calendar)) {
        BringWindowToTop(calendar);
        return;
    }
    // The click that opened the form may still hold the mouse, and its release may be lost in the calendar.
    ReleaseCapture();
    // No message opens the calendar; a click on the arrow does.
    const SIZE size = ClientSize();
    const LPARAM arrow = MAKELPARAM(size.cx - GetSystemMetrics(SM_CXVSCROLL) / 2, size.cy / 2);
    HWND picker = hWnd();
    droppingDown_ = true;
    Send(WM_LBUTTONDOWN, MK_LBUTTON, arrow);
    if (hWnd() == picker) {
        Send(WM_LBUTTONUP, 0, arrow);
    }
    droppingDown_ = false;
}

HWND DatePicker::CalendarWindow() const {
    return GetAncestor(reinterpret_cast<HWND>(Send(DTM_GETMONTHCAL)), GA_ROOT);
}

void DatePicker::PlaceCalendar() {
    HWND calendar = CalendarWindow();
    RECT bounds{};
    if (calendar == GetAncestor(hWnd(), GA_ROOT) || !GetWindowRect(calendar, &bounds)) {
        return;
    }
    RECT area = ToPixels(calendarArea_);
    MapWindowPoints(Parent().hWnd(), nullptr, reinterpret_cast<POINT*>(&area), 2);
    // A calendar that is too tall hangs out at the bottom, and so leaves what is above the area readable.
    SetWindowPos(calendar, nullptr, area.left + (platform::Width(area) - platform::Width(bounds)) / 2,
                 area.top + std::max(0, platform::Height(area) - platform::Height(bounds)) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT DatePicker::OnNotify(NMHDR& header) {
    if (header.code == DTN_DROPDOWN) {
        // The control may place the calendar once more after this notification.
        PlaceCalendar();
        PostMessageW(hWnd(), kCalendarOpened, 0, 0);
    }
    return 0;
}

LRESULT DatePicker::OnMessage(const Message& message) {
    if (message.id == kCalendarOpened) {
        PlaceCalendar();
        return 0;
    }
    const LRESULT result = NativeControl::OnMessage(message);
    if (!droppingDown_ &&
        (message.id == WM_LBUTTONUP || message.id == WM_RBUTTONUP || message.id == WM_MBUTTONUP)) {
        MouseUp();
    }
    return result;
}

}  // namespace forms
