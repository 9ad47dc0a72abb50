// Finds a process by the file name of its first module, where the platform can tell that.
#pragma once

#include <windows.h>

#include <string_view>

namespace tolvane {

// One of the VER_PLATFORM_ values.
DWORD GetPlatformId();

// The first process of that name, whatever its letter case, or 0. The platform decides how it is looked for.
DWORD FindProcessIdByExeName(std::string_view name, DWORD platformId = GetPlatformId());

}  // namespace tolvane
