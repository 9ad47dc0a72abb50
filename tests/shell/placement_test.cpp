#include "shell/taskbar/placement.h"

#include "shell/startmenu/start_menu.h"
#include "shell/taskbar/taskbar.h"
#include "tests/support/check.h"

namespace tolvane {
namespace {

constexpr RECT kScreen{0, 0, 1920, 1080};

BarPlacement Place(const RECT& workArea) {
    return PlaceBar({shared::Rectangle::FromWinRect(kScreen), true, shared::Rectangle::FromWinRect(workArea)})
        .value();
}

TEST(Placement, TheBarAndItsPopupsFollowTheReservedEdge) {
    struct Case {
        RECT workArea, bar;
        POINT menu, clock;
    };
    for (const auto& [workArea, bar, menu, clock] : {
             Case{kScreen, {0, 1048, 1920, 1080}, {0, 318}, {1382, 737}},
             Case{{0, 0, 1920, 1040}, {0, 1048, 1920, 1080}, {0, 318}, {1382, 737}},
             Case{{40, 40, 1880, 1080}, {0, 0, 1920, 32}, {0, 32}, {1382, 33}},
             Case{{40, 0, 1880, 1080}, {0, 0, 32, 1080}, {32, 0}, {33, 770}},
             Case{{0, 0, 1880, 1040}, {1888, 0, 1920, 1080}, {1127, 0}, {1349, 770}},
         }) {
        SCOPED_TRACE(workArea);
        const BarPlacement placement = Place(workArea);
        EXPECT_EQ(placement.bar, bar);
        EXPECT_EQ(placement.reservation,
                  workArea == kScreen ? std::optional(RECT{0, 0, 1920, 1048}) : std::nullopt);
        EXPECT_EQ(PlaceStartMenu(placement.edge, bar, {761, 730}), menu);
        EXPECT_EQ(PlaceClockPopup(placement.edge, bar, {538, 310}), clock);
    }
    EXPECT_FALSE(PlaceBar({})) << "without a primary monitor nothing moves and nothing is reserved";
}

// Wine tells a new work area only to the process that set it.
TEST(Placement, TheBarReservesItsStrip) {
    RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoW(SPI_SETWORKAREA, 0, &screen, 0);
    frmTask::Get().Unload();
    RECT workArea{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    EXPECT_EQ(workArea, (RECT{0, 0, screen.right, screen.bottom - 32}));
}

TEST(Placement, TheBarAndTheStartMenuAreTopmostFromTheirCreation) {
    static std::vector<std::wstring> topmost;
    const HOOKPROC watch = [](int code, WPARAM, LPARAM data) -> LRESULT {
        const auto* window = code == HCBT_CREATEWND ? reinterpret_cast<CBT_CREATEWNDW*>(data)->lpcs : nullptr;
        if (window && window->lpszName && (window->dwExStyle & WS_EX_TOPMOST)) {
            topmost.emplace_back(window->lpszName);
        }
        return 0;
    };
    const platform::Owner<HHOOK, UnhookWindowsHookEx> hook(
        SetWindowsHookExW(WH_CBT, watch, nullptr, GetCurrentThreadId()));
    frmTask::Get().Unload();
    frmStartMenu::Get().Unload();
    EXPECT_THAT(topmost, testing::IsSupersetOf({L"Tolvane", L"Start Menu"}));
}

TEST(Placement, AHorizontalBarHasAPlaceForEverySlot) {
    const BarLayout layout = Place(kScreen).layout;
    ASSERT_EQ(layout.chain.size(), 26U);
    EXPECT_THAT((std::array{layout.chain[0], layout.chain[1], layout.chain[5], layout.chain[25], layout.clock,
                            layout.audio, layout.switchDesktop}),
                testing::ElementsAreArray<POINT>(
                    {{0, 1}, {34, 1}, {170, 1}, {850, 1}, {1754, 1}, {1854, 1}, {1887, 1}}));
}

TEST(Placement, AVerticalBarHasSixSlotsAndTheClockAfterTheAudioButton) {
    const BarLayout layout = Place({32, 0, 1920, 1080}).layout;
    ASSERT_EQ(layout.chain.size(), 11U);
    EXPECT_THAT((std::array{layout.chain[0], layout.chain[1], layout.chain[10], layout.audio, layout.clock,
                            layout.switchDesktop}),
                testing::ElementsAreArray<POINT>({{0, 1}, {1, 35}, {1, 342}, {1, 978}, {1, 1013}, {1, 1047}}));
}

}  // namespace
}  // namespace tolvane
