// The system's open-file dialog.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace tolvane {

struct OpenFileRequest {
    std::string_view filter{};  // descriptions and patterns, each ended by a NUL character
    DWORD filterIndex = 1;
    std::string_view defaultExtension{};
    std::string_view initialName{};
    std::string_view title{};
    HWND owner = nullptr;
    std::string_view initialDirectory{};
};

// The chosen path, or "" after a cancel or a failure. On success `flags` receives the dialog's flags.
std::string ShowOpenFileDialog(DWORD& flags, const OpenFileRequest& request);

}  // namespace tolvane
