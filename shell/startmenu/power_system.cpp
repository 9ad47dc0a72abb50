#include "shell/startmenu/power_system.h"

#include <powrprof.h>
#include <wtsapi32.h>

#include "platform/application.h"
#include "platform/handles.h"
#include "platform/launch.h"
#include "platform/text.h"
#include "platform/window_info.h"

namespace tolvane {

WindowsPowerSystem& WindowsPowerSystem::Get() {
    static WindowsPowerSystem instance;
    return instance;
}

void WindowsPowerSystem::MonitorOff() {
    constexpr LPARAM kPowerOff = 2;
    constexpr UINT kMillisecondsPerWindow = 50;
    // Not posted: a hung window would turn the monitor off again whenever it recovers.
    SendMessageTimeoutW(HWND_BROADCAST, WM_SYSCOMMAND, SC_MONITORPOWER, kPowerOff, SMTO_ABORTIFHUNG,
                        kMillisecondsPerWindow, nullptr);
}

Privilege WindowsPowerSystem::EnableShutdownPrivilege() {
    HANDLE opened = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &opened)) {
        return Privilege::CallFailed;
    }
    const platform::UniqueHandle token(opened);
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    if (!LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid) ||
        !AdjustTokenPrivileges(token.get(), FALSE, &privileges, 0, nullptr, nullptr)) {
        return Privilege::CallFailed;
    }
    // The call succeeds also when the user does not hold the privilege.
    return GetLastError() == ERROR_NOT_ALL_ASSIGNED ? Privilege::NotAssigned : Privilege::Enabled;
}

bool WindowsPowerSystem::EndSession(UINT flags, DWORD reason) {
    return ExitWindowsEx(flags, reason);
}

void WindowsPowerSystem::ShowShutdownDialog() {
    // The shell exports this dialog by number only.
    constexpr WORD kExport = 60;
    if (auto* const show = platform::FindExport<void WINAPI(HWND)>(GetModuleHandleW(L"shell32.dll"),
                                                                   MAKEINTRESOURCEA(kExport))) {
        show(nullptr);
    }
}

void WindowsPowerSystem::TellShellToSignOut() {
    constexpr WPARAM kSignOutCommand = 402;
    if (HWND taskbar = platform::FindTopLevelWindow("Shell_TrayWnd")) {
        SendNotifyMessageW(taskbar, WM_COMMAND, kSignOutCommand, 0);
    }
}

bool WindowsPowerSystem::DisconnectSession(std::string_view server, DWORD session) {
    platform::Owner<HANDLE, WTSCloseServer> remote;
    if (!server.empty()) {
        remote.reset(WTSOpenServerW(platform::Widen(server).data()));
        // A null handle would mean this machine.
        if (!remote) {
            return false;
        }
    }
    return WTSDisconnectSession(remote.get(), session == 0 ? WTS_CURRENT_SESSION : session, FALSE);
}

bool WindowsPowerSystem::PrepareHibernation() {
    constexpr DWORD kWaitMilliseconds = 1200;
    platform::StartCommand("POWERCFG /Hibernate on", SW_HIDE);
    Sleep(kWaitMilliseconds);
    return IsPwrHibernateAllowed();
}

void WindowsPowerSystem::Hibernate() {
    SetSystemPowerState(FALSE, FALSE);
}

void WindowsPowerSystem::ShowMessage(std::string_view text) {
    platform::ShowMessage(text);
}

}  // namespace tolvane
