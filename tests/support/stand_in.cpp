#include "tests/support/stand_in.h"

#include <utility>

#include "platform/application.h"
#include "platform/files.h"
#include "platform/handles.h"
#include "platform/text.h"

namespace {

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    static bool stallInResize = false;
    if (message == support::kStallNow || (message == WM_SIZE && std::exchange(stallInResize, false))) {
        const platform::UniqueHandle wake(OpenEventW(SYNCHRONIZE, FALSE, support::kWakeEvent));
        SetWindowTextW(window, L"stalled");
        WaitForSingleObject(wake.get(), INFINITE);
    } else if (message == support::kStallInResize) {
        stallInResize = true;
        SetWindowTextW(window, L"will stall");
    } else if (message == support::kFillAppFrame) {
        WNDCLASSW core{};
        core.lpfnWndProc = DefWindowProcW;
        core.lpszClassName = L"Windows.UI.Core.CoreWindow";
        RegisterClassW(&core);
        CreateWindowW(core.lpszClassName, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 200, 150,
                      reinterpret_cast<HWND>(lParam), nullptr, nullptr, nullptr);
    } else if (message == WM_DESTROY) {
        PostQuitMessage(0);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void Log(const std::string& line) {
    // Under Wine two appends at the same moment can overwrite each other, so writers take turns.
    platform::UniqueHandle log;
    while (!log) {
        log.reset(
            platform::NullIfInvalid(CreateFileW(platform::Widen(support::kStandInLog).c_str(), FILE_APPEND_DATA,
                                                FILE_SHARE_READ, nullptr, OPEN_ALWAYS, 0, nullptr)));
    }
    DWORD written = 0;
    WriteFile(log.get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, LPSTR /*arguments*/, int /*show*/) {
    const std::string name(platform::FileName(platform::ProgramPath()));
    Log(name + '|' + platform::CommandArguments() + '|' + platform::CurrentDirectory() + '\n');

    const std::wstring className = platform::Widen(support::kStandInClass);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    windowClass.lpszClassName = className.c_str();
    RegisterClassW(&windowClass);
    // A helper window without a size, ahead of the real one in the z-order.
    CreateWindowExW(WS_EX_TOPMOST, L"Static", nullptr, WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance,
                    nullptr);
    // Never activated, so that its start takes nothing from a test that has gone on meanwhile.
    ShowWindow(CreateWindowW(className.c_str(), platform::Widen(name).c_str(), WS_OVERLAPPEDWINDOW, 780, 20,
                             220, 160, nullptr, nullptr, instance, nullptr),
               SW_SHOWNA);
    for (MSG message{}; GetMessageW(&message, nullptr, 0, 0) > 0;) {
        DispatchMessageW(&message);
    }
    return 0;
}
