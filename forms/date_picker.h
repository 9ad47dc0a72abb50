// The system's date picker, hidden: only its drop-down calendar is ever seen.
#pragma once

#include "forms/native_control.h"

namespace forms {

class DatePicker : public NativeControl {
public:
    // The calendar opens in the middle of `calendarArea`, which like `box` lies in the container.
    DatePicker(Container& parent, const Box& box, const Box& calendarArea);

    void SetValue(const SYSTEMTIME& value);

    // Raises a calendar that is open already. On Windows this may run a message loop until the calendar closes.
    void DropDown();

    platform::Event<> MouseUp;

private:
    void Create() override;
    void Destroy() override;
    LRESULT OnNotify(NMHDR& header) override;
    LRESULT OnMessage(const Message& message) override;

    HWND CalendarWindow() const;
    void PlaceCalendar();

    Box calendarArea_;
    bool droppingDown_ = false;
};

}  // namespace forms
