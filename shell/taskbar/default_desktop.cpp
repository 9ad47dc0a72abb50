#include "shell/taskbar/default_desktop.h"

#include "platform/handles.h"
#include "platform/text.h"
#include "shared/input_desktop.h"

namespace tolvane {

bool InputIsOnDefaultDesktop() {
    return platform::EqualsIgnoringCase(shared::InputDesktopName(), "Default");
}

void SwitchToDefaultDesktop() {
    // Kept until the next call: a desktop cannot be closed while the thread is attached to it.
    static platform::UniqueDesktop DefaultDesktopHandle;
    DefaultDesktopHandle.reset();
    DefaultDesktopHandle.reset(OpenDesktopW(L"Default", 0, FALSE, DESKTOP_SWITCHDESKTOP));
    if (DefaultDesktopHandle) {
        // Refused while the thread has windows or hooks, which does not hinder the switch.
        SetThreadDesktop(DefaultDesktopHandle.get());
        SwitchDesktop(DefaultDesktopHandle.get());
    }
}

}  // namespace tolvane
