#include "shell/taskbar/audio_panel.h"

#include "platform/launch.h"
#include "platform/window_info.h"
#include "shell/taskbar/siblings.h"

namespace tolvane {
namespace {

constexpr std::string_view kMixer = "SndVol.exe";
constexpr int kRounds = 100;
constexpr DWORD kRoundMilliseconds = 50;
constexpr int kMargin = 32;

// The first in z-order, visible or not. A disabled one is a helper, such as that of the input method. One
// without a size is a helper too, or is still being created.
HWND FindProcessMainWindow(DWORD processId) {
    struct Search {
        DWORD processId;
        HWND found;
    } search{processId, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& wanted = *reinterpret_cast<Search*>(data);
            RECT bounds{};
            if (platform::WindowProcessId(window) == wanted.processId && !GetParent(window) &&
                IsWindowEnabled(window) && GetWindowRect(window, &bounds) && !IsRectEmpty(&bounds)) {
                wanted.found = window;
            }
            return wanted.found == nullptr;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace

void OpenAudioPanel() {
    KillProcessByName(kMixer);
    const std::optional<DWORD> processId = platform::StartCommand(kMixer, SW_SHOWNORMAL);
    Sleep(0);
    for (int round = 0; processId && round < kRounds; ++round) {
        Sleep(kRoundMilliseconds);
        HWND window = FindProcessMainWindow(*processId);
        if (RECT bounds{}; window && GetWindowRect(window, &bounds)) {
            // Posted, so that a mixer that hangs cannot take the taskbar with it.
            SetWindowPos(window, nullptr, GetSystemMetrics(SM_CXSCREEN) - platform::Width(bounds) - kMargin,
                         GetSystemMetrics(SM_CYSCREEN) - platform::Height(bounds) - kMargin, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
            return;
        }
    }
}

}  // namespace tolvane
