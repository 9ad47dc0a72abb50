#include "shared/processes.h"

#include <winternl.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/application.h"
#include "platform/text.h"

namespace shared {
namespace {

struct Process {
    DWORD id;
    std::wstring name;
};

// From the call beneath both the terminal services' list and a Toolhelp snapshot. The programs read the list
// all day: under Wine those two take three times as long, and the first loses memory at each reading.
std::vector<Process> ListProcesses() {
    constexpr auto kBufferTooSmall = static_cast<NTSTATUS>(0xC0000004);
    constexpr ULONG kRoomToGrow = 16 * 1024;
    // Remembered, because a call that finds too little room costs as much as one that succeeds.
    static ULONG needed = 0;
    std::vector<std::byte> buffer;
    NTSTATUS status = kBufferTooSmall;
    while (status == kBufferTooSmall) {
        buffer.resize(std::max<size_t>(needed, buffer.size()) + kRoomToGrow);
        status = NtQuerySystemInformation(SystemProcessInformation, buffer.data(),
                                          static_cast<ULONG>(buffer.size()), &needed);
    }

    std::vector<Process> processes;
    for (const std::byte* next = status < 0 ? nullptr : buffer.data(); next;) {
        // Copied, since the records need not be aligned.
        SYSTEM_PROCESS_INFORMATION record{};
        std::memcpy(&record, next, sizeof record);
        const DWORD id = HandleToULong(record.UniqueProcessId);
        const std::wstring_view name(record.ImageName.Buffer, record.ImageName.Length / sizeof(wchar_t));
        processes.push_back({id, std::wstring(id == 0 ? L"System Idle Process" : name)});
        next = record.NextEntryOffset == 0 ? nullptr : next + record.NextEntryOffset;
    }
    return processes;
}

std::vector<DWORD> IdsOfProcessesNamed(std::string_view name) {
    const std::wstring wanted = platform::Widen(name);
    std::vector<DWORD> ids;
    for (const Process& process : ListProcesses()) {
        if (CompareStringOrdinal(process.name.c_str(), -1, wanted.c_str(), -1, TRUE) == CSTR_EQUAL) {
            ids.push_back(process.id);
        }
    }
    return ids;
}

}  // namespace

std::string clsProcessWTS::GetUserName(PSID sid) {
    constexpr DWORD kRoom = 255;
    std::array<wchar_t, kRoom> name{};
    std::array<wchar_t, kRoom> domain{};
    DWORD nameRoom = kRoom;
    DWORD domainRoom = kRoom;
    SID_NAME_USE use{};
    if (!sid || !LookupAccountSidW(nullptr, sid, name.data(), &nameRoom, domain.data(), &domainRoom, &use)) {
        return "\\";
    }
    return platform::Narrow(domain.data()) + '\\' + platform::Narrow(name.data());
}

std::vector<DWORD> clsProcessWTS::GetProcessIds() {
    const std::vector<Process> processes = ListProcesses();
    std::vector<DWORD> ids(processes.empty() ? 0 : 1);
    for (const Process& process : processes) {
        ids.push_back(process.id);
    }
    return ids;
}

std::vector<DWORD> clsProcessWTS::GetProcessIdsByName(std::string_view name) {
    std::vector<DWORD> ids = IdsOfProcessesNamed(name);
    if (!ids.empty()) {
        platform::ShowMessage(std::to_string(ids.size() - 1));
    }
    return ids;
}

DWORD clsProcessWTS::GetProcessIdByName(std::string_view name) {
    const std::vector<DWORD> ids = IdsOfProcessesNamed(name);
    return ids.empty() ? 0 : ids.front();
}

}  // namespace shared
