#include "shell/startmenu/power.h"

#include <reason.h>

namespace tolvane {
namespace {

bool NeedsPrivilege(ShutdownMode mode) {
    return mode == ShutdownMode::Restart || mode == ShutdownMode::PowerOff || mode == ShutdownMode::Hibernate;
}

bool EndSessionInsistently(ShutdownMode mode, PowerSystem& system) {
    constexpr DWORD kFirstReason = 0xFFFF;
    constexpr DWORD kHungReason = SHTDN_REASON_FLAG_PLANNED | SHTDN_REASON_MINOR_HUNG;
    const auto flags = static_cast<UINT>(mode);
    return system.EndSession(flags, kFirstReason) || system.EndSession(flags | EWX_FORCEIFHUNG, kHungReason) ||
           system.EndSession(flags | EWX_FORCE, kHungReason);
}

}  // namespace

bool DoShutdownAction(ShutdownMode mode, PowerSystem& system) {
    const Privilege privilege = system.EnableShutdownPrivilege();
    if (privilege == Privilege::CallFailed || (privilege == Privilege::NotAssigned && NeedsPrivilege(mode))) {
        system.ShowMessage("Could not get the privileges to shutdown.");
        return false;
    }

    bool accepted = false;
    switch (mode) {
        case ShutdownMode::PowerOff:
        case ShutdownMode::Restart:
            accepted = EndSessionInsistently(mode, system);
            system.ShowShutdownDialog();
            break;
        case ShutdownMode::SignOut:
            accepted = EndSessionInsistently(mode, system);
            system.TellShellToSignOut();
            break;
        case ShutdownMode::Disconnect:
            system.DisconnectSession({}, 0);
            break;
        case ShutdownMode::Hibernate:
            if (system.PrepareHibernation()) {
                system.Hibernate();
            } else {
                system.ShowMessage("Hibernate is not configured.");
            }
            break;
        case ShutdownMode::Nothing:
            break;
    }
    return accepted;
}

}  // namespace tolvane
