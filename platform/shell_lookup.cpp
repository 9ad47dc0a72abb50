#include "platform/shell_lookup.h"

#include <shellapi.h>
#include <shlobj.h>

#include <array>

#include "platform/text.h"

namespace platform {

std::string GetSpecialFolderPath(int csidl) {
    PIDLIST_ABSOLUTE found = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, csidl, &found))) {
        return {};
    }
    const Owner<void*, CoTaskMemFree> allocation(found);
    std::array<wchar_t, MAX_PATH> path{};
    return SHGetPathFromIDListW(found, path.data()) ? Narrow(path.data()) : std::string();
}

std::string GetSystemDirectoryPath() {
    std::array<wchar_t, MAX_PATH> path{};
    return GetSystemDirectoryW(path.data(), MAX_PATH) < MAX_PATH ? Narrow(path.data()) : std::string();
}

std::string GetShortcutTarget(std::string_view shortcut) {
    IShellLinkW* created = nullptr;
    if (!ToLower(shortcut).ends_with(".lnk") ||
        FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&created)))) {
        return {};
    }
    const ComPtr<IShellLinkW> link(created);
    IPersistFile* queried = nullptr;
    if (FAILED(link->QueryInterface(IID_PPV_ARGS(&queried)))) {
        return {};
    }
    const ComPtr<IPersistFile> file(queried);
    std::array<wchar_t, MAX_PATH> target{};
    if (FAILED(file->Load(Widen(shortcut).c_str(), STGM_READ)) ||
        link->GetPath(target.data(), MAX_PATH, nullptr, 0) != S_OK) {
        return {};
    }
    return ToLower(Narrow(target.data()));
}

Picture GetFileIcon(std::string_view path) {
    // The shell would answer with the same icon, but keep it in all its sizes for the life of the process.
    if (Picture own = ToLower(path).ends_with(".exe") ? ExtractFirstIcon(path) : Picture()) {
        return own;
    }
    SHFILEINFOW info{};
    // A failed call may leave a value in hIcon that is no icon.
    if (!SHGetFileInfoW(Widen(path).c_str(), 0, &info, sizeof info, SHGFI_ICON)) {
        return {};
    }
    return Picture(UniqueIcon(info.hIcon));
}

Picture ExtractFirstIcon(std::string_view path) {
    HICON icon = nullptr;
    const UINT extracted = ExtractIconExW(Widen(path).c_str(), 0, &icon, nullptr, 1);
    return extracted == 1 ? Picture(UniqueIcon(icon)) : Picture();
}

}  // namespace platform
