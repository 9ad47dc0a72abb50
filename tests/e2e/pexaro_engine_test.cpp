#include <set>

#include "platform/window_info.h"
#include "tests/e2e/pexaro_fixture.h"
#include "tests/support/random_pad.h"
#include "tests/support/stand_in.h"

namespace e2e {
namespace {

using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

constexpr WORD kClose = XINPUT_GAMEPAD_X, kMinimize = XINPUT_GAMEPAD_LEFT_SHOULDER,
               kMaximize = XINPUT_GAMEPAD_RIGHT_SHOULDER, kPush = XINPUT_GAMEPAD_LEFT_THUMB,
               kPull = XINPUT_GAMEPAD_RIGHT_THUMB, kClickAndTab = XINPUT_GAMEPAD_A | XINPUT_GAMEPAD_Y;
constexpr POINT kOnStandIn{900, 120};

POINT Pointer() {
    POINT pointer{};
    GetCursorPos(&pointer);
    return pointer;
}

class PexaroEngine : public PexaroFixture {
protected:
    // Starts another program, and puts the pointer on its window.
    HWND StartTarget() {
        target.reset();
        target.emplace(folder.StandIn("target.exe"));
        HWND window = nullptr;
        EXPECT_TRUE(
            WaitFor([&] { return IsWindowVisible(window = platform::FindTopLevelWindow(kStandInClass)); }));
        MovePointer(kOnStandIn);
        return window;
    }

    void HoldClickShiftAndTab() {
        Hold(kModifier);
        Hold(kModifier | kClickAndTab);
        ASSERT_EQ(Injected().size(), 3U);
    }

    const Events released{{WM_LBUTTONUP, 0}, {WM_KEYUP, VK_TAB}, {WM_KEYUP, VK_SHIFT}};
    TempFolder folder;
    std::optional<Process> target;
};

TEST_F(PexaroEngine, TheCommandWordDecidesWhetherItRunsAndItRunsOnce) {
    const std::string program = BuiltProgram("Pexaro.exe");
    for (const char* arguments : {"help", "uac", "now runas"}) {
        EXPECT_EQ(Process(program, arguments).WaitForExit(), 0U) << arguments;
    }
    EXPECT_FALSE(Settings());

    const Process launcher(program);
    EXPECT_EQ(launcher.WaitForExit(), 0U);
    ASSERT_SOON(Settings());
    const DWORD elevated = platform::WindowProcessId(Settings());
    EXPECT_EQ(Process(program, "/RunAs").WaitForExit(), 0U);
    EXPECT_EQ(platform::WindowProcessId(Settings()), elevated);
}

TEST_F(PexaroEngine, ClicksAndKeysCarryItsMark) {
    Start();
    Tap(XINPUT_GAMEPAD_A);
    Tap(XINPUT_GAMEPAD_DPAD_UP);
    const std::vector<InputEvent> events = spy.Take();
    const auto is = [](UINT message, int key) {
        return testing::FieldsAre(message, key, ULONG_PTR{0x5058524F}, testing::_);
    };
    EXPECT_THAT(events, ElementsAre(is(WM_LBUTTONDOWN, 0), is(WM_LBUTTONUP, 0), is(WM_KEYDOWN, VK_UP),
                                    is(WM_KEYUP, VK_UP)));
}

TEST_F(PexaroEngine, TheLeftStickMovesThePointerAndTheTriggersScroll) {
    Start();
    MovePointer({10, 700});
    Play({0, 0, 0, 32767, 32767, 0, 0});
    Play({});
    const POINT moved = Pointer();
    EXPECT_GT(moved.x, 10);
    EXPECT_EQ(moved.x % 7, 3) << "steps of seven pixels";
    EXPECT_EQ(moved.x - 10, 700 - moved.y);

    Play({0, 200, 0, 0, 0, 0, 0});
    Play({});
    EXPECT_THAT(Injected(),
                testing::AllOf(Contains(Pair(WM_MOUSEWHEEL, 1)), Contains(Pair(WM_MOUSEWHEEL, 10))));
    Play({kModifier, 0, 200, 0, 0, 0, 0});
    EXPECT_THAT(Injected(), Contains(Pair(WM_MOUSEHWHEEL, 10)));
    EXPECT_EQ(Pointer(), moved);
}

TEST_F(PexaroEngine, UnpluggingAndExitingReleaseWhatIsHeld) {
    Start();
    HoldClickShiftAndTab();
    Play({}, ERROR_DEVICE_NOT_CONNECTED);
    EXPECT_EQ(Injected(), released);

    Hold(0);
    spy.Take();
    HoldClickShiftAndTab();
    PostMessageW(Settings(), WM_CLOSE, 0, 0);
    EXPECT_EQ(pexaro->WaitForExit(), 0U);
    EXPECT_EQ(Injected(), released);
}

TEST_F(PexaroEngine, AGameOverlayPausesIt) {
    StandInPad& pad = StandInPad::Shared();
    Start();
    HoldClickShiftAndTab();
    std::optional<Process> overlay(std::in_place, folder.StandIn("GameOverlayUI.exe"));
    Events events;
    ASSERT_TRUE(WaitFor([&] {
        std::ranges::copy(Injected(), std::back_inserter(events));
        return events.size() >= released.size();
    }));
    EXPECT_EQ(events, released);

    MovePointer({10, 10});
    const unsigned polls = pad.Write({ERROR_SUCCESS, {0, 0, 0, 32767, 0, 0, 0}});
    const unsigned seconds = pad.batteryChecks;
    ASSERT_SOON(pad.batteryChecks >= seconds + 2);
    EXPECT_EQ(pad.polls, polls);
    EXPECT_EQ(Pointer(), (POINT{10, 10}));
    overlay.reset();
    ASSERT_SOON(Pointer().x > 10);
}

TEST_F(PexaroEngine, ItActsOnTheWindowUnderThePointer) {
    Start();
    const auto other = MakeWindow("Plain", "other", {0, 400, 200, 600});
    HWND window = StartTarget();
    const RECT start = BoundsOf(window);
    Tap(kPush);
    EXPECT_TRUE(IsAbove(other.get(), window));
    Tap(kPull);
    EXPECT_TRUE(IsAbove(window, other.get()));
    EXPECT_FALSE(platform::HasExtendedStyle(window, WS_EX_TOPMOST));
    Tap(kMaximize);
    EXPECT_TRUE(IsZoomed(window));
    Tap(kMaximize);
    EXPECT_EQ(BoundsOf(window), start);

    Play({0, 0, 0, 0, 0, 0, -32768});
    ASSERT_SOON(BoundsOf(window).top == GetSystemMetrics(SM_CYVIRTUALSCREEN) - 100);
    Hold(kModifier);
    Play({kModifier, 0, 0, 0, 0, 32767, 0});
    Play({});
    EXPECT_EQ(BoundsOf(window).left, start.left);
    EXPECT_GT(BoundsOf(window).right, start.right);

    MoveWindow(window, start.left, start.top, 220, 160, TRUE);
    Tap(kMinimize);
    EXPECT_TRUE(IsIconic(window));
    StartTarget();
    Tap(kClose);
    EXPECT_EQ(target->WaitForExit(), 0U);
    Play({0, 0, 0, 0, 0, 32767, 0});
}

TEST_F(PexaroEngine, ProtectedWindowsAreLeftAlone) {
    constexpr RECT kPlace{100, 100, 400, 300};
    Start();
    MovePointer({200, 200});
    for (const auto& [windowClass, caption] :
         std::vector<std::pair<std::string, std::string>>{{"TolvaneForm", "Tolvane"},
                                                          {"TolvaneForm", "Start Menu"},
                                                          {"TolvaneForm", "Sarnique"},
                                                          {"Progman", "Program Manager"},
                                                          {"Shell_TrayWnd", ""},
                                                          {"Shell_SecondaryTrayWnd", ""},
                                                          {"WorkerW", ""}}) {
        const auto beneath = MakeWindow("Plain", "beneath", kPlace);
        const auto window = MakeWindow(windowClass, caption, kPlace);
        Play({kClose | kMinimize | kMaximize | kPush, 0, 0, 0, 0, 32767, 0});
        Hold(kModifier);
        Tap(kModifier | kClose);
        EXPECT_EQ(BoundsOf(window.get()), kPlace) << windowClass << ", " << caption;
        EXPECT_TRUE(IsAbove(window.get(), beneath.get()));
    }
}

TEST_F(PexaroEngine, AHungWindowCannotStopItAndCanBeTerminated) {
    Start();
    HWND window = StartTarget();
    PostMessageW(window, kHang, 0, 0);
    ASSERT_SOON(platform::GetWindowCaption(window) == "hung");

    // The arrow key follows the close in the same poll, and the click comes before it.
    Tap(XINPUT_GAMEPAD_A | kClose | XINPUT_GAMEPAD_DPAD_UP);
    const std::vector<InputEvent> events = spy.Take();
    ASSERT_GE(events.size(), 2U);
    EXPECT_LT(events[1].time - events[0].time, std::chrono::milliseconds(400 + 600))
        << "with room for a busy machine";

    Play({kMinimize | kMaximize | kPush | kPull, 0, 0, 0, 0, 32767, 0});
    EXPECT_TRUE(target->Running());
    Hold(kModifier);
    Tap(kModifier | kClose);
    EXPECT_EQ(target->WaitForExit(), 0U);
}

TEST_F(PexaroEngine, TheOwnerOfAGhostWindowIsNotTerminated) {
    Start();
    HWND ghost = MakeWindow("Ghost", "", {100, 100, 400, 300}).release();
    MovePointer({200, 200});
    Hold(kModifier);
    Tap(kModifier | kClose);
    EXPECT_FALSE(IsWindow(ghost)) << "it is asked to close, and this process lives on";
}

TEST_F(PexaroEngine, NothingStaysHeldAfterRandomPlay) {
    // So that it neither ends itself nor calls up its own windows, whose buttons could rebind the pad.
    kButtonMap.Write("XButton", "4");
    kButtonMap.Write("Change", "1");
    Start();
    StartTarget();
    RandomPad random;
    std::set<int> held;
    for (int step = 1; step <= 500 && !HasFailure(); ++step) {
        const StandInPad::Reading reading =
            step % 50 == 0 ? StandInPad::Reading{ERROR_SUCCESS, {}} : random.Next();
        Play(reading.gamepad, reading.result);
        for (const auto& [message, key] : Injected()) {
            if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN || message == WM_LBUTTONDOWN) {
                held.insert(key);
            } else if (message == WM_KEYUP || message == WM_SYSKEYUP || message == WM_LBUTTONUP) {
                held.erase(key);
            }
        }
        if (step % 50 == 0 || reading.result == ERROR_DEVICE_NOT_CONNECTED) {
            ASSERT_THAT(held, testing::IsEmpty()) << "step " << step;
        }
    }
    EXPECT_TRUE(pexaro->Running());
}

}  // namespace
}  // namespace e2e
