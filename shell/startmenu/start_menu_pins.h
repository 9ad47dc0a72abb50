// The programs pinned to the start menu: 100 numbered settings, with gaps and duplicates allowed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

// The pins whose files exist, as stored and in the order of their keys.
std::vector<std::string> StartMenuPins();

// Takes the first key that is empty or whose file is gone, or else the first whose drive is away, since such a
// pin is not listed and so cannot be unpinned. Does nothing when there is neither.
void PinToStartMenu(std::string_view path);

// Deletes every key that holds the path, whatever its letter case and the spaces around it.
void UnpinFromStartMenu(std::string_view path);

}  // namespace tolvane
