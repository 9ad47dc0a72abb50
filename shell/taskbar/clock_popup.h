// The popup with the date, the time and a calendar. It unloads itself when it loses the activation.
#pragma once

#include "forms/date_picker.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/timer_control.h"

namespace tolvane {

class frmClock : public forms::SingleForm<frmClock> {
public:
    frmClock();

    // Shows the popup with its calendar, also when it is active already.
    void Open();

private:
    void OnLoad() override;
    void OnActivate() override;
    void OnDeactivate() override;

    void UpdateClockLabel();

    forms::Label Label1;
    forms::DatePicker DTPicker1;
    forms::TimerControl Timer1{*this, std::chrono::seconds(1)};

    // While false, the popup survives one loss of the activation.
    bool closeOnDeactivate = false;
};

}  // namespace tolvane
