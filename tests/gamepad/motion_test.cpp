/*
 * Tests the arithmetic that turns stick and trigger values into pointer, window and wheel steps,
 * then the same motion through the rig. The first tests call the functions with a hand-made state
 * and check limits and overflow. The later ones alternate Poll, which feeds in a new pad state,
 * with Tick, which carries out one step of the motion that state calls for.
 */
#include "gamepad/engine/motion_math.h"
#include "tests/gamepad/rig.h"

namespace pexaro {
namespace {

constexpr WORD kModifier = XINPUT_GAMEPAD_BACK;

// Both sticks get the same vector, so one state serves the pointer and the window functions alike.
SharedState Driving(StickVector stick, BYTE brake = 0, BYTE throttle = 0) {
    SharedState state = DefaultState();
    state.LeftStickVector = state.RightStickVector = stick;
    state.PadState.Gamepad = Triggers(brake, throttle);
    return state;
}

TEST(Motion, ThePointerStep) {
    // The stick's y grows upwards and the screen's downwards, so 1 gives -7. Half a deflection is
    // 3.5 and is cut to 3. Full brake leaves 1 pixel, full throttle gives 26, and a brake of 51, a
    // fifth of its range, takes that down to 22.
    for (const auto& [state, step] : std::vector<std::pair<SharedState, POINT>>{
             {Driving({1, 0}), {7, 0}},
             {Driving({0, 1}), {0, -7}},
             {Driving({-1, -1}), {-7, 7}},
             {Driving({0.5, 0}), {3, 0}},
             {Driving({1, 0}, 255), {1, 0}},
             {Driving({1, 0}, 0, 255), {26, 0}},
             {Driving({1, 0}, 51, 255), {22, 0}},
         }) {
        EXPECT_EQ(PointerStep(state), step);
    }
    SharedState state = Driving({1, 0}, 0, 255);
    state.ModifierHeld = true;
    state.MotionSettings.MaxResizeWindowAcceleration = 50;
    // Under the modifier the resize acceleration counts for the pointer as well, which makes 56
    // out of 26.
    EXPECT_EQ(PointerStep(state), (POINT{56, 0}));
    state.MotionSettings.MaxPointerSpeed = INT_MAX;
    // A speed too large to compute with gives no step at all instead of a wrapped one.
    EXPECT_EQ(PointerStep(state), std::nullopt);
}

TEST(Motion, AMovedWindowKeepsAHundredPixelsOnTheVirtualScreen) {
    constexpr RECT kSingle{0, 0, 1920, 1080};
    constexpr RECT kLeftAndAbove{-1920, -200, 1920, 1080};
    struct Case {
        SharedState state;
        POINT from;
        RECT screen;
        POINT to;
    };
    // The window is 400 by 300, so on the single screen its left edge stays between 0 + 100 - 400
    // = -300 and 1920 - 100 = 1820, and its top between -200 and 980. From 1815 a step of 11 would
    // reach 1826 and is held at 1820. With the origin at -1920, -200 the lower limits become -2220
    // and -400.
    for (const auto& [state, from, screen, to] : std::vector<Case>{
             {Driving({1, 1}), {100, 100}, kSingle, {111, 89}},
             {Driving({1, 0}, 0, 255), {100, 100}, kSingle, {131, 100}},
             {Driving({1, 0}, 255, 255), {100, 100}, kSingle, {101, 100}},
             {Driving({1, -1}), {1815, 975}, kSingle, {1820, 980}},
             {Driving({-1, 1}), {-295, -195}, kSingle, {-300, -200}},
             {Driving({-1, 0}), {-1000, 100}, kLeftAndAbove, {-1011, 100}},
             {Driving({-1, 1}), {-2215, -395}, kLeftAndAbove, {-2220, -400}},
             {Driving({1, -1}), {1815, 975}, kLeftAndAbove, {1820, 980}},
         }) {
        EXPECT_EQ(MovedWindow(state, {from.x, from.y, from.x + 400, from.y + 300}, screen),
                  (RECT{to.x, to.y, to.x + 400, to.y + 300}));
    }
}

TEST(Motion, AResizeIsWholeOrNothing) {
    EXPECT_EQ(ResizedWindow(Driving({1, 1}), {10, 10, 110, 110}), (RECT{10, 10, 121, 99}));
    EXPECT_EQ(ResizedWindow(Driving({1, 0}, 255), {10, 10, 110, 110}), (RECT{10, 10, 112, 110}));
    // The height of 27 would shrink by 11 to 16, which is refused, and the width, which could have
    // grown, is left alone too.
    EXPECT_EQ(ResizedWindow(Driving({1, 1}), {10, 10, 110, 37}), std::nullopt);
    SharedState extreme = Driving({1, 0});
    // The step itself still fits an int, but added to the right edge at 110 it would overflow.
    extreme.MotionSettings.MaxResizeWindowSpeed = INT_MAX - 5;
    EXPECT_EQ(ResizedWindow(extreme, {10, 10, 110, 110}), std::nullopt);
}

TEST(Motion, TheWheelStepGrowsOnlyUnderAFullPress) {
    const MotionSettings settings = DefaultsOf(kMotionSettings);
    struct Case {
        int difference, boost, step, nextBoost;
    };
    // Up to 100 the wheel rests and an old boost is cleared. From 101 to 254 the step is a flat
    // 10, and at 255 the boost rises by 20 a call.
    for (auto [difference, boost, step, nextBoost] :
         {Case{100, 80, 0, 0}, Case{101, 0, 10, 0}, Case{254, 0, 10, 0}, Case{255, 0, 30, 20},
          Case{255, 100, 40, 120}}) {
        // WheelStep updates boost in place, which is why the case is unpacked by value and boost
        // is compared afterwards.
        EXPECT_EQ(WheelStep(settings, difference, boost), step);
        EXPECT_EQ(boost, nextBoost);
    }
}

TEST(Motion, OnlyTheSignOfTheSpeedDecidesWhichWayTheWheelTurns) {
    std::int32_t noBoost = 0;
    EXPECT_EQ(WheelStep({.MaxWheelSpeed = -10}, 200, noBoost), -10);
    for (const int speed : {10, -10, INT_MAX, INT_MIN}) {
        for (const int acceleration : {20, INT_MAX, -20, INT_MIN}) {
            const MotionSettings settings{.MaxWheelSpeed = speed, .MaxWheelAcceleration = acceleration};
            std::int32_t boost = 0;
            // Long enough for an unlimited boost to show: 20 a tick would add up to 400,000, far
            // above SHRT_MAX, and INT_MAX would overflow at the second addition.
            for (int tick = 0; tick < 20'000; ++tick) {
                // Multiplying by the sign of the speed makes the right direction positive, so one
                // range check covers both. A refused step counts as 0.
                const int step = WheelStep(settings, 255, boost).value_or(0) * (speed < 0 ? -1 : 1);
                ASSERT_TRUE(step >= 0 && step <= SHRT_MAX) << speed << ' ' << acceleration << ": " << step;
            }
        }
    }
}

TEST(Motion, TheTriggersScrollWhileTheSticksRest) {
    Rig rig;
    // A press turns the wheel by 1 at once, and the full steps follow with the ticks.
    EXPECT_EQ(rig.Poll(Triggers(200, 0)), Log{"wheel 1"});
    EXPECT_EQ(rig.Tick(), Log{"wheel 10"});
    EXPECT_EQ(rig.Poll(Triggers(200, 200)), Log{"wheel -1"});
    // Equal triggers cancel each other out: the difference is 0.
    EXPECT_EQ(rig.Tick(), Log{});
    rig.Poll(Triggers(0, 200));
    EXPECT_EQ(rig.Tick(), Log{"wheel -10"});
    rig.Poll(Triggers(0, 200, kModifier));
    EXPECT_EQ(rig.Tick(), Log{"hwheel 10"});
    rig.Unplug();
    EXPECT_EQ(rig.Tick(), Log{});
}

TEST(Motion, ATriggerThatSpedAStickDoesNotGoOnToScroll) {
    Rig rig;
    rig.Poll(Sticks(32767, 0));
    // The fields are buttons, left trigger, right trigger and then the sticks, so this is full
    // throttle with the left stick pushed right.
    EXPECT_EQ(rig.Poll({0, 0, 255, 32767, 0, 0, 0}), Log{"move 0 0"});
    EXPECT_EQ(rig.Tick(), Log{"move 26 0"});
    EXPECT_EQ(rig.Poll(Triggers(0, 255)), Log{"pick"});
    // The trigger is still down after the stick has come to rest, but it belonged to the pointer
    // and must not start to scroll.
    EXPECT_EQ(rig.Tick(), Log{});
    rig.Poll({});
    EXPECT_EQ(rig.Poll(Triggers(0, 200)), Log{}) << "this press only lifts the block";
    EXPECT_EQ(rig.Tick(), Log{"wheel -10"});
}

TEST(Motion, TheRightStickMovesOrUnderTheModifierResizes) {
    Rig rig;
    rig.Poll(Sticks(0, 0, 32767, 0));
    rig.Tick();
    EXPECT_EQ(rig.effects.target.bounds, (RECT{111, 100, 511, 400}));
    rig.Poll(Sticks(0, 0, 32767, 0, kModifier));
    rig.Tick();
    // Only the right edge moves, from 511 to 522, since the modifier turns the same deflection
    // into a resize.
    EXPECT_EQ(rig.effects.target.bounds, (RECT{111, 100, 522, 400}));
    // Stick and modifier stay as they were, so the unsizable target and then the open overlay are
    // each what holds the bounds still.
    rig.effects.target.sizable = false;
    rig.Tick();
    rig.effects.target.sizable = rig.state.OverlayActive = true;
    rig.Tick();
    EXPECT_EQ(rig.effects.target.bounds, (RECT{111, 100, 522, 400}));
}

}  // namespace
}  // namespace pexaro
