#include "shell/taskbar/window_list.h"

#include "forms/form.h"
#include "platform/boundary.h"
#include "platform/text.h"
#include "platform/window_info.h"
#include "shared/captions.h"

namespace tolvane {
namespace {

BOOL CALLBACK CollectWindowProc(HWND window, LPARAM list) {
    if (IsVisibleBorderedWindow(window)) {
        platform::AtBoundary([&] { reinterpret_cast<std::vector<HWND>*>(list)->push_back(window); });
    }
    return TRUE;
}

bool IsLeftOutOfCycle(HWND window) {
    const std::string caption = platform::GetWindowCaption(window);
    const std::string windowClass = platform::GetWindowClassName(window);
    const bool ours = windowClass == forms::FormWindowClass || windowClass == forms::MainWindowClass;
    return caption.empty() || platform::EqualsIgnoringCase(windowClass, "Static") ||
           caption == shared::kStartMenuCaption ||
           (ours && (caption == shared::kWallpaperCaption || caption == shared::kTaskbarCaption));
}

}  // namespace

bool IsVisibleBorderedWindow(HWND window) {
    return platform::HasStyle(window, WS_VISIBLE | WS_BORDER);
}

std::vector<HWND> ListWindows(HWND parent) {
    std::vector<HWND> WindowList;
    if (parent) {
        EnumChildWindows(parent, CollectWindowProc, reinterpret_cast<LPARAM>(&WindowList));
    } else {
        EnumWindows(CollectWindowProc, reinterpret_cast<LPARAM>(&WindowList));
    }
    if (WindowList.empty()) {
        WindowList.push_back(nullptr);
    }
    return WindowList;
}

HWND WindowCycler::CycleTopLevelWindows() {
    std::vector<HWND> CycleWindowList = ListWindows(nullptr);
    if (CycleWindowList.size() == 1) {
        return nullptr;
    }
    std::erase_if(CycleWindowList, IsLeftOutOfCycle);
    if (CycleWindowIndex == 0 || CycleWindowIndex > CycleWindowList.size()) {
        CycleWindowIndex = CycleWindowList.size();
    }
    if (CycleWindowList.empty()) {
        return nullptr;
    }
    HWND window = CycleWindowList[CycleWindowIndex++ - 1];
    SwitchToThisWindow(window, TRUE);
    platform::SetZOrder(window, HWND_TOP);
    return window;
}

}  // namespace tolvane
