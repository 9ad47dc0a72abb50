/*
 * Checks the two decisions made at program start: whether to run, restart elevated or end, and
 * what state results from the stored settings. The first is a function of the arguments and the
 * desktop name. The second is tested by writing odd values, loading them, and then reading both
 * the state and the store.
 */
#include "gamepad/startup.h"

#include "gamepad/settings.h"
#include "platform/settings.h"
#include "tests/support/check.h"

namespace pexaro {
namespace {

TEST(PexaroStartup, TheFirstWordDecides) {
    using enum Startup;
    // Only the first word counts, without regard to case, slashes or hyphens, and "runas" may sit
    // anywhere in it. "uac" is accepted on the WinLogon desktop alone and outweighs "runas", so
    // "runasuac" ends on the default desktop.
    for (const auto& [arguments, desktop, expected] :
         std::vector<std::tuple<std::string, std::string, Startup>>{{"", "Default", RestartElevated},
                                                                    {"/RunAs now", "Default", Run},
                                                                    {"r-u-n/a-s", "Default", Run},
                                                                    {"xrunasx", "", Run},
                                                                    {"help runas", "Default", End},
                                                                    {"-UAC", "WinLogon", Run},
                                                                    {"uac", "Default", End},
                                                                    {"runasuac", "Default", End}}) {
        EXPECT_EQ(DecideStartup(arguments, desktop), expected) << arguments;
    }
}

TEST(PexaroStartup, SettingsAreReadAndEmptyBindingsWrittenBack) {
    constexpr platform::SettingsSection buttons{"Kestrune", "ButtonMap"};
    constexpr platform::SettingsSection pointer{"Kestrune", "Pointer"};
    buttons.Write("AButton", "");
    buttons.Write("BButton", "junk");
    buttons.Write("LThumbUp", "junk");
    buttons.Write("LThumbDown", "-12.5");
    pointer.Write("MaxWheelSpeed", "1e308");

    SharedState state;
    LoadSettings(state);
    std::string stored;
    for (const char* key : {"AButton", "Menu", "BButton", "YButton", "XButton", "LeftBumper", "RightBumper",
                            "LeftStick", "RightStick", "DLeft", "DRight", "DUp", "DDown", "Change"}) {
        stored += buttons.Read(key) + ' ';
    }
    // Only empty entries are filled with their default code; "junk" stays in the store as it was.
    EXPECT_EQ(stored, "1 2 junk 4 5 6 7 8 9 10 11 12 13 14 ");
    const DeadZoneBounds& bounds = state.DeadZoneBounds;
    // Unreadable text and a number beyond the range both load as 0, -12.5 rounds to the even -12,
    // and settings without an entry get their defaults, -4000 and 5.
    EXPECT_THAT((std::array{bounds.LThumbUp, bounds.LThumbDown, bounds.RThumbLeft,
                            state.MotionSettings.MaxWheelSpeed, state.MotionSettings.MaxPointerSpeed}),
                testing::ElementsAre(0, -12, -4000, 0, 5));
}

}  // namespace
}  // namespace pexaro
