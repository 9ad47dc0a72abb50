/*
 * Tests how button codes turn into mouse, keyboard and window actions, from a played gamepad
 * through the poller to a log of effects. Hold polls once with the given buttons down and returns
 * what that poll logged, so a test is a series of holds with the expected log for each. The order
 * of the holds matters, because what a release does depends on what was pressed before it.
 */
#include "tests/gamepad/rig.h"

namespace pexaro {
namespace {

constexpr WORD kA = XINPUT_GAMEPAD_A, kB = XINPUT_GAMEPAD_B, kTab = XINPUT_GAMEPAD_Y,
               kModifier = XINPUT_GAMEPAD_BACK;

// Each row binds its code to A and holds the modifier, if any, before A goes down and after it
// comes up. Codes without a meaning must do nothing; 65537 is among them because cut to 16 bits it
// would become 1, the left button.
TEST(Actions, EachCodeHasItsPressAndItsRelease) {
    struct Case {
        std::string code;
        Log press, release;
        WORD modifier = 0;
    };
    for (const Case& test : std::vector<Case>{
             {"1", {"+left"}, {"-left"}},
             {"2", {}, {"+right", "-right"}},
             {"2", {}, {"+middle", "-middle"}, kModifier},
             {"3", {"cancel"}, {}},
             {"4", {"+tab"}, {"-tab", "-shift"}},
             {"4", {"+shift", "+tab"}, {"-tab", "-shift"}, kModifier},
             {"5", {"close"}, {}},
             {"5", {"terminate"}, {}, kModifier},
             {"6", {"minimize"}, {}},
             {"7", {"maximize"}, {}},
             {"8", {"push"}, {}},
             {"9", {"pull"}, {}},
             {"10", {"+37", "-37"}, {}},
             {"11", {"+39", "-39"}, {}},
             {"12", {"+38", "-38"}, {}},
             {"13", {"+40", "-40"}, {}},
             {"14", {}, {"settings"}},
             {"15", {}, {}},
             {"0", {}, {}},
             {"16", {}, {}},
             {"65537", {}, {}},
             {"left", {}, {}},
         }) {
        SCOPED_TRACE(test.code);
        Rig rig;
        rig.state.ButtonMapCodes[IndexOf(Button::A)] = test.code;
        rig.Hold(test.modifier);
        EXPECT_EQ(rig.Hold(test.modifier | kA), test.press);
        EXPECT_EQ(rig.Hold(test.modifier | kA), Log{}) << "nothing repeats";
        EXPECT_EQ(rig.Hold(test.modifier), test.release);
    }
}

TEST(Actions, TheModifierCallsUpTheSettingsOnlyWhenItWasNotUsed) {
    // A trigger, or a stick at 3000, does not count as use of the modifier; a stick at 9000 or
    // another button does.
    for (const auto& [between, called] :
         std::vector<std::pair<XINPUT_GAMEPAD, bool>>{{Triggers(200, 0, kModifier), true},
                                                      {Sticks(3000, 0, 0, 0, kModifier), true},
                                                      {Sticks(0, 0, 9000, 0, kModifier), false},
                                                      {Triggers(0, 0, kModifier | kB), false}}) {
        Rig rig;
        rig.Hold(kModifier);
        rig.Poll(between);
        rig.Hold(kModifier);
        EXPECT_EQ(rig.Hold(0), called ? Log{"settings"} : Log{});
    }
}

TEST(Actions, TheLeftButtonIsReleasedOnce) {
    Rig rig;
    rig.state.ButtonMapCodes[IndexOf(Button::B)] = "1";
    // Both buttons carry code 1 here, so the first of them to come up releases the left button and
    // the second has nothing left to release.
    rig.Hold(kA | kB);
    EXPECT_EQ(rig.Hold(kB), Log{"-left"});
    EXPECT_EQ(rig.Hold(0), Log{});
}

TEST(Actions, RebindingAHeldButtonLeavesNothingStuck) {
    Rig rig;
    rig.Hold(kModifier);
    rig.Hold(kModifier | kTab);
    // From here on no button has its old code, so the release must go by what was pressed and not
    // by the current map.
    rig.state.ButtonMapCodes.fill("15");
    EXPECT_EQ(rig.Hold(0), (Log{"-tab", "-shift"}));
    EXPECT_FALSE(rig.state.ModifierHeld);
}

TEST(Actions, NothingIsPressedAfterAStopInsideAPoll) {
    Rig rig;
    // This handler is attached after the rig's own, so B's cancel has already happened when the
    // poller stops. The other button, held in the same poll, must then stay unpressed.
    rig.poller.OnButtonDown += [&](Button) { rig.poller.Stop(); };
    EXPECT_EQ(rig.Hold(kB | kTab), Log{"cancel"});
}

TEST(Actions, ADisconnectReleasesWhatIsHeldAndNothingElse) {
    // An ordinary release of code 4 logs both -tab and -shift, but a disconnect lets go of Tab
    // alone when Shift was not down.
    for (const auto& [held, released] :
         std::vector<std::pair<WORD, Log>>{{XINPUT_GAMEPAD_START, {}}, {kTab, {"-tab"}}, {kA, {"-left"}}}) {
        Rig rig;
        rig.Hold(held);
        EXPECT_EQ(rig.Unplug(), released);
    }
    Rig rig;
    rig.Hold(kModifier);
    rig.Hold(kModifier | kA | kTab);
    // Although the modifier was down, losing the pad must not call up the settings.
    EXPECT_EQ(rig.Unplug(), (Log{"-left", "-tab", "-shift"}));
    // The disconnect has already released these, so a second call finds nothing held.
    rig.actions.ReleaseHeldInput();
    EXPECT_EQ(rig.Take(), Log{});
}

}  // namespace
}  // namespace pexaro
