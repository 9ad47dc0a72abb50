// What the power and session buttons do, and in which order.
#pragma once

#include <windows.h>

#include <string_view>

namespace tolvane {

// The modes from 0 up are flags of ExitWindowsEx.
enum class ShutdownMode {
    Hibernate = -4,
    Disconnect = -2,
    Nothing = -1,
    SignOut = EWX_LOGOFF,
    Restart = EWX_REBOOT,
    PowerOff = EWX_POWEROFF,
};

enum class Privilege { Enabled, NotAssigned, CallFailed };

class PowerSystem {
public:
    virtual ~PowerSystem() = default;

    // Does not wait for a window that hangs.
    virtual void MonitorOff() = 0;

    virtual Privilege EnableShutdownPrivilege() = 0;
    virtual bool EndSession(UINT flags, DWORD reason) = 0;
    virtual void ShowShutdownDialog() = 0;
    virtual void TellShellToSignOut() = 0;

    // An empty server is this machine, and session 0 is the caller's own.
    virtual bool DisconnectSession(std::string_view server, DWORD session) = 0;

    // Switches hibernation on, waits for that, and tells whether it is allowed now.
    virtual bool PrepareHibernation() = 0;
    virtual void Hibernate() = 0;

    virtual void ShowMessage(std::string_view text) = 0;
};

// True when the system accepted a request to end the session.
bool DoShutdownAction(ShutdownMode mode, PowerSystem& system);

}  // namespace tolvane
