// The real power and session calls.
#pragma once

#include "shell/startmenu/power.h"

namespace tolvane {

class WindowsPowerSystem : public PowerSystem {
public:
    static WindowsPowerSystem& Get();

    void MonitorOff() override;
    Privilege EnableShutdownPrivilege() override;
    bool EndSession(UINT flags, DWORD reason) override;
    void ShowShutdownDialog() override;
    void TellShellToSignOut() override;
    bool DisconnectSession(std::string_view server, DWORD session) override;
    bool PrepareHibernation() override;
    void Hibernate() override;
    void ShowMessage(std::string_view text) override;
};

}  // namespace tolvane
