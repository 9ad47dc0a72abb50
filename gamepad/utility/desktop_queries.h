// Questions about the windows and monitors of the desktop. A stale handle gives 0, false or "".
#pragma once

#include <windows.h>

#include <string>

#include "forms/window.h"

namespace pexaro {

bool HasNoRedirectionBitmap(HWND window);

// At most 259 characters.
std::string GetWindowTitle(HWND window);

// Returns the former extended style, or 0 when the window had WS_EX_NOACTIVATE already.
LONG SetStyleNoActivate(HWND window);

// Whether the foreground window is the first frame of a packaged app, or else its first core window.
bool IsForegroundAppFrame();
bool IsForegroundAppWindow();

// The list view with the icons of the shell's desktop, or null.
HWND FindDesktopListView();

int DisplayMonitorCount();
int SameDisplayFormat();

void FillPrimaryWorkArea(const forms::Window& window);

}  // namespace pexaro
