/*
 * Checks which window the pad's window actions reach and what they do to it, using real windows,
 * the real pointer and recorded key presses. A pick takes the window under the pointer and
 * remembers it; MovableTarget and PlaceTarget then work on that one. The program's own settings
 * window and certain protected windows have to survive the commands that close or terminate. One
 * test uses a second process, because only a window on another thread can be stalled while the
 * test goes on.
 */
#include "forms/form.h"
#include "gamepad/engine/window_targeting.h"
#include "platform/window_info.h"
#include "tests/gamepad/rig.h"
#include "tests/support/files.h"
#include "tests/support/process.h"
#include "tests/support/stall.h"

namespace pexaro {
namespace {

using support::MakeWindow;

// The tests point at 200, 200 to hit this rectangle and at 700, 500 to miss it.
constexpr RECT kPlace{100, 100, 400, 300};

class Targeting : public testing::Test {
protected:
    struct OwnForm : forms::Form {
        OwnForm() : Form({.width = {9000}, .height = {9000}}) {}
    } own;
    RecordedEffects input;
    // Declared after own and input, which it is constructed from.
    WindowTargeting targeting{own, input};
};

TEST_F(Targeting, CancelSuitsTheForegroundWindow) {
    const Log escape{"+esc", "-esc"};
    // 91 is the left Windows key and 66 is B, released in reverse order.
    const Log chord{"+91", "+66", "-66", "-91"};
    const Log both{"+esc", "-esc", "+91", "+66", "-66", "-91"};
    // The chord alone needs both the class and a known caption, compared without surrounding
    // blanks. The same caption on a "Plain" window gets Escape alone, and other shell windows get
    // both.
    for (const auto& [windowClass, caption, keys] : std::vector<std::tuple<std::string, std::string, Log>>{
             {"Plain", "Action Center", escape},
             {"Windows.UI.Core.CoreWindow", " Action Center ", chord},
             {"Windows.UI.Core.CoreWindow", "Windows Shell Experience Host", chord},
             {"Windows.UI.Core.CoreWindow", "Search", both},
             {"Shell_TrayWnd", "", both},
             {"Progman", "Program Manager", both}}) {
        const auto window = MakeWindow(windowClass, caption, kPlace);
        SetForegroundWindow(window.get());
        targeting.SendCancel();
        EXPECT_EQ(std::exchange(input.log, {}), keys) << windowClass << ", " << caption;
    }
}

TEST_F(Targeting, ARefusedPickKeepsTheFormerTarget) {
    const auto window = MakeWindow("Plain", "target", kPlace);
    // The child covers the point that is picked, which shows that the pick climbs to the top-level
    // window.
    const auto child = MakeWindow("Plain", "", {0, 0, 300, 200}, WS_CHILD | WS_VISIBLE, window.get());
    support::MovePointer({200, 200});
    EXPECT_EQ(targeting.PickTargetWindow(), window.get());
    support::MovePointer({700, 500});
    // Nothing lies under the pointer here, so the pick reports null but must not forget the
    // earlier window.
    EXPECT_EQ(targeting.PickTargetWindow(), nullptr);
    ASSERT_TRUE(targeting.MovableTarget());
    EXPECT_EQ(targeting.MovableTarget()->bounds, kPlace);
    ShowWindow(window.get(), SW_MAXIMIZE);
    EXPECT_FALSE(targeting.MovableTarget());
}

TEST_F(Targeting, AHiddenTargetIsGone) {
    // Created first so that the target lies above it. Once the target is hidden, this is the
    // window under the unmoved pointer, and it becomes the new target.
    const auto beneath = MakeWindow("Plain", "beneath", {150, 150, 500, 500});
    const auto window = MakeWindow("Plain", "target", kPlace);
    support::MovePointer({200, 200});
    ASSERT_EQ(targeting.PickTargetWindow(), window.get());
    ShowWindow(window.get(), SW_HIDE);
    EXPECT_EQ(targeting.MovableTarget().value().bounds, support::BoundsOf(beneath.get()));
}

TEST_F(Targeting, AProtectedWindowIsSparedBehindItsGhostToo) {
    // Static so that the lambda below can read it without a capture; each round of the loop
    // changes its answer.
    static HWND hung = nullptr;
    struct Bar : forms::Form {
        Bar() : Form({.caption = "Tolvane"}) { Load(); }
    } bar;
    const auto plain = MakeWindow("Plain", "", kPlace);
    const auto ghost = MakeWindow("Ghost", "", kPlace);
    WindowTargeting seeing{own, input, [](HWND) { return hung; }};
    own.Load();
    support::MovePointer({200, 200});
    // Both windows are this program's, and so terminating either closes its settings window.
    for (HWND window : {bar.hWnd(), plain.get()}) {
        hung = window;
        seeing.TerminateTargetWindow();
        support::PumpMessages();
        EXPECT_EQ(own.IsLoaded(), window == bar.hWnd());
    }
}

TEST_F(Targeting, ABusyWindowGetsOneStepAtATimeAndAResponsiveOneEveryStep) {
    const support::TempFolder folder;
    const support::Process program(folder.StandIn("target.exe"));
    HWND window = nullptr;
    ASSERT_SOON(IsWindowVisible(window = platform::FindTopLevelWindow(support::kStandInClass)));
    support::MovePointer(support::CenterOf(window));
    const auto step = [this] {
        RECT bounds = targeting.MovableTarget().value().bounds;
        OffsetRect(&bounds, 0, 10);
        targeting.PlaceTarget(bounds);
        return bounds;
    };
    RECT asked{};
    {
        const support::Stall stall(window, support::kStallNow);
        asked = step();
        support::PumpFor(100);
        // The step sent to the stalled window has not been carried out, so no target is offered
        // and no second step can pile up behind it.
        EXPECT_FALSE(targeting.MovableTarget());
    }
    for (int steps = 0; steps < 3; ++steps) {
        // The first wait is for the step sent during the stall. Each later step starts from bounds
        // that have already arrived, 10 pixels further down each time.
        ASSERT_SOON(support::BoundsOf(window) == asked);
        asked = step();
    }
}

TEST_F(Targeting, TheSettingsWindowIsNeitherClosedNorMaximized) {
    own.Show();
    // With a maximize box present, a missing one cannot be the reason why the window stays
    // unmaximized.
    SetWindowLongW(own.hWnd(), GWL_STYLE, GetWindowLongW(own.hWnd(), GWL_STYLE) | WS_MAXIMIZEBOX);
    support::MovePointer({200, 200});
    targeting.ToggleMaximizeWindow();
    targeting.CloseTargetWindow();
    targeting.TerminateTargetWindow();
    // Lets any posted close message arrive before the window is checked.
    support::PumpMessages();
    EXPECT_TRUE(own.IsLoaded());
    EXPECT_FALSE(IsZoomed(own.hWnd()));
    EXPECT_EQ(targeting.PickTargetWindow(), own.hWnd());
}

}  // namespace
}  // namespace pexaro
