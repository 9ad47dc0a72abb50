// What the programs are measured against: a bare window with two 1 ms timers, one of which reads the pad.
// Given "read FOLDER", it instead reads the targets and icons of the shortcuts in that folder, and exits with
// the milliseconds that this took. With "list FOLDER" it also puts them into a list view.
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
#include <optional>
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

// The least that it takes to show a program in the system's list view, which is never painted here.
class BareList {
public:
    BareList() {
        LVCOLUMNW column{};
        ListView_InsertColumn(view_.get(), 0, &column);
        ListView_InsertColumn(view_.get(), 1, &column);
        ListView_SetImageList(view_.get(), images_.get(), LVSIL_SMALL);
        SendMessageW(view_.get(), WM_SETREDRAW, FALSE, 0);
    }

    void Add(wchar_t* name, wchar_t* target, HICON icon) {
        // Under Wine, three times as quick as adding the icon itself.
        ICONINFO parts{};
        GetIconInfo(icon, &parts);
        const platform::UniqueBitmap color(parts.hbmColor);
        const platform::UniqueBitmap mask(parts.hbmMask);
        LVITEMW item{};
        item.mask = LVIF_TEXT | LVIF_IMAGE;
        item.iItem = item.iImage = ImageList_Add(images_.get(), color.get(), mask.get());
        item.pszText = name;
        ListView_InsertItem(view_.get(), &item);
        ListView_SetItemText(view_.get(), item.iItem, 1, target);
    }

private:
    static constexpr int kRoom = 2048;

    platform::Owner<HIMAGELIST, ImageList_Destroy> images_{
        ImageList_Create(32, 32, ILC_COLOR32 | ILC_MASK, kRoom, kRoom)};
    platform::UniqueWindow view_{CreateWindowW(WC_LISTVIEWW, L"", LVS_REPORT | LVS_SHAREIMAGELISTS, 0, 0, 600,
                                               500, nullptr, nullptr, nullptr, nullptr)};
};

void ReadShortcut(const std::wstring& folder, wchar_t* name, std::optional<BareList>& list) {
    IShellLinkW* link = nullptr;
    IPersistFile* file = nullptr;
    CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&link));
    link->QueryInterface(IID_PPV_ARGS(&file));
    file->Load((folder + L'\\' + name).c_str(), STGM_READ);
    std::array<wchar_t, MAX_PATH> target{};
    link->GetPath(target.data(), MAX_PATH, nullptr, 0);
    file->Release();
    link->Release();
    HICON icon = nullptr;
    ExtractIconExW(target.data(), 0, &icon, nullptr, 1);
    if (list) {
        list->Add(name, target.data(), icon);
    }
    DestroyIcon(icon);
}

int ReadShortcuts(const std::wstring& folder, bool listThem) {
    CoInitialize(nullptr);
    const auto start = std::chrono::steady_clock::now();
    std::optional<BareList> list;
    if (listThem) {
        list.emplace();
    }
    WIN32_FIND_DATAW entry{};
    const platform::Owner<HANDLE, FindClose> search(FindFirstFileW((folder + L"\\*.lnk").c_str(), &entry));
    do {
        ReadShortcut(folder, entry.cFileName, list);
    } while (FindNextFileW(search.get(), &entry));
    return static_cast<int>((std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(1));
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR arguments, int /*show*/) {
    if (previous) {
        UseLibraries();
    }
    if (const std::string_view command = arguments; !command.empty()) {
        const std::string_view folder = command.substr(command.find(' ') + 1);
        return ReadShortcuts({folder.begin(), folder.end()}, command.starts_with("list"));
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
