/*
 * Runs the program's parts for a long time and checks that nothing builds up: no key left held, no
 * allocation while idle, no resource lost by opening and closing windows. The first test drives
 * the rig with random pad states, whereas the other two work on the real windows. The idle test
 * relies on the replaced operator new below, which counts allocations for the whole program.
 */
#include <cstdlib>
#include <set>

#include "gamepad/windows/dead_zone_screen.h"
#include "gamepad/windows/exit_dialog.h"
#include "gamepad/windows/mapping_screen.h"
#include "gamepad/windows/settings_window.h"
#include "gamepad/windows/velocity_screen.h"
#include "tests/gamepad/rig.h"
#include "tests/support/random_pad.h"
#include "tests/support/resources.h"

namespace {

// Never reset, so a reader takes the difference between two readings.
size_t allocations = 0;

}  // namespace

// Replaced for the whole test program, to count.
void* operator new(size_t size) {
    ++allocations;
    // Memory comes from malloc because a new expression here would call this function again. Null
    // must become bad_alloc, since this form of operator new may not return it.
    void* block = std::malloc(size);
    return block ? block : throw std::bad_alloc();
}

namespace pexaro {
namespace {

TEST(GamepadSteadiness, NothingStaysHeldThroughAHundredThousandRandomStates) {
    support::RandomPad random;
    Rig rig;
    std::set<std::string> held;
    // Counted so that the test cannot pass merely because the random states press nothing.
    size_t presses = 0;
    const auto follow = [&](const Log& log) {
        for (const std::string& effect : log) {
            // Entries such as "move 3 0" or "pick" begin with a letter and are ignored, as they
            // hold nothing down.
            if (effect[0] == '+') {
                held.insert(effect.substr(1));
                ++presses;
            } else if (effect[0] == '-') {
                held.erase(effect.substr(1));
            }
        }
    };
    for (int step = 1; step <= 100'000; ++step) {
        const auto [result, gamepad] = random.Next();
        follow(rig.Poll(gamepad, result));
        follow(rig.Tick());
        if (result == ERROR_DEVICE_NOT_CONNECTED) {
            // The release has to come in the same step as the loss of the pad, not at some later
            // poll.
            ASSERT_THAT(held, testing::IsEmpty()) << "unplugged at step " << step;
        }
        if (step % 100 != 0) {
            continue;
        }
        // A neutral pad must release everything. Doing this before the codes and speeds change
        // also means that no press begins under one binding and ends under another.
        follow(rig.Poll({}));
        ASSERT_THAT(held, testing::IsEmpty()) << "neutral at step " << step;

        for (std::string& code : rig.state.ButtonMapCodes) {
            code = std::to_string(random.Below(17));
        }
        for (const auto& setting : kMotionSettings) {
            rig.state.MotionSettings.*setting.value =
                random.Pick<int>({setting.byDefault, 0, -1, INT_MAX, INT_MIN});
        }
        for (const auto& setting : kDeadZoneSettings) {
            // The default takes two of the five places, which leaves ordinary bounds in play more
            // often than each extreme.
            rig.state.DeadZoneBounds.*setting.value =
                random.Pick<int>({setting.byDefault, setting.byDefault, 500, INT_MAX, INT_MIN});
        }
    }
    EXPECT_GT(presses, 10'000U);
}

TEST(GamepadSteadiness, AnIdleTickAllocatesNothing) {
    frmSettings& settings = frmSettings::Get();
    frmThumb::Get();
    support::StandInPad& pad = support::StandInPad::Shared();
    // Between two battery checks, one of which may be followed by the overlay check.
    size_t quietest = SIZE_MAX;
    for (int attempt = 0; attempt < 10 && quietest > 0; ++attempt) {
        const unsigned polls = pad.polls;
        // Built before the counter is read, so that whatever std::function allocates is not
        // counted.
        const std::function<bool()> polledEnough = [&] { return pad.polls > polls + 12; };
        const size_t before = allocations;
        ASSERT_TRUE(support::WaitFor(polledEnough));
        // The smallest growth of up to ten stretches is kept, because a periodic check may
        // allocate in some of them; one stretch without any allocation is enough.
        quietest = std::min(quietest, allocations - before);
    }
    EXPECT_TRUE(settings.isconnected);
    EXPECT_EQ(quietest, 0U);
    forms::Form::UnloadAll();
}

TEST(GamepadSteadiness, FiveHundredCyclesOfEveryWindowLeakNothing) {
    frmSettings& settings = frmSettings::Get();
    const auto cycle = [&] {
        for (const POINT tile : {POINT{90, 172}, POINT{460, 172}, POINT{90, 292}}) {
            // Shown again for each tile, since the click leads to another screen and the next tile
            // needs this window back.
            settings.Show();
            SendMessageW(support::ChildAt(settings.hWnd(), tile), WM_MOUSEMOVE, 0, MAKELPARAM(200, 2));
            support::SendClick(settings.hWnd(), tile);
            HWND screen = GetActiveWindow();
            ASSERT_NE(screen, settings.hWnd());
            support::PumpMessages();
            support::SendClick(screen, {690, 580});
            ASSERT_FALSE(IsWindow(screen));
        }
        support::SendClick(settings.hWnd(), {64, 580});
        ASSERT_TRUE(support::FormShown("Form1"));
        support::SendClick(frmCloseDialog::Get().hWnd(), {192, 150});
    };
    // The result is a text that names any growth, so an empty one means that 500 cycles left
    // nothing behind.
    EXPECT_EQ(support::GrowthOver(500, cycle), "");
    forms::Form::UnloadAll();
}

}  // namespace
}  // namespace pexaro
