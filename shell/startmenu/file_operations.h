// Tests, creates, copies, deletes and moves single files, through the shell where a system function is missing.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <string_view>

namespace tolvane {

// Bound at run time. A function that the system lacks is null.
struct FileFunctions {
    decltype(&CopyFileExW) copy = nullptr;
    decltype(&DeleteFileW) remove = nullptr;
    decltype(&MoveFileExW) move = nullptr;
    decltype(&SHFileOperationW) shell = nullptr;

    static FileFunctions OfSystem();
};

class clsFile {
public:
    explicit clsFile(const FileFunctions& functions = FileFunctions::OfSystem()) : functions_(functions) {}

    static bool FileExists(std::string_view path);

    // The value that the handle had before it was closed: 0 when the path exists, -1 when it cannot be created.
    static INT_PTR CreateEmptyFile(std::string_view path);

    // True for success, also after a fall-back to the shell.
    bool CopyOneFile(std::string_view source, std::string_view target) const;
    bool DeleteOneFile(std::string_view path) const;
    bool MoveOneFile(std::string_view source, std::string_view target) const;
    bool MoveReplaceFile(std::string_view source, std::string_view target) const;

    // In the shell's sense: 0 for success, otherwise an error. The shell may ask the user to confirm.
    int ShellCopyFile(std::string_view source, std::string_view target) const;
    int ShellDeleteFile(std::string_view path) const;
    int ShellMoveFile(std::string_view source, std::string_view target) const;
    int ShellRenameFile(std::string_view source, std::string_view target) const;

private:
    using FallBack = int (clsFile::*)(std::string_view, std::string_view) const;

    bool Move(std::string_view source, std::string_view target, DWORD flags, FallBack fallBack) const;
    int RunFileOperation(UINT operation, std::string_view source, std::string_view target) const;

    FileFunctions functions_;
};

}  // namespace tolvane
