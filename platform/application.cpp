#include "platform/application.h"

#include <windows.h>

#include "platform/handles.h"
#include "platform/text.h"
#include "platform/version_info.h"

namespace platform {
namespace {

constexpr DWORD kLongestPath = 32768;

}  // namespace

std::string ProgramPath() {
    static const std::string path = [] {
        std::wstring buffer(kLongestPath, L'\0');
        buffer.resize(GetModuleFileNameW(nullptr, buffer.data(), kLongestPath));
        return Narrow(buffer);
    }();
    return path;
}

std::string ProgramFolder() {
    const std::string path = ProgramPath();
    return path.substr(0, path.rfind('\\'));
}

std::string CurrentDirectory() {
    std::wstring buffer(kLongestPath, L'\0');
    buffer.resize(GetCurrentDirectoryW(kLongestPath, buffer.data()));
    return Narrow(buffer);
}

std::string CommandArguments() {
    const std::string line = Narrow(GetCommandLineW());
    bool quoted = false;
    for (size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '"') {
            quoted = !quoted;
        } else if (!quoted && (line[at] == ' ' || line[at] == '\t')) {
            return std::string(Trim(std::string_view(line).substr(at + 1)));
        }
    }
    return {};
}

bool PreviousInstanceRuns(std::string_view name) {
    static UniqueHandle claim;
    const std::wstring mutexName = L"Local\\Tolvane Desktop " + Widen(name);
    HANDLE mutex = CreateMutexW(nullptr, FALSE, mutexName.c_str());
    // Access is denied when the previous instance runs elevated.
    const bool taken = GetLastError() == (mutex ? ERROR_ALREADY_EXISTS : ERROR_ACCESS_DENIED);
    claim.reset(mutex);
    return taken;
}

void ShowMessage(std::string_view text) {
    MessageBoxW(GetActiveWindow(), Widen(text).c_str(), Widen(GetVersionDisplayName(ProgramPath())).c_str(),
                MB_OK | MB_SETFOREGROUND);
}

ShellThread::ShellThread()
    : comStarted_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {
    SetThreadErrorMode(SEM_FAILCRITICALERRORS, nullptr);
}

ShellThread::~ShellThread() {
    if (comStarted_) {
        CoUninitialize();
    }
}

}  // namespace platform
