// The desktop as a user meets it: finding windows, working the mouse and keys, and reading pixels.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/handles.h"

namespace support {

void PumpMessages();

// Handles messages while it waits. Gives up after 40 seconds, which only matters for a test that fails.
bool WaitFor(const std::function<bool()>& condition);

// Only to show that something does not happen.
void PumpFor(DWORD milliseconds);

HWND FindForm(std::string_view caption);
bool FormShown(std::string_view caption);

// In z-order; of the whole desktop without a parent. An empty class matches every window.
std::vector<HWND> Descendants(HWND parent, std::string_view windowClass = {});
HWND FindChild(HWND parent, std::string_view caption, size_t occurrence = 0);

// The innermost window that is not hidden at a point of the parent's client area.
HWND ChildAt(HWND parent, POINT point);

bool IsAbove(HWND window, HWND other);
RECT BoundsOf(HWND window);
POINT ToScreen(HWND window, POINT client);
POINT CenterOf(HWND window);

// Also works for a control of another process.
std::string TextOf(HWND window);

// A window of this process, of any class.
platform::UniqueWindow MakeWindow(std::string_view windowClass, std::string_view caption, const RECT& bounds,
                                  DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE, HWND parent = nullptr);

// Wine raises no event of its own for a change of the foreground.
void RaiseWinEvent(DWORD event, HWND window);

// Real input, at screen positions.
enum class Button : DWORD {
    Left = MOUSEEVENTF_LEFTDOWN,
    Right = MOUSEEVENTF_RIGHTDOWN,
    Middle = MOUSEEVENTF_MIDDLEDOWN
};
void MovePointer(POINT point);
void Click(POINT point, Button button = Button::Left);
void DoubleClick(POINT point);
void PressKey(BYTE key, int times = 1);
void Type(std::string_view text);

// For a window of this process, shown or not: sends a left click to the child at that point of its client area.
void SendClick(HWND window, POINT point);

// Runs the action and closes the message boxes that it shows. Returns "caption: text" of each.
std::vector<std::string> MessagesShownBy(const std::function<void()>& action);

// Row by row, as 0x00BBGGRR.
using Pixels = std::vector<COLORREF>;

// What a window of this process paints.
Pixels PaintedPixels(HWND window);

// What the X server shows. Needs the mode "display".
Pixels ScreenPixels(const RECT& area);
COLORREF ScreenPixel(POINT point);

bool Near(COLORREF a, COLORREF b, int tolerance = 12);

}  // namespace support
