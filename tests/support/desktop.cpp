#include "tests/support/desktop.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/picture.h"
#include "platform/text.h"
#include "platform/window_info.h"

namespace support {
namespace {

using platform::Widen;

// Each event carries its position, whatever has moved the pointer meanwhile.
void PressButton(POINT point, Button button) {
    const auto absolute = [](int at, int metric) {
        return static_cast<DWORD>((at * 65536 + 32768) / GetSystemMetrics(metric));
    };
    const auto down = static_cast<DWORD>(button);
    for (const DWORD change : {down, down << 1}) {
        mouse_event(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | change, absolute(point.x, SM_CXSCREEN),
                    absolute(point.y, SM_CYSCREEN), 0, 0);
    }
}

std::vector<std::string> shownMessages;

void CALLBACK CloseMessageBox(HWND /*window*/, UINT /*message*/, UINT_PTR /*id*/, DWORD /*time*/) {
    constexpr int kTextId = 0xFFFF;
    HWND box = platform::FindTopLevelWindow("#32770");
    if (IsWindowVisible(box)) {
        shownMessages.push_back(TextOf(box) + ": " + TextOf(GetDlgItem(box, kTextId)));
        EndDialog(box, IDOK);
    }
}

}  // namespace

void PumpMessages() {
    for (MSG message{}; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool WaitFor(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(40);
    for (PumpMessages(); !condition(); PumpMessages()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    return true;
}

void PumpFor(DWORD milliseconds) {
    WaitFor([end = GetTickCount64() + milliseconds] { return GetTickCount64() >= end; });
}

HWND FindForm(std::string_view caption) {
    return platform::FindTopLevelWindow("TolvaneForm", caption);
}

bool FormShown(std::string_view caption) {
    return IsWindowVisible(FindForm(caption));
}

std::vector<HWND> Descendants(HWND parent, std::string_view windowClass) {
    std::vector<HWND> windows;
    EnumChildWindows(
        parent ? parent : GetDesktopWindow(),
        [](HWND window, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    std::erase_if(windows, [&](HWND window) {
        return !windowClass.empty() && platform::GetWindowClassName(window) != windowClass;
    });
    return windows;
}

HWND FindChild(HWND parent, std::string_view caption, size_t occurrence) {
    std::vector<HWND> windows = Descendants(parent);
    std::erase_if(windows, [&](HWND window) { return platform::GetWindowCaption(window) != caption; });
    return occurrence < windows.size() ? windows[occurrence] : nullptr;
}

HWND ChildAt(HWND parent, POINT point) {
    HWND child = ChildWindowFromPointEx(parent, point, CWP_SKIPINVISIBLE);
    if (!child || child == parent) {
        return parent;
    }
    MapWindowPoints(parent, child, &point, 1);
    return ChildAt(child, point);
}

bool IsAbove(HWND window, HWND other) {
    const std::vector<HWND> windows = Descendants(nullptr);
    return std::ranges::find(windows, window) < std::ranges::find(windows, other);
}

RECT BoundsOf(HWND window) {
    RECT bounds{};
    GetWindowRect(window, &bounds);
    return bounds;
}

POINT ToScreen(HWND window, POINT client) {
    ClientToScreen(window, &client);
    return client;
}

POINT CenterOf(HWND window) {
    const RECT bounds = BoundsOf(window);
    return {(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
}

std::string TextOf(HWND window) {
    std::array<wchar_t, 1024> text{};
    SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    return platform::Narrow(text.data());
}

platform::UniqueWindow MakeWindow(std::string_view windowClass, std::string_view caption, const RECT& bounds,
                                  DWORD style, HWND parent) {
    const std::wstring name = Widen(windowClass);
    WNDCLASSW registration{};
    if (!GetClassInfoW(GetModuleHandleW(nullptr), name.c_str(), &registration)) {
        registration.lpfnWndProc = DefWindowProcW;
        registration.hInstance = GetModuleHandleW(nullptr);
        registration.lpszClassName = name.c_str();
        RegisterClassW(&registration);
    }
    return platform::UniqueWindow(CreateWindowW(name.c_str(), Widen(caption).c_str(), style, bounds.left,
                                                bounds.top, platform::Width(bounds), platform::Height(bounds),
                                                parent, nullptr, GetModuleHandleW(nullptr), nullptr));
}

// From a new thread, because Wine lets a thread go by what it last heard about which hooks exist.
void RaiseWinEvent(DWORD event, HWND window) {
    std::thread([=] { NotifyWinEvent(event, window, OBJID_WINDOW, CHILDID_SELF); }).join();
}

void MovePointer(POINT point) {
    SetCursorPos(point.x, point.y);
}

void Click(POINT point, Button button) {
    static POINT lastPoint{};
    static ULONGLONG lastTime = 0;
    // It must not pair up with the click before it.
    if (std::abs(point.x - lastPoint.x) < 8 && std::abs(point.y - lastPoint.y) < 8) {
        WaitFor([] { return GetTickCount64() - lastTime > GetDoubleClickTime() + 50; });
    }
    MovePointer(point);
    PressButton(point, button);
    lastPoint = point;
    lastTime = GetTickCount64();
}

void DoubleClick(POINT point) {
    Click(point);
    PressButton(point, Button::Left);
}

void PressKey(BYTE key, int times) {
    for (int stroke = 0; stroke < times; ++stroke) {
        keybd_event(key, 0, 0, 0);
        keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
    }
}

void Type(std::string_view text) {
    for (const wchar_t letter : Widen(text)) {
        std::array<INPUT, 2> stroke{};
        stroke[0].type = stroke[1].type = INPUT_KEYBOARD;
        stroke[0].ki = {0, letter, KEYEVENTF_UNICODE, 0, 0};
        stroke[1].ki = {0, letter, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP, 0, 0};
        SendInput(2, stroke.data(), sizeof(INPUT));
    }
}

void SendClick(HWND window, POINT point) {
    HWND child = ChildAt(window, point);
    MapWindowPoints(window, child, &point, 1);
    SendMessageW(child, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    SendMessageW(child, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
}

std::vector<std::string> MessagesShownBy(const std::function<void()>& action) {
    shownMessages.clear();
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, CloseMessageBox);
    action();
    KillTimer(nullptr, timer);
    return shownMessages;
}

Pixels PaintedPixels(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    const platform::Canvas canvas({client.right, client.bottom});
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
    Pixels pixels;
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) {
            pixels.push_back(GetPixel(canvas.Dc(), x, y));
        }
    }
    return pixels;
}

// The file is an X window dump: its pixels come last, four bytes each, blue first.
Pixels ScreenPixels(const RECT& area) {
    const std::streamoff width = GetSystemMetrics(SM_CXSCREEN);
    const std::streamoff height = GetSystemMetrics(SM_CYSCREEN);
    const char* path = std::getenv("SCREEN_FILE");
    std::ifstream dump(path ? path : "", std::ios::binary);
    Pixels pixels;
    for (int y = area.top; y < area.bottom; ++y) {
        dump.seekg(((y - height) * width + area.left) * 4, std::ios::end);
        for (int x = area.left; x < area.right; ++x) {
            RGBQUAD pixel{};
            dump.read(reinterpret_cast<char*>(&pixel), sizeof pixel);
            pixels.push_back(dump ? RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue) : CLR_INVALID);
        }
    }
    return pixels;
}

COLORREF ScreenPixel(POINT point) {
    return ScreenPixels({point.x, point.y, point.x + 1, point.y + 1}).front();
}

bool Near(COLORREF a, COLORREF b, int tolerance) {
    return std::ranges::all_of(std::array{0, 8, 16, 24}, [&](int shift) {
        return std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) <=
               tolerance;
    });
}

}  // namespace support
