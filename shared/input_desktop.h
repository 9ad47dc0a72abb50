// Which desktop receives the user's input.
#pragma once

#include <string>

namespace shared {

// Empty when that desktop cannot be opened or its name has more than 33 characters.
std::string InputDesktopName();

}  // namespace shared
