#include <algorithm>

#include "platform/window_info.h"
#include "tests/e2e/tolvane_fixture.h"

namespace e2e {
namespace {

using namespace support;

constexpr platform::SettingsSection kWallpaper{"Sarnique", "Saved Wallpaper"};
constexpr COLORREF kGoldBase = 0x0080FF, kGoldShade = 0x006AD5;
constexpr POINT kFormBaseSwatch{90, 250}, kButtonBaseSwatch{90, 430};

class Appearance : public TolvaneFixture {
protected:
    static HWND Colors() { return FindForm("Taskbar Colors"); }

    static void OpenColors() {
        Choose(kFreeBar, Entry::Personalize);
        ASSERT_SOON(FormShown("Taskbar Colors") && GetForegroundWindow() == Colors());
    }

    static void Press(std::string_view caption, size_t occurrence = 0) {
        Click(CenterOf(FindChild(Colors(), caption, occurrence)));
    }

    static std::vector<HWND> ColorDialogs() {
        std::vector<HWND> dialogs = Descendants(nullptr, "#32770");
        std::erase_if(dialogs, [](HWND dialog) { return !IsWindowVisible(dialog); });
        return dialogs;
    }

    // Moves the dialog off the colour window, so that this can still be clicked.
    static void OpenColorDialog(POINT swatch) {
        Click(ToScreen(Colors(), swatch));
        ASSERT_SOON(ColorDialogs().size() == 1 && GetForegroundWindow() == ColorDialogs()[0]);
        SetWindowPos(ColorDialogs()[0], nullptr, 700, 250, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
};

TEST_F(Appearance, TheClockOpensWithItsCalendarAndClosesWithIt) {
    Start();
    Click(kClock);
    ASSERT_SOON(ClockOpen());
    const RECT popup = BoundsOf(FindForm("Clock"));
    EXPECT_EQ(popup, (RECT{742, 457, 1280, 767}));
    const auto belowTheText = [&] {
        const RECT calendar = BoundsOf(Calendar());
        return calendar.top >= popup.top + 81 && calendar.bottom <= popup.bottom &&
               calendar.left >= popup.left && calendar.right <= popup.right;
    };
    ASSERT_SOON(belowTheText());

    Click(kFreeBar);
    ASSERT_SOON(!FindForm("Clock") && !Calendar());

    const auto window = MakeWindow("Plain", "other", {100, 100, 500, 400});
    Click(kClock);
    ASSERT_SOON(ClockOpen());
    Click({300, 300});
    ASSERT_SOON(!FindForm("Clock") && !Calendar());

    OpenColors();
    Click(kClock);
    ASSERT_SOON(ClockOpen());
    Click(ToScreen(Colors(), {5, 5}));
    ASSERT_SOON(!FindForm("Clock") && !Calendar());
}

TEST_F(Appearance, NoClickLeavesTheClockWithoutItsCalendar) {
    constexpr POINT kBody{780, 700}, kText{1000, 520};
    // The calendar is mostly white, and nothing else on the popup is.
    const auto expectCalendar = [](std::string_view after) {
        AwaitClockTicks(1);
        ASSERT_SOON(ClockOpen() && std::ranges::count(ScreenPixels({960, 620, 1060, 720}), 0xFFFFFF) > 5000)
            << " after " << after;
    };
    Start();
    DoubleClick(kClock);
    expectCalendar("a double click");
    for (const POINT point : {kClock, kBody, kText}) {
        Click(point);
        expectCalendar(testing::PrintToString(point));
    }
    for (const POINT point : {kClock, kBody}) {
        Click(CenterOf(Calendar()));
        ASSERT_SOON(!IsWindowVisible(Calendar()));
        Click(point);
        expectCalendar("a date and " + testing::PrintToString(point));
    }
}

TEST_F(Appearance, APresetAndAnOrientationShowAtOnceAndAfterARestart) {
    kTaskbarPins.Write("Path1", folder.StandIn("pinned.exe"));
    Start();
    const auto middleOfIcon = [] { return ScreenPixels({177, 776, 197, 796}); };
    ASSERT_SOON(Near(ScreenPixel({187, 774}), 0x3A78E0, 24));
    const Pixels icon = middleOfIcon();
    OpenColors();
    EXPECT_EQ(kColors.Read("FormOrientation"), "") << "opening stores nothing";

    Press("Gold");
    ASSERT_SOON(Near(ScreenPixel({600, 768}), kGoldBase, 3) && Near(ScreenPixel({600, 799}), kGoldShade, 3));
    ASSERT_SOON(kWallpaper.Read("Path1") == folder / "images\\wallgold.bmp");
    EXPECT_EQ(kColors.Read("BaseColor") + ' ' + kColors.Read("ShadeColor") + ' ' +
                  kColors.Read("BaseColorButton") + ' ' + kColors.Read("ShadeColorButton"),
              "33023 27349 33023 27349");
    ASSERT_SOON(ScreenPixel({170, 785}) == kGoldBase && middleOfIcon() == icon);

    const auto runsLeftToRight = [] {
        return Near(ScreenPixel({33, 799}), kGoldBase, 3) && Near(ScreenPixel({1246, 768}), kGoldShade, 3);
    };
    Press("Horizontal");
    ASSERT_SOON(runsLeftToRight());
    EXPECT_EQ(kColors.Read("FormOrientation"), "horizontal");

    tolvane.reset();
    ASSERT_SOON(!runsLeftToRight());
    Start();
    ASSERT_SOON(runsLeftToRight());
    OpenColors();
    EXPECT_EQ(SendMessageW(FindChild(Colors(), "Horizontal"), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(FindChild(Colors(), "Vertical", 1), BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(Appearance, TheColorWindowWorksFromTheKeyboard) {
    Start();
    OpenColors();
    PressKey(VK_TAB);
    PressKey(VK_RETURN);
    ASSERT_SOON(kColors.Read("BaseColor") == "255");
    PressKey(VK_TAB, 9);
    PressKey(VK_DOWN);
    ASSERT_SOON(kColors.Read("FormOrientation") == "horizontal");
    PressKey(VK_TAB);
    PressKey(VK_SPACE);
    ASSERT_SOON(ColorDialogs().size() == 1 && GetForegroundWindow() == ColorDialogs()[0]);
    PressKey(VK_ESCAPE);
    ASSERT_SOON(ColorDialogs().empty());
    Click(ToScreen(Colors(), {5, 5}));
    PressKey(VK_ESCAPE);
    ASSERT_SOON(!Colors());
}

TEST_F(Appearance, OneColorDialogOpensAndMayOutliveTheWindow) {
    Start();
    OpenColors();
    OpenColorDialog(kFormBaseSwatch);
    HWND first = ColorDialogs().at(0);
    Click(ToScreen(Colors(), {5, 5}));
    ASSERT_SOON(GetForegroundWindow() == Colors());
    OpenColorDialog(kButtonBaseSwatch);
    ASSERT_THAT(ColorDialogs(), testing::ElementsAre(first));
    PostMessageW(Colors(), WM_CLOSE, 0, 0);
    ASSERT_SOON(!Colors());

    PostMessageW(first, WM_COMMAND, IDOK, 0);
    ASSERT_SOON(kColors.Read("BaseColor") == "6908265");
    EXPECT_EQ(kColors.Read("BaseColorButton"), "");

    OpenColors();
    OpenColorDialog(kFormBaseSwatch);
    Exit();
}

TEST_F(Appearance, APresetPutsColorsOutOfRangeRight) {
    for (const char* key : {"BaseColor", "ShadeColor", "BaseColorButton", "ShadeColorButton"}) {
        kColors.Write(key, "-2147483633");
    }
    Start();
    Click(kClock);
    ASSERT_SOON(ClockOpen());
    Click(kFreeBar);
    ASSERT_SOON(!FindForm("Clock"));

    OpenColors();
    Press("Gold");
    ASSERT_SOON(Near(ScreenPixel({600, 768}), kGoldBase, 3) && Near(ScreenPixel({1, 770}), kGoldBase, 3));
    Press("Horizontal", 1);
    ASSERT_SOON(kColors.Read("ButtonOrientation") == "horizontal");
}

}  // namespace
}  // namespace e2e
