// The running processes of this machine, of all its sessions.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace shared {

// Executable names are compared without regard to case.
class clsProcessWTS {
public:
    // "domain\account", or a lone backslash when the account is unknown.
    static std::string GetUserName(PSID sid);

    // Entry 0 is always 0 and the processes follow. Empty when the list cannot be read.
    static std::vector<DWORD> GetProcessIds();

    // When anything matches, also shows the highest index of the result in a message box.
    static std::vector<DWORD> GetProcessIdsByName(std::string_view name);

    // The first match, or 0.
    static DWORD GetProcessIdByName(std::string_view name);
};

}  // namespace shared
