// What the Windows shell knows about folders, shortcuts and icons. The thread needs a ShellThread.
#pragma once

#include <string>
#include <string_view>

#include "platform/picture.h"

namespace platform {

// Empty when the folder is unknown or has no path.
std::string GetSpecialFolderPath(int csidl);

// Empty when the system does not tell it.
std::string GetSystemDirectoryPath();

// In lower case; empty when the file is not a shortcut to a file.
std::string GetShortcutTarget(std::string_view shortcut);

// The large icon that the shell shows for the file; no picture when the file is missing.
Picture GetFileIcon(std::string_view path);

// The first icon stored in the file itself; no picture when it holds none.
Picture ExtractFirstIcon(std::string_view path);

}  // namespace platform
