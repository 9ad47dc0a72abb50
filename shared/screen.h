// The display monitors. Every query asks the system afresh.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "shared/geometry.h"

namespace shared {

struct Screen;

// In the system's order. The entry of a monitor whose information could not be read is empty.
using ScreenList = std::vector<std::optional<Screen>>;

// One monitor. Its rectangles leave X and Y at 0: read Left and Top.
struct Screen {
    std::optional<Rectangle> Bounds;
    bool Primary = false;
    std::optional<Rectangle> WorkingArea;

    static ScreenList AllScreens();

    // A screen without rectangles when no monitor is the primary one.
    static Screen PrimaryScreen();

    // Nothing for a point outside every monitor.
    static std::optional<Rectangle> BoundsFromPoint(Point point);
    static std::optional<Rectangle> WorkingAreaFromPoint(Point point);

    // The devices attached to the desktop, each at its device index; the gaps between them are all zero.
    static std::vector<DISPLAY_DEVICEA> DisplayDevices();

    // The whole 32-character field, with its trailing NUL characters.
    static std::string PrimaryDeviceName();

    static void ShowDisplaySettings();
};

Screen FirstPrimary(const ScreenList& screens);

struct Computer {
    shared::Screen Screen;
};

struct My {
    shared::Computer Computer;
};

// The way to the queries: my.Computer.Screen.PrimaryScreen().
inline constinit My my;

}  // namespace shared
