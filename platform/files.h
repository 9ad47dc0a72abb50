// Questions to the file system, and the pieces of a path.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class FileTest {
    Passes,  // an existing file that is neither hidden nor a system file
    Fails,   // anything else, a path with wildcards included
    Away,    // its drive or share is not there just now
};

FileTest TestFile(std::string_view path);
bool IsPlainFile(std::string_view path);

// Full paths, in the order of the file system.
struct FolderContents {
    std::vector<std::string> folders;
    std::vector<std::string> files;
};

// A folder that cannot be read has no contents.
FolderContents ListFolder(std::string_view folder);

// The last element of the path, in the letter case that the file system keeps.
std::string NameOnDisk(std::string_view path);

// What follows the last backslash.
std::string_view FileName(std::string_view path);

// Everything up to and including the last backslash.
std::string_view FolderPrefix(std::string_view path);

}  // namespace platform
