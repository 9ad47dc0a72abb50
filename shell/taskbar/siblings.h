// The programs that are shipped beside Tolvane and that it starts or ends.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace tolvane {

inline constexpr std::string_view kSarnique = "Sarnique.exe";  // shows the wallpaper
inline constexpr std::string_view kKestrune = "Kestrune.exe";  // the desktop switcher
inline constexpr std::string_view kOmbrel = "Ombrel.exe";      // the run dialog
inline constexpr std::string_view kOrvandel = "Orvandel.exe";

std::string SiblingPath(std::string_view executable);

void StartSarniqueIfMissing();

// Ends the first process of that name. True when there was one and it could be opened.
bool KillProcessByName(std::string_view name);

// The Kestrune that the taskbar has started itself.
class Switcher {
public:
    // Ends Sarnique and Kestrune, then starts Kestrune elevated.
    void RestartElevated();

    void StopStartedSwitcher();

private:
    DWORD StartedProcessId = 0;
};

}  // namespace tolvane
