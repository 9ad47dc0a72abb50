// What the programs are measured against: a bare window with two 1 ms timers, one of which reads the pad.
// Given a folder, it instead reads the targets and icons of the shortcuts in it, and exits with the
// milliseconds that this took.
#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>
#include <powrprof.h>
#include <shellapi.h>
#include <shlobj.h>
#include <wtsapi32.h>
#include <xinput.h>

#include <array>
#include <chrono>
#include <string>

#include "platform/handles.h"

namespace {

DWORD(WINAPI* getState)(DWORD, XINPUT_STATE*) = nullptr;

void CALLBACK ReadPad(HWND /*window*/, UINT /*message*/, UINT_PTR /*id*/, DWORD /*time*/) {
    XINPUT_STATE state{};
    getState(0, &state);
}

void CALLBACK DoNothing(HWND /*window*/, UINT /*message*/, UINT_PTR /*id*/, DWORD /*time*/) {}

// Never run. It makes the loader bind the system libraries that the programs link.
void UseLibraries() {
    InitCommonControlsEx(nullptr);
    ChooseColorW(nullptr);
    GradientFill(nullptr, nullptr, 0, nullptr, 0, 0);
    GetFileVersionInfoSizeW(nullptr, nullptr);
    IsPwrHibernateAllowed();
    WTSFreeMemory(nullptr);
}

void ReadShortcut(const std::wstring& path) {
    IShellLinkW* link = nullptr;
    IPersistFile* file = nullptr;
    CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&link));
    link->QueryInterface(IID_PPV_ARGS(&file));
    file->Load(path.c_str(), STGM_READ);
    std::array<wchar_t, MAX_PATH> target{};
    link->GetPath(target.data(), MAX_PATH, nullptr, 0);
    file->Release();
    link->Release();
    HICON icon = nullptr;
    ExtractIconExW(target.data(), 0, &icon, nullptr, 1);
    DestroyIcon(icon);
}

int ReadShortcuts(const std::wstring& folder) {
    CoInitialize(nullptr);
    const auto start = std::chrono::steady_clock::now();
    WIN32_FIND_DATAW entry{};
    const platform::Owner<HANDLE, FindClose> search(FindFirstFileW((folder + L"\\*.lnk").c_str(), &entry));
    do {
        ReadShortcut(folder + L'\\' + entry.cFileName);
    } while (FindNextFileW(search.get(), &entry));
    return static_cast<int>((std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(1));
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR arguments, int /*show*/) {
    if (previous) {
        UseLibraries();
    }
    if (const std::string folder = arguments; !folder.empty()) {
        return ReadShortcuts({folder.begin(), folder.end()});
    }

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = L"Floor";
    RegisterClassW(&windowClass);
    CreateWindowExW(WS_EX_TOOLWINDOW, L"Floor", L"", WS_POPUP | WS_VISIBLE, 0,
                    GetSystemMetrics(SM_CYSCREEN) - 32, GetSystemMetrics(SM_CXSCREEN), 32, nullptr, nullptr,
                    instance, nullptr);

    getState = platform::FindExport<DWORD WINAPI(DWORD, XINPUT_STATE*)>(LoadLibraryW(L"xinput1_4.dll"),
                                                                        "XInputGetState");
    SetTimer(nullptr, 0, 1, ReadPad);
    SetTimer(nullptr, 0, 1, DoNothing);
    for (MSG message{}; GetMessageW(&message, nullptr, 0, 0) > 0;) {
        DispatchMessageW(&message);
    }
    return 0;
}
