#include "tests/support/process.h"

#include <stdexcept>

#include "platform/files.h"
#include "platform/text.h"
#include "tests/support/desktop.h"

namespace support {

Process::Process(std::string_view path, std::string_view arguments) : job_(CreateJobObjectW(nullptr, nullptr)) {
    std::wstring commandLine = L'"' + platform::Widen(path) + L"\" " + platform::Widen(arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                        platform::Widen(platform::FolderPrefix(path)).c_str(), &startup, &started)) {
        throw std::runtime_error("cannot start " + std::string(path));
    }
    process_.reset(started.hProcess);
    const platform::UniqueHandle thread(started.hThread);
    AssignProcessToJobObject(job_.get(), process_.get());
    ResumeThread(thread.get());
}

Process::~Process() {
    WaitFor([this] {
        TerminateJobObject(job_.get(), 1);
        JOBOBJECT_BASIC_ACCOUNTING_INFORMATION account{};
        QueryInformationJobObject(job_.get(), JobObjectBasicAccountingInformation, &account, sizeof account,
                                  nullptr);
        return account.ActiveProcesses == 0 && !Running();
    });
}

bool Process::Running() const {
    return WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT;
}

std::optional<DWORD> Process::WaitForExit() const {
    DWORD code = 0;
    if (!WaitFor([this] { return !Running(); }) || !GetExitCodeProcess(process_.get(), &code)) {
        return std::nullopt;
    }
    return code;
}

}  // namespace support
