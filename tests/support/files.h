// Files for a test to work on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/immovable.h"

namespace support {

// Files that the build made.
std::string BuiltProgram(std::string_view name);
std::string BuiltHelper(std::string_view name);

std::string ReadAll(std::string_view path);

// The lines of the stand-in's log that are about a program of that file name.
std::vector<std::string> StartsOf(std::string_view name);

// Removed with all its contents at the end. The functions create subfolders as needed, and return the full
// path.
class TempFolder : platform::Immovable {
public:
    // Its name has a space, a comma and letters of no legacy code page.
    TempFolder();
    explicit TempFolder(std::string path);
    ~TempFolder();

    const std::string& Path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + '\\' + std::string(name); }

    std::string Write(std::string_view name, std::string_view contents = {}) const;
    std::string Copy(std::string_view name, std::string_view source) const;
    std::string StandIn(std::string_view name) const;
    std::string Shortcut(std::string_view name, std::string_view target) const;

private:
    std::string path_;
};

}  // namespace support
