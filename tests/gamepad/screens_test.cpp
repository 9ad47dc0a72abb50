/*
 * Checks the gauge, the dead zone screen and the velocity screen, partly by calling their geometry
 * functions with tables of values and partly by clicking and typing in real windows. The shared
 * state in modMain() is what the screens edit, while the two settings sections show what has been
 * stored. Each test starts with default state and ends by unloading every form, so a screen
 * fetched with Get is loaded from the state that its own test prepared. Drawing is judged by the
 * pixels that a window paints.
 */
#include "gamepad/windows/battery_gauge.h"
#include "gamepad/windows/dead_zone_rules.h"
#include "gamepad/windows/dead_zone_screen.h"
#include "gamepad/windows/velocity_screen.h"
#include "platform/numbers.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "tests/gamepad/rig.h"

namespace pexaro {
namespace {

using forms::Twips;
using support::SendClick;
using support::TextOf;

constexpr platform::SettingsSection kButtonMap{"Kestrune", "ButtonMap"};
constexpr platform::SettingsSection kPointer{"Kestrune", "Pointer"};
// Both screens have these two buttons at the same place, but Defaults differs: the velocity screen
// stores the defaults and closes, while the dead zone screen stays open and stores nothing until
// Apply.
constexpr POINT kDefaults{190, 580}, kApply{560, 580};

class Screens : public testing::Test {
protected:
    void SetUp() override { modMain() = DefaultState(); }
    void TearDown() override { forms::Form::UnloadAll(); }

    static void Put(HWND box, std::string_view text) { SetWindowTextW(box, platform::Widen(text).c_str()); }
};

TEST_F(Screens, TheGaugeBarGrowsUpwards) {
    // In each row top and height add up to 1655, so the bottom edge stays put and only the top
    // moves: 715 + 940 for 66 percent, 1739 - 84 for 1 percent. A negative percentage gives the
    // same bar as 1.
    for (const auto& [percent, top, height] : std::vector<std::array<int, 3>>{
             {100, 180, 1475}, {66, 715, 940}, {33, 1235, 420}, {1, 1739, -84}, {-5, 1739, -84}}) {
        const GaugeBar bar = PlaceGaugeBar(percent, {1695});
        EXPECT_EQ(std::pair(bar.top.value, bar.height.value), std::pair(top, height)) << percent;
    }
}

TEST_F(Screens, ASliderMapsItsWidthToItsRange) {
    // The full width is 5000 twips and halves round to the even number: 250 of 5000 on a range of
    // 50 is 2.5 and gives 2, while 350 is 3.5 and gives 4. Positions off either end are held to 1
    // and to the maximum.
    for (const auto& [x, max, value] : std::vector<std::array<int, 3>>{{0, 50, 1},
                                                                       {250, 50, 2},
                                                                       {350, 50, 4},
                                                                       {2500, 200, 100},
                                                                       {5000, 50, 50},
                                                                       {INT_MIN, 50, 1},
                                                                       {INT_MAX, 200, 200}}) {
        EXPECT_EQ(SliderValueAt({x}, max), value) << x;
    }
    // The reverse direction: 20 of 200 fills a tenth of 5000. A value above the range fills the
    // whole width, and a negative one has no fill at all.
    EXPECT_EQ(SliderFillFor(20, 200), Twips{500});
    EXPECT_EQ(SliderFillFor(INT_MAX, 50), Twips{5000});
    EXPECT_EQ(SliderFillFor(-1, 50), std::nullopt);
}

TEST_F(Screens, EachSliderSetsItsOwnValueAtOnceAndApplyStoresIt) {
    struct Case {
        const char* key;
        std::int32_t MotionSettings::*value;
        int max;
    };
    HWND screen = frmMouseVelocity::Get().hWnd();
    for (int slider = 0;
         const auto& [key, value, max] : {
             Case{"MaxPointerSpeed", &MotionSettings::MaxPointerSpeed, 50},
             Case{"MaxPointerAcceleration", &MotionSettings::MaxPointerAcceleration, 200},
             Case{"MaxWheelSpeed", &MotionSettings::MaxWheelSpeed, 50},
             Case{"MaxWheelAcceleration", &MotionSettings::MaxWheelAcceleration, 50},
             Case{"MaxMoveWindowSpeed", &MotionSettings::MaxMoveWindowSpeed, 50},
             Case{"MaxMoveWindowAcceleration", &MotionSettings::MaxMoveWindowAcceleration, 100},
             Case{"MaxResizeWindowSpeed", &MotionSettings::MaxResizeWindowSpeed, 100},
             Case{"MaxResizeWindowAcceleration", &MotionSettings::MaxResizeWindowAcceleration, 100},
         }) {
        SCOPED_TRACE(key);
        // Read before the click, to show that moving the slider changes the shared state at once
        // but leaves the stored value alone until Apply.
        const std::string stored = kPointer.Read(key);
        const int threeFifths = max * 3 / 5;
        // The sliders stand in two columns 376 pixels apart and in rows 96 pixels apart, so slider
        // 3 is clicked at 658, 261. At 15 twips to the pixel, 200 pixels are 3000 of the 5000
        // twips, which is three fifths.
        SendClick(screen, {82 + 200 + slider % 2 * 376, 165 + slider / 2 * 96});
        EXPECT_EQ(modMain().MotionSettings.*value, threeFifths);
        EXPECT_EQ(kPointer.Read(key), stored);
        SendClick(screen, kApply);
        EXPECT_EQ(kPointer.Read(key), std::to_string(threeFifths));
        ++slider;
    }
}

TEST_F(Screens, ApplyStoresEvenOddSpeedsAndDefaultsPutsThemRight) {
    // Set behind the screen's back, since no slider position yields such values; Apply must write
    // them unchanged rather than limit them.
    modMain().MotionSettings.MaxWheelSpeed = INT_MAX;
    modMain().MotionSettings.MaxWheelAcceleration = -7;
    HWND screen = frmMouseVelocity::Get().hWnd();
    SendClick(screen, kApply);
    EXPECT_EQ(kPointer.Read("MaxWheelSpeed") + kPointer.Read("MaxWheelAcceleration"), "2147483647-7");
    SendClick(screen, kDefaults);
    EXPECT_FALSE(IsWindow(screen));
    EXPECT_EQ(kPointer.Read("MaxWheelSpeed"), "10");
}

TEST_F(Screens, ABoundBoxKeepsItsLastValidTextFromTheFirstLoadOn) {
    // Has to precede Get, because the box takes its first text from the state when the screen
    // loads.
    modMain().DeadZoneBounds.LThumbDown = -1234;
    HWND screen = frmThumb::Get().hWnd();
    HWND down = support::Descendants(screen, "Edit").at(1);
    struct Case {
        std::string typed, shown, stored;
    };
    // The rows build on each other. Text that cannot become a number is refused and the former
    // text stays, as "pasted text" leaves " 12.5 ". A number too large for 32 bits may be typed,
    // but Apply then keeps the last stored 14. A lone minus or blanks store the default, -4000.
    // Halves round to even: 12.5 becomes 12 and 13.5 becomes 14.
    for (const auto& [typed, shown, stored] : std::vector<Case>{
             {"-1234x", "-1234", "-1234"},
             {" 12.5 ", " 12.5 ", "12"},
             {"pasted text", " 12.5 ", "12"},
             {"13.5", "13.5", "14"},
             {"1e999", "1e999", "14"},
             {"2147483648", "2147483648", "14"},
             {"99999999999", "99999999999", "14"},
             {"-", "-", "-4000"},
             {"99999", "99999", "99999"},
             {"  ", "  ", "-4000"},
         }) {
        Put(down, typed);
        EXPECT_EQ(TextOf(down), shown);
        SendClick(screen, kApply);
        EXPECT_EQ(kButtonMap.Read("LThumbDown"), stored) << typed;
        // After Apply the box must agree with the store, so "1e999" has been replaced by text that
        // reads as 14.
        EXPECT_EQ(platform::ParseInteger(TextOf(down)), std::stoi(stored)) << typed;
    }

    Put(down, "7");
    SendClick(screen, kApply);
    SendClick(screen, kDefaults);
    EXPECT_EQ(TextOf(down), "-4000");
    EXPECT_EQ(modMain().DeadZoneBounds.LThumbDown, -4000);
    EXPECT_EQ(kButtonMap.Read("LThumbDown"), "7");
}

TEST_F(Screens, ThePreviewFollowsTheStickAndRestsWithIt) {
    // Screen y grows downwards, so a stick pushed right and down moves the circle's centre towards
    // larger x and larger y.
    EXPECT_EQ(PreviewCircle(32767, -32767), (Circle{109, 109, 20}));
    frmThumb::Get().Show();
    HWND preview = support::ChildAt(frmThumb::Get().hWnd(), {210, 240});
    const auto whiteAt = [&](size_t x, size_t y) {
        return support::PaintedPixels(preview)[y * 133 + x] == 0xFFFFFF;
    };
    // At rest the circle is centred on 65, 65 with radius 20, so its right edge is at x = 85.
    // Fully right the centre is at 109, which puts that edge at 129 and clears the old left edge
    // at 45.
    ASSERT_SOON(whiteAt(85, 65));
    modMain().PadState.Gamepad.sThumbLX = 32767;
    ASSERT_SOON(whiteAt(129, 65) && !whiteAt(45, 65));

    // Paints still waiting from the move are handled first; after that, three timer ticks with an
    // unmoved stick must not invalidate the preview.
    support::PumpMessages();
    for (int ticks = 0; ticks < 3;) {
        MSG message{};
        GetMessageW(&message, frmThumb::Get().hWnd(), WM_TIMER, WM_TIMER);
        DispatchMessageW(&message);
        ticks += message.message == WM_TIMER;
        EXPECT_FALSE(GetUpdateRect(preview, nullptr, FALSE));
    }
}

TEST_F(Screens, ArcsRunCounterClockwiseFromThreeOClock) {
    struct Sheet : forms::Form {
        Sheet() : Form({.width = {1500}, .height = {1500}}) { Load(); }
    } sheet;
    // Which of the four diagonal points of the outline are drawn, counter-clockwise from the upper right.
    const auto quarters = [&](const Circle& circle) {
        DrawCircle(sheet, circle);
        const support::Pixels pixels = support::PaintedPixels(sheet.hWnd());
        // A point at 45 degrees on a radius of 30 lies about 21 pixels from the centre on each
        // axis, and an aspect of 0.5 halves the vertical distance to about 11.
        const int dy = circle.Aspect == 1 ? 21 : 11;
        std::string drawn;
        for (const POINT point : {POINT{21, -dy}, POINT{-21, -dy}, POINT{-21, dy}, POINT{21, dy}}) {
            // The sheet is 1500 twips, or 100 pixels, wide, which gives the row stride. Five
            // neighbouring pixels are searched to allow for rounding in the outline.
            const auto row = pixels.begin() + (50 + point.y) * 100 + 50 + point.x;
            drawn += std::find(row - 2, row + 3, 0xFFFFFF) != row + 3 ? '#' : '.';
        }
        return drawn;
    };
    EXPECT_EQ(quarters({50, 50, 30}), "####");
    EXPECT_EQ(quarters({50, 50, 30, 0.5}), "####");
    // The angles are radians: from 1.57, the top, by way of the left to 4.71, the bottom. A
    // missing end runs on to the full turn and a missing start begins at zero, as the next two
    // cases show.
    EXPECT_EQ(quarters({50, 50, 30, 1, 1.57, 4.71}), ".##.");
    EXPECT_EQ(quarters({50, 50, 30, 1, 4.71}), "...#");
    EXPECT_EQ(quarters({50, 50, 30, 1, std::nullopt, 1.57}), "#...");
}

}  // namespace
}  // namespace pexaro
