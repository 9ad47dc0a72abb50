#include "shell/taskbar/siblings.h"

#include "platform/application.h"
#include "platform/launch.h"
#include "shared/processes.h"

namespace tolvane {

std::string SiblingPath(std::string_view executable) {
    return platform::ProgramFolder() + "\\Tolvane\\" + std::string(executable);
}

void StartSarniqueIfMissing() {
    if (shared::clsProcessWTS::GetProcessIdByName(kSarnique) == 0) {
        platform::StartProgram(SiblingPath(kSarnique), SW_SHOWNOACTIVATE);
    }
}

bool KillProcessByName(std::string_view name) {
    const DWORD processId = shared::clsProcessWTS::GetProcessIdByName(name);
    return processId != 0 && platform::TerminateProcessById(processId);
}

void Switcher::RestartElevated() {
    StopStartedSwitcher();
    KillProcessByName(kSarnique);
    KillProcessByName(kKestrune);
    StartedProcessId = platform::StartElevated(SiblingPath(kKestrune)).value_or(0);
}

void Switcher::StopStartedSwitcher() {
    if (StartedProcessId != 0 && platform::TerminateProcessById(StartedProcessId)) {
        StartedProcessId = 0;
    }
}

}  // namespace tolvane
