#include "platform/shell_lookup.h"

#include <msi.h>
#include <shellapi.h>
#include <shlobj.h>

#include <array>

#include "platform/text.h"

namespace platform {
namespace {

bool IsAdvertised(IShellLinkW& link) {
    IShellLinkDataList* queried = nullptr;
    if (FAILED(link.QueryInterface(IID_PPV_ARGS(&queried)))) {
        return false;
    }
    const ComPtr<IShellLinkDataList> data(queried);
    DWORD flags = 0;
    return SUCCEEDED(data->GetFlags(&flags)) && (flags & SLDF_HAS_DARWINID);
}

// Empty when it is not installed. Neither call starts an installation, as resolving the shortcut would.
std::string InstalledTarget(const std::wstring& shortcut) {
    static const UniqueLibrary installer = LoadSystemLibrary(L"msi.dll");
    auto* const getTarget =
        FindExport<decltype(MsiGetShortcutTargetW)>(installer.get(), "MsiGetShortcutTargetW");
    auto* const getPath = FindExport<decltype(MsiGetComponentPathW)>(installer.get(), "MsiGetComponentPathW");
    constexpr size_t kIdRoom = 39;
    std::array<wchar_t, kIdRoom> product{}, feature{}, component{};
    std::array<wchar_t, MAX_PATH> path{};
    DWORD room = MAX_PATH;
    if (!getTarget || !getPath ||
        getTarget(shortcut.c_str(), product.data(), feature.data(), component.data()) != ERROR_SUCCESS ||
        getPath(product.data(), component.data(), path.data(), &room) != INSTALLSTATE_LOCAL) {
        return {};
    }
    return Narrow(path.data());
}

}  // namespace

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
    const std::wstring name = Widen(shortcut);
    if (FAILED(file->Load(name.c_str(), STGM_READ))) {
        return {};
    }
    // The path in an installer's advertised shortcut is only that of its icon.
    if (const std::string installed = IsAdvertised(*link) ? InstalledTarget(name) : ""; !installed.empty()) {
        return ToLower(installed);
    }
    std::array<wchar_t, MAX_PATH> target{};
    return link->GetPath(target.data(), MAX_PATH, nullptr, 0) == S_OK ? ToLower(Narrow(target.data())) : "";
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
