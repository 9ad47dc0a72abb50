#include "shared/geometry.h"
#include "shared/input_desktop.h"
#include "shared/processes.h"
#include "shared/screen.h"
#include "tests/support/check.h"
#include "tests/support/files.h"
#include "tests/support/process.h"

namespace shared {
namespace {

using testing::ElementsAre;

constexpr auto Box = Rectangle::FromLTRB;

TEST(Geometry, ARectangleFromEdgesHasEveryField) {
    const Rectangle expected{.Y = 5,
                             .X = -1920,
                             .Width_ = 1920,
                             .Height = 1075,
                             .Location = {.Y = 5, .X = -1920},
                             .Size = {.Height_ = 1075, .Width_ = 1920},
                             .Top = 5,
                             .Left = -1920,
                             .Bottom = 1080,
                             .Right = 0};
    EXPECT_EQ(Box(-1920, 5, 0, 1080), expected);
}

TEST(Geometry, OperationsFollowTheSystemsRules) {
    const Rectangle a = Box(0, 0, 10, 10);
    EXPECT_EQ(Rectangle::OffsetRectangle({.Y = 2, .X = 1}, a), Box(1, 2, 11, 12));
    EXPECT_EQ(Rectangle::InflateRectangle(a, 1, -2), Box(-1, 2, 11, 8));
    EXPECT_EQ(Rectangle::SubtractRectangle(a, Box(0, 6, 10, 20)), Box(0, 0, 10, 6));
    EXPECT_EQ(Rectangle::SubtractRectangle(a, Box(2, 2, 4, 4)), a);
    EXPECT_EQ(Rectangle::UnionRectangle(a, Box(5, 5, 20, 30)), Box(0, 0, 20, 30));
    EXPECT_EQ(Rectangle::IntersectRectangle(a, Box(10, 0, 20, 10)), Rectangle::EmptyRectangle());
    EXPECT_FALSE(Rectangle::IntersectsWith(a, Box(10, 0, 20, 10)));
    EXPECT_TRUE(Rectangle::IntersectsWith(a, Box(9, 9, 20, 20)));
    EXPECT_TRUE(Rectangle::ContainsPoint({.Y = 5, .X = 0}, a));
    EXPECT_FALSE(Rectangle::ContainsPoint({.Y = 5, .X = 10}, a));

    Rectangle edited = a;
    edited.Left = 3;
    EXPECT_TRUE(Rectangle::EqualRectangles(edited, a)) << "the operations read X, not Left";
}

TEST(Screens, ThePrimaryOneIsFoundPastUnreadableMonitors) {
    const Screen other{Box(-100, 0, 0, 100), false, Box(-100, 0, 0, 100)};
    const Screen primary{Box(0, 0, 200, 100), true, Box(0, 0, 200, 90)};
    EXPECT_EQ(FirstPrimary({std::nullopt, other, primary}).WorkingArea, primary.WorkingArea);
    EXPECT_FALSE(FirstPrimary({other, std::nullopt}).Bounds);
}

TEST(Screens, DescribeTheRealMonitor) {
    const Rectangle bounds = Box(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    EXPECT_EQ(my.Computer.Screen.PrimaryScreen().Bounds, bounds);
    EXPECT_EQ(Screen::BoundsFromPoint({.Y = 1, .X = 1}), bounds);
    EXPECT_FALSE(Screen::WorkingAreaFromPoint({.Y = -5000, .X = -5000}));
    EXPECT_THAT(Screen::PrimaryDeviceName(),
                testing::AllOf(testing::SizeIs(32), testing::HasSubstr("DISPLAY")));
    EXPECT_THAT(
        support::MessagesShownBy(Screen::ShowDisplaySettings),
        ElementsAre(testing::HasSubstr("\r\nWidth (Pixels): " + std::to_string(bounds.Width_) + "\r\n")));
    EXPECT_EQ(InputDesktopName(), "Tolvane");
}

TEST(Processes, AreFoundByNameInAnyCase) {
    const support::TempFolder folder;
    const support::Process first(folder.StandIn("Überprogramm.exe"));
    const support::Process second(folder / "Überprogramm.exe");
    ASSERT_SOON(support::StartsOf("Überprogramm.exe").size() == 2);

    std::vector<DWORD> ids;
    EXPECT_THAT(support::MessagesShownBy([&] { ids = clsProcessWTS::GetProcessIdsByName("üBERPROGRAMM.EXE"); }),
                ElementsAre("layer_tests: 1"));
    ASSERT_THAT(ids, testing::UnorderedElementsAre(first.Id(), second.Id()));
    EXPECT_EQ(clsProcessWTS::GetProcessIdByName("üBERPROGRAMM.EXE"), ids[0]);
    EXPECT_EQ(clsProcessWTS::GetProcessIdByName("programm.exe"), 0U);
    EXPECT_EQ(clsProcessWTS::GetProcessIds().at(0), 0U);
    EXPECT_THAT(clsProcessWTS::GetProcessIds(), testing::Contains(second.Id()));
}

TEST(Processes, AccountsAreNamedWithTheirDomain) {
    SID system{SID_REVISION, 1, {SECURITY_NT_AUTHORITY}, {SECURITY_LOCAL_SYSTEM_RID}};
    EXPECT_EQ(clsProcessWTS::GetUserName(&system), "NT AUTHORITY\\SYSTEM");
    system.SubAuthority[0] = 987654;
    EXPECT_EQ(clsProcessWTS::GetUserName(&system), "\\");
}

}  // namespace
}  // namespace shared
