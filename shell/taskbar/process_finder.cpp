#include "shell/taskbar/process_finder.h"

#include <psapi.h>

#include <array>
#include <vector>

#include "platform/files.h"
#include "platform/handles.h"
#include "platform/text.h"
#include "shared/processes.h"

namespace tolvane {
namespace {

// A full buffer is the only sign that there may be more.
std::vector<DWORD> AllProcessIds() {
    for (DWORD room = 8;; room *= 4) {
        std::vector<DWORD> ids(room);
        DWORD bytes = 0;
        if (!EnumProcesses(ids.data(), room * DWORD{sizeof(DWORD)}, &bytes)) {
            return {};
        }
        ids.resize(bytes / sizeof(DWORD));
        if (ids.size() < room) {
            return ids;
        }
    }
}

DWORD FindByFirstModule(std::string_view name) {
    for (const DWORD id : AllProcessIds()) {
        const platform::UniqueHandle process(
            OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id));
        std::array<HMODULE, 1> modules{};
        DWORD needed = 0;
        std::array<wchar_t, MAX_PATH> path{};
        if (process && EnumProcessModules(process.get(), modules.data(), sizeof modules, &needed) &&
            GetModuleFileNameExW(process.get(), modules[0], path.data(), MAX_PATH) &&
            platform::EqualsIgnoringCase(platform::FileName(platform::Narrow(path.data())), name)) {
            return id;
        }
    }
    return 0;
}

}  // namespace

DWORD GetPlatformId() {
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;
    // Looked up by name because it is deprecated, and nothing else tells the platform.
    auto* const query =
        platform::FindExport<BOOL WINAPI(OSVERSIONINFOW*)>(GetModuleHandleW(L"kernel32.dll"), "GetVersionExW");
    return query && query(&version) ? version.dwPlatformId : 0;
}

DWORD FindProcessIdByExeName(std::string_view name, DWORD platformId) {
    return platformId == VER_PLATFORM_WIN32_WINDOWS ? shared::clsProcessWTS::GetProcessIdByName(name)
                                                    : FindByFirstModule(name);
}

}  // namespace tolvane
