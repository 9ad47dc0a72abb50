// The name that a program gives itself in its version resource.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The first of description, product name, original file name and internal name that is not blank, cut to 259
// characters. Empty when the file has no readable version resource.
std::string GetVersionDisplayName(std::string_view path);

}  // namespace platform
