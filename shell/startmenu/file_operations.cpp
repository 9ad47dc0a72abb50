#include "shell/startmenu/file_operations.h"

#include <shlwapi.h>

#include "platform/handles.h"
#include "platform/text.h"

namespace tolvane {
namespace {

using platform::Widen;

// The shell reads a wildcard as many files, and a NUL character as the start of another name.
bool NamesOneFile(std::string_view path) {
    using namespace std::string_view_literals;
    return !path.empty() && path.find_first_of("*?\0"sv) == std::string_view::npos;
}

// The shell takes lists of names, which end with a second NUL character.
SHFILEOPSTRUCTW SetFileOperation(UINT operation, FILEOP_FLAGS flags, std::wstring& source,
                                 std::wstring& target) {
    SHFILEOPSTRUCTW record{};
    record.wFunc = operation;
    record.pFrom = source.append(1, L'\0').c_str();
    record.pTo = operation == FO_DELETE ? nullptr : target.append(1, L'\0').c_str();
    record.fFlags = flags;
    return record;
}

}  // namespace

FileFunctions FileFunctions::OfSystem() {
    using platform::FindExport;
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    return {FindExport<decltype(CopyFileExW)>(kernel, "CopyFileExW"),
            FindExport<decltype(DeleteFileW)>(kernel, "DeleteFileW"),
            FindExport<decltype(MoveFileExW)>(kernel, "MoveFileExW"), SHFileOperationW};
}

bool clsFile::FileExists(std::string_view path) {
    return PathFileExistsW(Widen(path).c_str());
}

INT_PTR clsFile::CreateEmptyFile(std::string_view path) {
    if (FileExists(path)) {
        return 0;
    }
    HANDLE created = CreateFileW(Widen(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_ALWAYS, 0, nullptr);
    const platform::UniqueHandle file(platform::NullIfInvalid(created));
    return reinterpret_cast<INT_PTR>(created);
}

bool clsFile::CopyOneFile(std::string_view source, std::string_view target) const {
    if (!functions_.copy) {
        return ShellCopyFile(source, target) == 0;
    }
    return functions_.copy(Widen(source).c_str(), Widen(target).c_str(), nullptr, nullptr, nullptr,
                           COPY_FILE_RESTARTABLE);
}

bool clsFile::DeleteOneFile(std::string_view path) const {
    if (!FileExists(path)) {
        return false;
    }
    return functions_.remove ? functions_.remove(Widen(path).c_str()) : ShellDeleteFile(path) == 0;
}

bool clsFile::MoveOneFile(std::string_view source, std::string_view target) const {
    return Move(source, target, MOVEFILE_COPY_ALLOWED, &clsFile::ShellMoveFile);
}

bool clsFile::MoveReplaceFile(std::string_view source, std::string_view target) const {
    return Move(source, target, MOVEFILE_REPLACE_EXISTING, &clsFile::ShellRenameFile);
}

bool clsFile::Move(std::string_view source, std::string_view target, DWORD flags, FallBack fallBack) const {
    if (!FileExists(source)) {
        return false;
    }
    return functions_.move ? functions_.move(Widen(source).c_str(), Widen(target).c_str(), flags)
                           : (this->*fallBack)(source, target) == 0;
}

int clsFile::ShellCopyFile(std::string_view source, std::string_view target) const {
    return RunFileOperation(FO_COPY, source, target);
}

int clsFile::ShellDeleteFile(std::string_view path) const {
    return RunFileOperation(FO_DELETE, path, {});
}

int clsFile::ShellMoveFile(std::string_view source, std::string_view target) const {
    return RunFileOperation(FO_MOVE, source, target);
}

int clsFile::ShellRenameFile(std::string_view source, std::string_view target) const {
    return RunFileOperation(FO_RENAME, source, target);
}

int clsFile::RunFileOperation(UINT operation, std::string_view source, std::string_view target) const {
    if (!functions_.shell) {
        return ERROR_CALL_NOT_IMPLEMENTED;
    }
    if (!NamesOneFile(source) || (operation != FO_DELETE && !NamesOneFile(target))) {
        return ERROR_INVALID_NAME;
    }
    std::wstring from = Widen(source);
    std::wstring to = Widen(target);
    SHFILEOPSTRUCTW record = SetFileOperation(operation, FOF_SILENT, from, to);
    const int result = functions_.shell(&record);
    // The shell reports success when the user declined.
    return result == 0 && record.fAnyOperationsAborted ? ERROR_CANCELLED : result;
}

}  // namespace tolvane
