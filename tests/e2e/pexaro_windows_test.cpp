#include "platform/window_info.h"
#include "tests/e2e/pexaro_fixture.h"
#include "tests/support/raw_settings.h"

namespace e2e {
namespace {

using namespace support;

constexpr std::string_view kSettings = "Gamepad settings", kMapping = "Gamepad button mapping",
                           kVelocity = "Mouse velocity", kDeadZones = "Thumb stick calibration",
                           kExitDialog = "Form1";

// Places in the windows.
constexpr POINT kVelocityTile{250, 210}, kDeadZoneTile{480, 210}, kMappingTile{380, 300}, kExit{110, 580},
    kBack{110, 580}, kDefaults{240, 580}, kApply{600, 580}, kClose{730, 580}, kYes{110, 158}, kNo{240, 158};

class PexaroWindows : public PexaroFixture {
protected:
    // With the pad's own click.
    static void Press(std::string_view form, POINT place) {
        ASSERT_SOON(FormShown(form));
        MovePointer(ToScreen(FindForm(form), place));
        Tap(XINPUT_GAMEPAD_A);
    }

    static void Open(POINT tile, std::string_view screen) {
        if (!FormShown(kSettings)) {
            Tap(kModifier);
        }
        Press(kSettings, tile);
        ASSERT_SOON(FormShown(screen) && !FormShown(kSettings));
    }

    static void PickRow(size_t list, int row) {
        HWND box = Descendants(FindForm(kMapping), "ListBox").at(list);
        const auto height = static_cast<int>(SendMessageW(box, LB_GETITEMHEIGHT, 0, 0));
        MovePointer(ToScreen(box, {50, row * height + height / 2}));
        Tap(XINPUT_GAMEPAD_A);
    }

    // Pexaro polls no more after the release, so that is not waited for.
    void LeaveThroughExitAndYes() {
        Press(kSettings, kExit);
        ASSERT_SOON(FormShown(kExitDialog));
        MovePointer(ToScreen(FindForm(kExitDialog), kYes));
        Hold(XINPUT_GAMEPAD_A);
        StandInPad::Shared().Write({ERROR_SUCCESS, {}});
        EXPECT_EQ(pexaro->WaitForExit(), 0U);
    }

    static POINT PointerAfter(SHORT leftX) {
        MovePointer({0, 0});
        Play({0, 0, 0, leftX, 0, 0, 0});
        Play({});
        POINT pointer{};
        GetCursorPos(&pointer);
        return pointer;
    }
};

TEST_F(PexaroWindows, ChangesHoldAtOnceAndAfterARestart) {
    const Events rightArrow{{WM_KEYDOWN, VK_RIGHT}, {WM_KEYUP, VK_RIGHT}};
    Start();
    Open(kMappingTile, kMapping);
    PickRow(0, 2);
    PickRow(1, 10);
    Press(kMapping, kApply);
    Press(kMapping, kBack);
    spy.Take();
    Tap(XINPUT_GAMEPAD_B);
    EXPECT_EQ(Injected(), rightArrow);

    Open(kVelocityTile, kVelocity);
    Press(kVelocity, {82 + 60, 165});
    Press(kVelocity, kApply);
    Press(kVelocity, kBack);

    Open(kDeadZoneTile, kDeadZones);
    Press(kDeadZones, {280, 435});
    PressKey(VK_END);
    Type("x");
    PressKey(VK_BACK, 4);
    Type("20000");
    ASSERT_SOON(TextOf(ChildAt(FindForm(kDeadZones), {280, 435})) == "20000");
    Press(kDeadZones, kApply);
    Press(kDeadZones, kBack);
    LeaveThroughExitAndYes();
    EXPECT_EQ(kButtonMap.Read("BButton") + ' ' + kPointer.Read("MaxPointerSpeed") + ' ' +
                  kButtonMap.Read("LThumbRight"),
              "11 9 20000");

    Start();
    Tap(XINPUT_GAMEPAD_B);
    EXPECT_EQ(Injected(), rightArrow);
    EXPECT_EQ(PointerAfter(19999).x, 0);
    const LONG moved = PointerAfter(32767).x;
    EXPECT_TRUE(moved > 0 && moved % 11 == 0) << moved;

    Open(kMappingTile, kMapping);
    Press(kMapping, kDefaults);
    ASSERT_SOON(FormShown(kSettings) && !FormShown(kMapping));
    EXPECT_EQ(kButtonMap.Read("BButton") + ' ' + kButtonMap.Read("FullMouseOnly"), "3 0");
}

TEST_F(PexaroWindows, AScreenTakesThePlaceOfTheSettingsAndHandsItBack) {
    Start();
    Tap(kModifier);
    EXPECT_FALSE(platform::HasExtendedStyle(Settings(), WS_EX_TOPMOST));
    RECT place = BoundsOf(Settings());
    Open(kVelocityTile, kVelocity);
    EXPECT_EQ(BoundsOf(FindForm(kVelocity)), place);

    const POINT title = ToScreen(FindForm(kVelocity), {400, 60});
    MovePointer(title);
    Hold(XINPUT_GAMEPAD_A);
    MovePointer({title.x - 30, title.y + 20});
    OffsetRect(&place, -30, 20);
    ASSERT_SOON(BoundsOf(FindForm(kVelocity)) == place);
    Hold(0);
    Press(kVelocity, kBack);
    EXPECT_EQ(BoundsOf(Settings()), place);

    Play({}, ERROR_DEVICE_NOT_CONNECTED);
    EXPECT_FALSE(FormShown(kSettings));
}

TEST_F(PexaroWindows, EveryWindowOpensAgainHoweverItWasClosed) {
    Start();
    for (const auto& [tile, screen] :
         {std::pair{kMappingTile, kMapping}, {kVelocityTile, kVelocity}, {kDeadZoneTile, kDeadZones}}) {
        Open(tile, screen);
        Press(screen, kClose);
        EXPECT_FALSE(FindForm(screen) || FormShown(kSettings)) << screen;
        Open(tile, screen);
        Tap(XINPUT_GAMEPAD_X);
        EXPECT_FALSE(FindForm(screen)) << screen;
        Open(tile, screen);
        Press(screen, kBack);
    }
    Press(kSettings, kExit);
    EXPECT_TRUE(platform::HasExtendedStyle(FindForm(kExitDialog), WS_EX_TOPMOST));
    Press(kExitDialog, kNo);
    EXPECT_FALSE(FindForm(kExitDialog));
    Press(kSettings, kClose);
    EXPECT_FALSE(FormShown(kSettings));
    Tap(kModifier);
    LeaveThroughExitAndYes();
}

TEST_F(PexaroWindows, StartsAnswersAndEndsWhateverItsSettingsHold) {
    for (size_t round = 0; round < kHostileRounds && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        WriteHostileSettings(
            "Kestrune\\ButtonMap",
            {"AButton",     "Menu",       "BButton",    "YButton",     "XButton",      "LeftBumper",
             "RightBumper", "LeftStick",  "RightStick", "DLeft",       "DRight",       "DUp",
             "DDown",       "Change",     "LThumbUp",   "LThumbDown",  "LThumbLeft",   "LThumbRight",
             "RThumbUp",    "RThumbDown", "RThumbLeft", "RThumbRight", "FullMouseOnly"},
            round);
        WriteHostileSettings("Kestrune\\Pointer",
                             {"MaxPointerSpeed", "MaxPointerAcceleration", "MaxWheelSpeed",
                              "MaxWheelAcceleration", "MaxMoveWindowSpeed", "MaxMoveWindowAcceleration",
                              "MaxResizeWindowSpeed", "MaxResizeWindowAcceleration"},
                             round);
        Start();
        Play({0, 255, 0, 0, 0, 0, 0});
        Play({0xFFFF, 0, 255, -32768, 32767, 32767, -32768});
        Play({});

        // The pad may have no click and no modifier now.
        ShowWindow(Settings(), SW_SHOW);
        for (const auto& [form, place] : {std::pair{kSettings, kVelocityTile},
                                          {kVelocity, kBack},
                                          {kSettings, kDeadZoneTile},
                                          {kDeadZones, kBack},
                                          {kSettings, kExit},
                                          {kExitDialog, kYes}}) {
            const std::string_view caption = form;
            ASSERT_SOON(FormShown(caption));
            SendClick(FindForm(caption), place);
        }
        EXPECT_EQ(pexaro->WaitForExit(), 0U);
    }
}

}  // namespace
}  // namespace e2e
