// What the start menu's two lists show: which files are programs, and what they are called.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

struct Program {
    std::string name;
    std::string path;
};

// The files of the folder, then those of its subfolders, then those of theirs, and no deeper.
std::vector<std::string> CollectFiles(std::string_view folder);

// Nothing unless the file is a shortcut to an executable. The program's path is in lower case.
std::optional<Program> ProgramOfShortcut(std::string_view file);

// Named as its version resource names it, or else after its file.
Program PinnedProgram(const std::string& path);

}  // namespace tolvane
