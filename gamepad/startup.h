// How Pexaro starts: once, elevated, and on the secure desktop only when it is asked to.
#pragma once

#include <string_view>

namespace pexaro {

enum class Startup { End, RestartElevated, Run };

Startup DecideStartup(std::string_view arguments, std::string_view inputDesktop);

// Returns when the program is to end.
void Main();

}  // namespace pexaro
