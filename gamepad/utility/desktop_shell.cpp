#include "gamepad/utility/desktop_shell.h"

#include <shlobj.h>

#include <array>
#include <utility>

#include "platform/files.h"
#include "platform/text.h"

namespace pexaro {

std::string clsDesktopShell::GetShellFolderPath(int csidl) {
    std::array<wchar_t, MAX_PATH> path{};
    return SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path.data()) == S_OK
               ? platform::Narrow(path.data())
               : "(error)";
}

std::vector<std::string> clsDesktopShell::ListFolderItems(std::string_view folder) {
    auto [items, files] = platform::ListFolder(folder);
    for (std::string& file : files) {
        if (!platform::ToLower(file).ends_with(".ini")) {
            items.push_back(std::move(file));
        }
    }
    if (items.empty()) {
        items.emplace_back();
    }
    return std::move(items);
}

}  // namespace pexaro
