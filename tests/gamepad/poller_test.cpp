/*
 * Tests which events the poller raises, and in what order, as the pad's state changes. The fixture
 * attaches a recorder to its events and joins them into one string. Play sets the pad, polls once
 * and compares that string for each step, so a step describes only what changed since the one
 * before. CheckBattery is called separately and also decides whether the pad may be read on the
 * current desktop.
 */
#include "shared/input_desktop.h"
#include "tests/gamepad/rig.h"

namespace pexaro {
namespace {

constexpr WORD kA = XINPUT_GAMEPAD_A, kUp = XINPUT_GAMEPAD_DPAD_UP, kDown = XINPUT_GAMEPAD_DPAD_DOWN,
               kLeft = XINPUT_GAMEPAD_DPAD_LEFT, kRight = XINPUT_GAMEPAD_DPAD_RIGHT;

class Poller : public testing::Test {
protected:
    Poller() {
        // Indexed by IndexOf, so the names must stay in the order of the Button values; at throws
        // for an index past the end.
        static constexpr std::array kNames{"A",   "B",  "X",  "Y",    "Up",    "Down", "Left", "Right", "LSH",
                                           "RSH", "LS", "RS", "Back", "Start", "NE",   "NW",   "SE",    "SW"};
        const auto side = [](Side which) { return std::string(which == Side::Left ? "L" : "R"); };
        const auto stick = [=, this](const char* name) {
            return [=, this](Side which, SHORT x, SHORT y) {
                Add(side(which) + name + ' ' + std::to_string(x) + ',' + std::to_string(y));
            };
        };
        const auto trigger = [=, this](const char* name) {
            return [=, this](Side which, BYTE value) { Add(side(which) + name + ' ' + std::to_string(value)); };
        };
        poller.OnButtonDown += [this](Button button) { Add(std::string("+") + kNames.at(IndexOf(button))); };
        poller.OnButtonUp += [this](Button button) { Add(std::string("-") + kNames.at(IndexOf(button))); };
        poller.OnDeviceConnected += [this] { Add("connected"); };
        poller.OnDeviceDisconnected += [this] { Add("disconnected"); };
        poller.OnBatteryChange +=
            [this](auto& text, int percent) { Add(text + '=' + std::to_string(percent)); };
        poller.OnThumbChange += stick("Change");
        poller.OnThumbAlive += stick("Alive");
        poller.OnThumbDead += stick("Dead");
        poller.OnTriggerChange += trigger("Trigger");
        poller.OnTriggerDown += trigger("Down");
        poller.OnTriggerUp += trigger("Up");
    }

    struct Step {
        XINPUT_GAMEPAD gamepad;
        std::string events;
        DWORD result = ERROR_SUCCESS;
    };

    void Play(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            pad.gamepad = step.gamepad;
            pad.result = step.result;
            poller.Poll();
            // exchange empties the record, so a missed or surplus event is blamed on its own step
            // and does not spill into the next.
            EXPECT_EQ(std::exchange(events, {}), step.events) << "step " << &step - steps.data();
        }
    }

    void Add(const std::string& event) { events += (events.empty() ? "" : " ") + event; }
    static XINPUT_GAMEPAD Held(int buttons) { return Triggers(0, 0, static_cast<WORD>(buttons)); }

    SharedState state = DefaultState();
    PlayedPad pad;
    clsXInput poller{state, pad};
    std::string events;
};

TEST_F(Poller, RaisesSticksThenTriggersThenButtons) {
    // An x of -32768 is reported as -32767, so the second step, which sends -32767 itself, is no
    // change. A stick rests at 3999 and is alive from 4000, judged for each axis. 0xF3F0 holds all
    // the buttons except the four directions.
    Play({{{0xF3F0, 9, 255, -32768, 5000, 0, -4000},
           "connected LChange -32767,5000 RChange 0,-4000 LDown 9 LTrigger 9 RDown 255 RTrigger 255 "
           "+A +B +X +Y +LSH +RSH +LS +RS +Back +Start"},
          {{0xF3F0, 9, 255, -32767, 5000, 3999, -4000}, ""},
          {{0xF3F0 - kA, 9, 3, 3999, -3999, 0, -4000}, "LChange 0,0 LDead 0,0 RUp 3 RTrigger 3 -A"},
          {{0xF3F0 - kA, 9, 3, 4000, 0, 0, 0}, "LChange 4000,0 LAlive 4000,0 RChange 0,0 RDead 0,0"}});
    EXPECT_FALSE(state.LeftStickDead);
    EXPECT_TRUE(state.RightStickDead);
}

TEST_F(Poller, FollowsADirectionWithItsDiagonal) {
    // Each direction is followed by the diagonal it forms with a neighbour held in the same poll,
    // so two pressed together report NE twice and two released together report none. With both
    // Left and Right held, Left decides: Down's release gives SW, and Up's press gives NW.
    Play({{Held(kUp | kRight), "connected +Up +NE +Right +NE"},
          {Held(0), "-Up -Right"},
          {Held(kDown), "+Down"},
          {Held(kDown | kLeft), "+Left +SW"},
          {Held(kDown | kRight), "-Left -SW +Right +SE"},
          {Held(kLeft | kRight), "-Down -SW +Left"},
          {Held(kLeft | kRight | kUp), "+Up +NW"}});
}

TEST_F(Poller, RemembersHeldButtonsAcrossADisconnect) {
    // Another error, such as ERROR_EMPTY, leaves everything as it was. A real disconnect is
    // reported once and resets sticks and triggers, but A stays remembered, so its release is
    // reported after the pad is back.
    Play({{{kA, 7, 0, 9000, 0, 0, 0}, "connected LChange 9000,0 LDown 7 LTrigger 7 +A"},
          {Held(0), "", ERROR_EMPTY},
          {Held(0), "disconnected", ERROR_DEVICE_NOT_CONNECTED},
          {Held(0), "", ERROR_DEVICE_NOT_CONNECTED}});
    EXPECT_TRUE(state.LeftStickDead);
    EXPECT_EQ(state.PadState.Gamepad.bLeftTrigger, 0);
    Play({{Held(0), "connected -A"}});
}

TEST_F(Poller, NegatesTheLowerBoundsOfTheLeftStickOnly) {
    // Negated, 500 becomes a lower bound of -500 and 200 lies in the left stick's dead zone. The
    // right stick takes 500 as it stands, so 200 is below the bound and alive.
    state.DeadZoneBounds.LThumbLeft = state.DeadZoneBounds.RThumbLeft = 500;
    Play({{Sticks(200, 0, 200, 0), "connected LChange 0,0 RChange 200,0"},
          {Sticks(200, 0, 200, 0), "LChange 0,0"}});
}

TEST_F(Poller, StandsStillWhileTheOverlayIsOpen) {
    Play({{Held(kA), "connected +A"}});
    state.OverlayActive = true;
    Play({{Sticks(9000, 0), ""}});
    state.OverlayActive = false;
    // Polls under the overlay touch nothing, so A still counts as held and its release shows up
    // now, while the stick's movement in between is lost.
    Play({{Held(0), "-A"}});
}

TEST_F(Poller, ReportsTheBatteryWhenItsTextChanges) {
    // The first number picks the kind of battery and the second the level, where 1, 2 and 3 stand
    // for 33, 66 and 100 percent. The repeated first row must stay silent. The unknown kind 7
    // gives an empty name, which leaves the leading space, and an error other than a missing pad
    // gives an empty text.
    for (const auto& [battery, result, expected] :
         std::vector<std::tuple<XINPUT_BATTERY_INFORMATION, DWORD, std::string>>{
             {{1, 3}, 0, "Wired Full=100"},
             {{1, 3}, 0, ""},
             {{3, 1}, 0, "Rechargeable Low=33"},
             {{2, 2}, 0, "Alkaline Good=66"},
             {{0, 0}, 0, "Estimating...=1"},
             {{255, 4}, 0, "Charging=0"},
             {{7, 2}, 0, " Good=66"},
             {{1, 3}, ERROR_DEVICE_NOT_CONNECTED, "Disconnected=0"},
             {{1, 3}, ERROR_EMPTY, "=0"}}) {
        pad.battery = battery;
        pad.result = result;
        poller.CheckBattery();
        EXPECT_EQ(std::exchange(events, {}), expected);
    }
}

TEST_F(Poller, ReadsThePadOnlyOnTheDesktopOfItsStart) {
    Play({{Triggers(9, 0, kA), "connected LDown 9 LTrigger 9 +A"}});
    // Any name other than the input desktop's will do, and the poller notices the difference in
    // CheckBattery.
    state.StartupDesktopName = "tOLVANE";
    poller.CheckBattery();
    EXPECT_FALSE(pad.enabled);
    // CheckBattery may have reported the battery as well, which is not the subject here.
    events.clear();
    // The pad still plays the trigger and A, yet the poller must release both and then ignore new
    // input until the desktop matches again.
    Play({{Triggers(9, 0, kA), "LUp 0 LTrigger 0 -A"}, {Sticks(9000, 0, 0, 0, kUp), ""}});

    state.StartupDesktopName = shared::InputDesktopName();
    poller.CheckBattery();
    EXPECT_TRUE(pad.enabled);
    Play({{Held(kA), "+A"}});
}

}  // namespace
}  // namespace pexaro
