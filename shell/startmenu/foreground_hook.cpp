#include "shell/startmenu/foreground_hook.h"

#include <utility>

#include "platform/boundary.h"
#include "shell/startmenu/start_menu.h"

namespace tolvane {
namespace {

HWINEVENTHOOK WinEventHookHandle = nullptr;
bool StartMenuLeftForeground = false;
DWORD forgottenUpTo = 0;

void CALLBACK WinEventProc(HWINEVENTHOOK /*hook*/, DWORD event, HWND window, LONG /*object*/, LONG /*child*/,
                           DWORD /*thread*/, DWORD time) {
    if (event == EVENT_SYSTEM_FOREGROUND) {
        // The first of these loads the start menu, so its lists are ready before it is opened.
        platform::AtBoundary([=] {
            const bool forgotten = static_cast<LONG>(time - forgottenUpTo) <= 0;
            StartMenuLeftForeground = window != frmStartMenu::Get().hWnd() && !forgotten;
        });
    }
}

}  // namespace

void InstallWinEventHook() {
    WinEventHookHandle =
        SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, WinEventProc, 0, 0, WINEVENT_OUTOFCONTEXT);
}

void RemoveWinEventHook() {
    if (WinEventHookHandle && UnhookWinEvent(WinEventHookHandle)) {
        WinEventHookHandle = nullptr;
    }
}

void ForgetForegroundChanges() {
    StartMenuLeftForeground = false;
    forgottenUpTo = GetTickCount();
}

bool TakeStartMenuLeftForeground() {
    return std::exchange(StartMenuLeftForeground, false);
}

}  // namespace tolvane
