#include "shell/taskbar/switch_desktop_exit.h"

#include "forms/form.h"
#include "shell/taskbar/default_desktop.h"

namespace tolvane {
namespace {

class SystemExitSteps : public ExitSteps {
public:
    explicit SystemExitSteps(Switcher& switcher) : switcher_(switcher) {}

    void StopStartedSwitcher() override { switcher_.StopStartedSwitcher(); }
    void UnloadForms() override { forms::Form::UnloadAll(); }
    void KillProcessByName(std::string_view name) override { tolvane::KillProcessByName(name); }
    void SwitchToDefaultDesktop() override { tolvane::SwitchToDefaultDesktop(); }

    // Returning to the main loop instead would resume whatever waits beneath this handler: the list build, or
    // a command that starts its program once its input boxes have closed.
    void EndProcess() override { ExitProcess(0); }

private:
    Switcher& switcher_;
};

}  // namespace

void SwitchDesktopAndExit(ExitSteps& steps) {
    steps.StopStartedSwitcher();
    steps.UnloadForms();
    steps.KillProcessByName(kKestrune);
    steps.KillProcessByName(kSarnique);
    steps.SwitchToDefaultDesktop();
    steps.KillProcessByName(kOrvandel);
    steps.EndProcess();
}

void SwitchDesktopAndExit(Switcher& switcher) {
    SystemExitSteps steps(switcher);
    SwitchDesktopAndExit(steps);
}

}  // namespace tolvane
