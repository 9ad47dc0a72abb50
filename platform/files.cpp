#include "platform/files.h"

#include <windows.h>

#include <shlwapi.h>

#include "platform/handles.h"
#include "platform/text.h"

namespace platform {
namespace {

using Search = Owner<HANDLE, FindClose>;

Search StartSearch(std::string_view pattern, WIN32_FIND_DATAW& entry) {
    return Search(NullIfInvalid(FindFirstFileW(Widen(pattern).c_str(), &entry)));
}

std::string FullPath(std::string_view path) {
    const std::wstring given = Widen(path);
    std::wstring full(GetFullPathNameW(given.c_str(), 0, nullptr, nullptr), L'\0');
    full.resize(GetFullPathNameW(given.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr));
    return Narrow(full);
}

bool MeansUnreachable(DWORD error) {
    switch (error) {
        case ERROR_NOT_READY:
        case ERROR_DEV_NOT_EXIST:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
        case ERROR_NETNAME_DELETED:
        case ERROR_NETWORK_UNREACHABLE:
        case ERROR_HOST_UNREACHABLE:
        case ERROR_NO_NETWORK:
        case ERROR_LOGON_FAILURE:
        case ERROR_SEM_TIMEOUT:
            return true;
        default:
            return false;
    }
}

// An absent drive letter gives the same error as a deleted folder.
bool RootIsMissing(const std::wstring& path) {
    const wchar_t* rest = PathSkipRootW(path.c_str());
    return rest && GetFileAttributesW(std::wstring(path.c_str(), rest).c_str()) == INVALID_FILE_ATTRIBUTES;
}

}  // namespace

FileTest TestFile(std::string_view path) {
    const std::wstring file = Widen(path);
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return MeansUnreachable(GetLastError()) || RootIsMissing(file) ? FileTest::Away : FileTest::Fails;
    }
    constexpr DWORD kNotPlain = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    return (attributes & kNotPlain) ? FileTest::Fails : FileTest::Passes;
}

bool IsPlainFile(std::string_view path) {
    return TestFile(path) == FileTest::Passes;
}

FolderContents ListFolder(std::string_view folder) {
    FolderContents contents;
    const std::string full = FullPath(folder);
    // An empty path would list the root of the current drive.
    if (full.empty()) {
        return contents;
    }
    const std::string prefix = full + (full.ends_with('\\') ? "" : "\\");
    WIN32_FIND_DATAW entry{};
    const Search search = StartSearch(prefix + '*', entry);
    for (bool found = search != nullptr; found; found = FindNextFileW(search.get(), &entry)) {
        const std::string name = Narrow(entry.cFileName);
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            contents.files.push_back(prefix + name);
        } else if (name != "." && name != "..") {
            contents.folders.push_back(prefix + name);
        }
    }
    return contents;
}

std::string NameOnDisk(std::string_view path) {
    WIN32_FIND_DATAW entry{};
    return StartSearch(path, entry) ? Narrow(entry.cFileName) : std::string(FileName(path));
}

std::string_view FileName(std::string_view path) {
    return path.substr(FolderPrefix(path).size());
}

std::string_view FolderPrefix(std::string_view path) {
    const size_t last = path.rfind('\\');
    return path.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

}  // namespace platform
