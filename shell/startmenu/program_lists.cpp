#include "shell/startmenu/program_lists.h"

#include <utility>

#include "platform/files.h"
#include "platform/shell_lookup.h"
#include "platform/text.h"
#include "platform/version_info.h"

namespace tolvane {

std::vector<std::string> CollectFiles(std::string_view folder) {
    constexpr int kLevels = 3;
    std::vector<std::string> files;
    std::vector<std::string> folders{std::string(folder)};
    for (int level = 0; level < kLevels; ++level) {
        for (const std::string& current : std::exchange(folders, {})) {
            const platform::FolderContents contents = platform::ListFolder(current);
            files.insert(files.end(), contents.files.begin(), contents.files.end());
            folders.insert(folders.end(), contents.folders.begin(), contents.folders.end());
        }
    }
    return files;
}

std::optional<Program> ProgramOfShortcut(std::string_view file) {
    std::string target = platform::GetShortcutTarget(file);
    if (!platform::Contains(target, ".exe")) {
        return std::nullopt;
    }
    return Program{platform::RemoveAll(platform::FileName(file), ".lnk"), std::move(target)};
}

Program PinnedProgram(const std::string& path) {
    const std::string name = platform::GetVersionDisplayName(path);
    return {name.empty() ? platform::NameOnDisk(path) : name, path};
}

}  // namespace tolvane
