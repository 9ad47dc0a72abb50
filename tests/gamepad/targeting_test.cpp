#include "forms/form.h"
#include "gamepad/engine/window_targeting.h"
#include "tests/gamepad/rig.h"

namespace pexaro {
namespace {

using support::MakeWindow;

constexpr RECT kPlace{100, 100, 400, 300};

class Targeting : public testing::Test {
protected:
    struct OwnForm : forms::Form {
        OwnForm() : Form({.width = {9000}, .height = {9000}}) {}
    } own;
    RecordedEffects input;
    WindowTargeting targeting{own, input};
};

TEST_F(Targeting, CancelSuitsTheForegroundWindow) {
    const Log escape{"+esc", "-esc"};
    const Log chord{"+91", "+66", "-66", "-91"};
    const Log both{"+esc", "-esc", "+91", "+66", "-66", "-91"};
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
    const auto child = MakeWindow("Plain", "", {0, 0, 300, 200}, WS_CHILD | WS_VISIBLE, window.get());
    support::MovePointer({200, 200});
    EXPECT_EQ(targeting.PickTargetWindow(), window.get());
    support::MovePointer({700, 500});
    EXPECT_EQ(targeting.PickTargetWindow(), nullptr);
    ASSERT_TRUE(targeting.MovableTarget());
    EXPECT_EQ(targeting.MovableTarget()->bounds, kPlace);
    ShowWindow(window.get(), SW_MAXIMIZE);
    EXPECT_FALSE(targeting.MovableTarget());
}

TEST_F(Targeting, TheSettingsWindowIsNeitherClosedNorMaximized) {
    own.Show();
    SetWindowLongW(own.hWnd(), GWL_STYLE, GetWindowLongW(own.hWnd(), GWL_STYLE) | WS_MAXIMIZEBOX);
    support::MovePointer({200, 200});
    targeting.ToggleMaximizeWindow();
    targeting.CloseTargetWindow();
    targeting.TerminateTargetWindow();
    support::PumpMessages();
    EXPECT_TRUE(own.IsLoaded());
    EXPECT_FALSE(IsZoomed(own.hWnd()));
    EXPECT_EQ(targeting.PickTargetWindow(), own.hWnd());
}

}  // namespace
}  // namespace pexaro
