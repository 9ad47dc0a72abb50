// The one ordered way in which Tolvane ends: it closes its windows, ends its siblings and gives the input back.
#pragma once

#include <string_view>

#include "shell/taskbar/siblings.h"

namespace tolvane {

class ExitSteps {
public:
    virtual ~ExitSteps() = default;

    virtual void StopStartedSwitcher() = 0;
    virtual void UnloadForms() = 0;
    virtual void KillProcessByName(std::string_view name) = 0;
    virtual void SwitchToDefaultDesktop() = 0;
    virtual void EndProcess() = 0;
};

void SwitchDesktopAndExit(ExitSteps& steps);

// With the real steps: does not return.
void SwitchDesktopAndExit(Switcher& switcher);

}  // namespace tolvane
