#include "shared/screen.h"

#include "platform/boundary.h"

namespace shared {
namespace {

struct Enumeration {
    // When set, this monitor is marked Primary in place of the real primary monitor.
    HMONITOR TargetMonitor = nullptr;
    ScreenList screens;
};

Rectangle MonitorRectangle(const RECT& rect) {
    Rectangle rectangle = Rectangle::FromWinRect(rect);
    rectangle.X = 0;
    rectangle.Y = 0;
    return rectangle;
}

BOOL CALLBACK MonitorEnumProc(HMONITOR monitor, HDC /*dc*/, RECT* /*bounds*/, LPARAM data) {
    platform::AtBoundary([&] {
        auto& enumeration = *reinterpret_cast<Enumeration*>(data);
        auto& entry = enumeration.screens.emplace_back();
        MONITORINFO info{};
        info.cbSize = sizeof info;
        if (GetMonitorInfoW(monitor, &info)) {
            entry = Screen{.Bounds = MonitorRectangle(info.rcMonitor),
                           .Primary = enumeration.TargetMonitor ? monitor == enumeration.TargetMonitor
                                                                : info.dwFlags == MONITORINFOF_PRIMARY,
                           .WorkingArea = MonitorRectangle(info.rcWork)};
        }
    });
    return TRUE;
}

ScreenList Enumerate(HMONITOR target) {
    Enumeration enumeration{target, {}};
    EnumDisplayMonitors(nullptr, nullptr, MonitorEnumProc, reinterpret_cast<LPARAM>(&enumeration));
    return std::move(enumeration.screens);
}

std::optional<Rectangle> RectangleAt(Point point, std::optional<Rectangle> Screen::*which) {
    HMONITOR monitor = MonitorFromPoint({point.X, point.Y}, MONITOR_DEFAULTTONULL);
    if (!monitor) {
        return std::nullopt;
    }
    return (FirstPrimary(Enumerate(monitor)).*which).value_or(Rectangle{});
}

}  // namespace

Screen FirstPrimary(const ScreenList& screens) {
    for (const auto& screen : screens) {
        if (screen && screen->Primary) {
            return *screen;
        }
    }
    return {};
}

ScreenList Screen::AllScreens() {
    return Enumerate(nullptr);
}

Screen Screen::PrimaryScreen() {
    return FirstPrimary(AllScreens());
}

std::optional<Rectangle> Screen::BoundsFromPoint(Point point) {
    return RectangleAt(point, &Screen::Bounds);
}

std::optional<Rectangle> Screen::WorkingAreaFromPoint(Point point) {
    return RectangleAt(point, &Screen::WorkingArea);
}

}  // namespace shared
