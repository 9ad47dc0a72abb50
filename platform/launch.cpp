#include "platform/launch.h"

#include <shellapi.h>

#include <string>

#include "platform/handles.h"
#include "platform/text.h"

namespace platform {
namespace {

const wchar_t* NullIfEmpty(const std::wstring& text) {
    return text.empty() ? nullptr : text.c_str();
}

std::optional<DWORD> StartProcess(const std::wstring& file, std::wstring commandLine, int show) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(show);
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(NullIfEmpty(file), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started)) {
        return std::nullopt;
    }
    const UniqueHandle process(started.hProcess);
    const UniqueHandle thread(started.hThread);
    return started.dwProcessId;
}

}  // namespace

INT_PTR ShellExecuteVerb(std::string_view verb, std::string_view file, std::string_view parameters,
                         std::string_view directory, int show) {
    return reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, NullIfEmpty(Widen(verb)), Widen(file).c_str(),
                                                   NullIfEmpty(Widen(parameters)),
                                                   NullIfEmpty(Widen(directory)), show));
}

INT_PTR OpenWithDefaultVerb(std::string_view path) {
    return Trim(path).empty() ? 0 : ShellExecuteVerb("Open", path, {}, {}, SW_SHOWDEFAULT);
}

std::optional<DWORD> StartProgram(std::string_view path, int show) {
    const std::wstring file = Widen(path);
    return StartProcess(file, L'"' + file + L'"', show);
}

std::optional<DWORD> StartCommand(std::string_view commandLine, int show) {
    return StartProcess({}, Widen(commandLine), show);
}

std::optional<DWORD> StartElevated(std::string_view path) {
    const std::wstring file = Widen(path);
    SHELLEXECUTEINFOW request{};
    request.cbSize = sizeof request;
    request.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    request.lpVerb = L"runas";
    request.lpFile = file.c_str();
    request.nShow = SW_SHOWNORMAL;
    if (!ShellExecuteExW(&request) || !request.hProcess) {
        return std::nullopt;
    }
    const UniqueHandle process(request.hProcess);
    return GetProcessId(process.get());
}

bool TerminateProcessById(DWORD processId) {
    const UniqueHandle process(OpenProcess(PROCESS_TERMINATE, FALSE, processId));
    if (process) {
        TerminateProcess(process.get(), 0);
    }
    return process != nullptr;
}

}  // namespace platform
