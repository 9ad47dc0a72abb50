#include "shell/startmenu/open_file_dialog.h"

#include <commdlg.h>

#include <array>

#include "platform/application.h"
#include "platform/text.h"

namespace tolvane {

std::string ShowOpenFileDialog(DWORD& flags, const OpenFileRequest& request) {
    std::array<wchar_t, MAX_PATH> file{};
    std::array<wchar_t, MAX_PATH> fileTitle{};
    platform::Widen(request.initialName).copy(file.data(), file.size() - 1);
    const std::wstring filter = platform::Widen(request.filter);
    const std::wstring extension = platform::Widen(request.defaultExtension);
    const std::wstring title = platform::Widen(request.title);
    const std::wstring directory = platform::Widen(request.initialDirectory);

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = request.owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = request.filterIndex;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrFileTitle = fileTitle.data();
    dialog.nMaxFileTitle = MAX_PATH;
    dialog.lpstrInitialDir = directory.empty() ? nullptr : directory.c_str();
    dialog.lpstrTitle = title.c_str();
    dialog.Flags = flags;
    dialog.lpstrDefExt = extension.c_str();

    // The dialog leaves the process in the folder that was browsed to. The taskbar starts system programs by
    // their bare names, and those are looked for in the current directory first.
    const std::wstring currentDirectory = platform::Widen(platform::CurrentDirectory());
    const bool chosen = GetOpenFileNameW(&dialog);
    SetCurrentDirectoryW(currentDirectory.c_str());
    if (!chosen) {
        return {};
    }
    flags = dialog.Flags;
    return platform::Narrow(file.data());
}

}  // namespace tolvane
