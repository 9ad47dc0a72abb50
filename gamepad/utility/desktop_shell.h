// Pexaro's way to the Windows shell. The thread needs a platform::ShellThread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/launch.h"
#include "platform/shell_lookup.h"

namespace pexaro {

inline constexpr auto& RunShellExecute = platform::ShellExecuteVerb;

class clsDesktopShell {
public:
    static constexpr auto& GetSpecialFolderPath = platform::GetSpecialFolderPath;
    static constexpr auto& GetShortcutTarget = platform::GetShortcutTarget;
    static constexpr auto& GetFileIcon = platform::GetFileIcon;

    // "(error)" for a folder that the system does not know.
    static std::string GetShellFolderPath(int csidl);

    // The full paths of the subfolders, then of the files but for .ini files. With none, one empty text.
    static std::vector<std::string> ListFolderItems(std::string_view folder);
};

}  // namespace pexaro
