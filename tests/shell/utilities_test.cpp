#include <numeric>
#include <span>

#include "platform/application.h"
#include "shell/taskbar/clock_text.h"
#include "shell/taskbar/process_finder.h"
#include "shell/taskbar/siblings.h"
#include "shell/taskbar/variant_arrays.h"
#include "shell/taskbar/window_list.h"
#include "tests/support/check.h"
#include "tests/support/files.h"
#include "tests/support/process.h"

namespace tolvane {
namespace {

using support::MakeWindow;
using testing::ElementsAre;

using Array = platform::Owner<SAFEARRAY*, SafeArrayDestroy>;

VARIANT Holding(SAFEARRAY* array) {
    VARIANT value{};
    value.vt = VT_ARRAY | VT_I4;
    value.parray = array;
    return value;
}

TEST(VariantArrays, OfOneDimensionAreReversed) {
    for (const auto& [lowerBound, expected] : std::vector<std::pair<LONG, std::vector<LONG>>>{
             {0, {4, 3, 2, 1}}, {1, {4, 3, 2, 1}}, {-3, {3, 2, 1}}, {0, {1}}, {0, {}}}) {
        const Array array(SafeArrayCreateVector(VT_I4, lowerBound, static_cast<ULONG>(expected.size())));
        const std::span elements(static_cast<LONG*>(array->pvData), expected.size());
        std::iota(elements.begin(), elements.end(), 1);
        VARIANT value = Holding(array.get());
        VARIANT reference{};
        reference.vt = VT_BYREF | VT_VARIANT;
        reference.pvarVal = &value;
        EXPECT_TRUE(ReverseArrayInPlace(lowerBound == 1 ? reference : value));
        EXPECT_EQ(std::vector(elements.begin(), elements.end()), expected);
    }
}

TEST(VariantArrays, EverythingElseIsRefusedWithAMessage) {
    std::array<SAFEARRAYBOUND, 2> bounds{{{3, 0}, {4, 0}}};
    const Array table(SafeArrayCreate(VT_I4, 2, bounds.data()));
    for (auto [value, dimensions, message] : std::vector<std::tuple<VARIANT, int, std::string>>{
             {VARIANT{}, 0, "The InputArray parameter is not an array."},
             {Holding(nullptr), 0, "The input array is an empty, unallocated array."},
             {Holding(table.get()), 2,
              "The input array is multi-dimensional. ReverseArrayInPlace works only on single-dimensional "
              "arrays."}}) {
        EXPECT_EQ(NumberOfArrayDimensions(value), dimensions);
        EXPECT_THAT(support::MessagesShownBy([&value = value] { EXPECT_FALSE(ReverseArrayInPlace(value)); }),
                    ElementsAre("shell_tests: " + message));
    }
}

TEST(WindowList, HoldsVisibleBorderedWindowsOrOneNull) {
    constexpr RECT kPlace{0, 0, 200, 100};
    EXPECT_THAT(ListWindows(nullptr), ElementsAre(nullptr));
    const auto parent = MakeWindow("Plain", "parent", kPlace);
    const auto hidden = MakeWindow("Plain", "hidden", kPlace, WS_OVERLAPPEDWINDOW);
    const auto borderless = MakeWindow("Plain", "borderless", kPlace, WS_POPUP | WS_VISIBLE);
    auto child = MakeWindow("Plain", "child", kPlace, WS_CHILD | WS_VISIBLE | WS_BORDER, parent.get());
    EXPECT_THAT(ListWindows(nullptr), ElementsAre(parent.get()));
    EXPECT_THAT(ListWindows(parent.get()), ElementsAre(child.get()));
    EXPECT_EQ(WindowCycler().CycleTopLevelWindows(), nullptr) << "one window is not cycled";

    HWND stale = child.get();
    child.reset();
    EXPECT_THAT(ListWindows(stale), ElementsAre(nullptr));
}

TEST(WindowList, CyclingBringsUpTheLastWindowThatIsNotLeftOut) {
    constexpr RECT kPlace{0, 0, 200, 100};
    const std::array leftOut{MakeWindow("Static", "text", kPlace), MakeWindow("Plain", "", kPlace),
                             MakeWindow("Plain", "Start Menu", kPlace)};
    const auto back = MakeWindow("Plain", "Tolvane", kPlace);
    const auto front = MakeWindow("Plain", "front", kPlace);
    WindowCycler cycler;
    EXPECT_EQ(cycler.CycleTopLevelWindows(), back.get());
    EXPECT_TRUE(support::IsAbove(back.get(), front.get()));
    EXPECT_EQ(cycler.CycleTopLevelWindows(), front.get());
}

// The finder's first buffer is smaller than the number of processes here, so this also covers its growth.
TEST(ProcessFinder, LooksAtEveryProcessOnBothPlatforms) {
    const support::TempFolder folder;
    const std::string filler = folder.StandIn("filler.exe");
    const std::array<support::Process, 6> others{support::Process(filler), support::Process(filler),
                                                 support::Process(filler), support::Process(filler),
                                                 support::Process(filler), support::Process(filler)};
    const support::Process wanted(folder.StandIn("Wanted.exe"));
    ASSERT_SOON(support::StartsOf("Wanted.exe").size() == 1);
    EXPECT_EQ(GetPlatformId(), DWORD{VER_PLATFORM_WIN32_NT});
    for (const DWORD platformId : {VER_PLATFORM_WIN32_WINDOWS, VER_PLATFORM_WIN32_NT}) {
        EXPECT_EQ(FindProcessIdByExeName("wANTED.EXE", platformId), wanted.Id());
        EXPECT_EQ(FindProcessIdByExeName("anted.exe", platformId), 0U);
    }
}

TEST(Switcher, ReplacesTheSiblingsAndStopsItsOwnKestrune) {
    const support::TempFolder siblings(platform::ProgramFolder() + "\\Tolvane");
    const support::Process sarnique(siblings.StandIn("Sarnique.exe"));
    const support::Process earlier(siblings.StandIn("Kestrune.exe"));
    ASSERT_SOON(support::StartsOf("Kestrune.exe").size() == 1 && support::StartsOf("Sarnique.exe").size() == 1);

    Switcher switcher;
    switcher.RestartElevated();
    EXPECT_EQ(sarnique.WaitForExit(), 0U);
    EXPECT_EQ(earlier.WaitForExit(), 0U);
    ASSERT_SOON(support::StartsOf("Kestrune.exe").size() == 2);
    switcher.StopStartedSwitcher();
    ASSERT_SOON(FindProcessIdByExeName("Kestrune.exe") == 0);
}

TEST(ClockText, ShowsLocalTime) {
    const auto minuteOfDay = [](const SYSTEMTIME& time) { return time.wHour * 60 + time.wMinute; };
    SYSTEMTIME utc{};
    GetSystemTime(&utc);
    constexpr int kDay = 24 * 60;
    EXPECT_THAT((minuteOfDay(Now()) - minuteOfDay(utc) + kDay) % kDay, testing::AnyOf(330, 331));
}

TEST(ClockText, FollowsTheRegionalSettings) {
    constexpr SYSTEMTIME kMoment{2026, 3, 1, 2, 14, 5, 9, 0};
    EXPECT_EQ(TaskbarClockText(kMoment), "     3/2/2026\r\n     2:05:09 PM");
    EXPECT_EQ(PopupClockText(kMoment), "Monday March 2 2026 2:05:09 PM");
}

}  // namespace
}  // namespace tolvane
