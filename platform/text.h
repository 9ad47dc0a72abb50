// Text is std::string in UTF-8, which the manifest also makes the process's code page. It is widened at each
// call to Windows, whose limits on length then count characters and not bytes.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Removes leading and trailing spaces, and no other white space.
std::string_view Trim(std::string_view text);

bool Contains(std::string_view text, std::string_view piece);
std::string RemoveAll(std::string_view text, std::string_view piece);

}  // namespace platform
