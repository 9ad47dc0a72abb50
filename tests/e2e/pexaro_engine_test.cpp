#include <set>

#include "platform/text.h"
#include "platform/window_info.h"
#include "tests/e2e/pexaro_fixture.h"
#include "tests/support/random_pad.h"
#include "tests/support/stall.h"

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
    ASSERT_SOON(IsAbove(other.get(), window));
    Tap(kPull);
    ASSERT_SOON(IsAbove(window, other.get()) && !platform::HasExtendedStyle(window, WS_EX_TOPMOST));
    Tap(kMaximize);
    ASSERT_SOON(IsZoomed(window));
    Tap(kMaximize);
    ASSERT_SOON(BoundsOf(window) == start);

    Play({0, 0, 0, 0, 0, 0, -32768});
    ASSERT_SOON(BoundsOf(window).top == GetSystemMetrics(SM_CYVIRTUALSCREEN) - 100);
    Hold(kModifier);
    Play({kModifier, 0, 0, 0, 0, 32767, 0});
    ASSERT_SOON(BoundsOf(window).right > start.right);
    Play({});
    EXPECT_EQ(BoundsOf(window).left, start.left);

    MoveWindow(window, start.left, start.top, 220, 160, TRUE);
    Tap(kMinimize);
    ASSERT_SOON(IsIconic(window));
    StartTarget();
    Tap(kClose);
    EXPECT_EQ(target->WaitForExit(), 0U);
    Play({0, 0, 0, 0, 0, 32767, 0});
}

TEST_F(PexaroEngine, APressOnABusyWindowTakesEffectWhenItWakes) {
    Start();
    const auto beneath = MakeWindow("Plain", "beneath", {700, 0, 1000, 300});
    for (const WORD button : {kMaximize, kMinimize, kPush, kPull}) {
        SCOPED_TRACE(button);
        HWND window = StartTarget();
        const auto beside = MakeWindow("Plain", "beside", {0, 400, 200, 600});
        {
            const Stall stall(window, kStallNow);
            Tap(button);
        }
        ASSERT_SOON(button == kMaximize   ? IsZoomed(window)
                    : button == kMinimize ? IsIconic(window)
                    : button == kPush     ? IsAbove(beneath.get(), window)
                                          : IsAbove(window, beside.get()));
    }

    HWND window = StartTarget();
    Tap(kMaximize);
    ASSERT_SOON(IsZoomed(window));
    {
        const Stall stall(window, kStallNow);
        Tap(kMaximize);
    }
    ASSERT_SOON(!IsZoomed(window));
}

TEST_F(PexaroEngine, AfterAMinimizeOrAPushTheStickMovesTheWindowThatWasBeneath) {
    constexpr RECT kPlace{700, 0, 1000, 300};
    Start();
    for (const WORD button : {kMinimize, kPush}) {
        SCOPED_TRACE(button);
        const auto beneath = MakeWindow("Plain", "beneath", kPlace);
        HWND window = StartTarget();
        const RECT start = BoundsOf(window);
        {
            const Stall stall(window, kStallNow);
            Hold(button);
            Play({0, 0, 0, 0, 0, 0, -32768});
        }
        ASSERT_SOON(BoundsOf(beneath.get()).top > kPlace.top);
        Play({});
        EXPECT_TRUE(IsIconic(window) || BoundsOf(window) == start);

        // The pick does not wait for the stick, by when the pointer may be on the desktop.
        MoveWindow(beneath.get(), kPlace.left, kPlace.top, 300, 300, TRUE);
        window = StartTarget();
        Tap(button);
        ASSERT_SOON(IsIconic(window) || IsAbove(beneath.get(), window));
        const unsigned polls = StandInPad::Shared().polls;
        ASSERT_SOON(StandInPad::Shared().polls > polls + 20);
        MovePointer({300, 500});
        Play({0, 0, 0, 0, 0, 0, -32768});
        ASSERT_SOON(BoundsOf(beneath.get()).top > kPlace.top);
        Play({});
    }
}

TEST_F(PexaroEngine, PollingKeepsItsRateWhileTheTargetStalls) {
    StandInPad& pad = StandInPad::Shared();
    Start();
    for (const UINT when : {kStallNow, kStallInResize}) {
        SCOPED_TRACE(when);
        HWND window = StartTarget();
        const Stall stall(window, when);
        Hold(kModifier);
        Play({kModifier, 0, 0, 0, 0, 32767, 0});
        ASSERT_SOON(platform::GetWindowCaption(window) == "stalled");
        const unsigned polls = pad.polls;
        PumpFor(1000);
        EXPECT_GT(pad.polls - polls, 20U) << "about 100, with room for a busy machine";
        Play({});
    }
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
    const Stall stall(window, kStallNow);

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

TEST_F(PexaroEngine, TheHostOfAGhostOrOfAnAppFrameIsNotTerminated) {
    constexpr RECT kPlace{100, 100, 400, 300};
    const auto terminate = [] {
        MovePointer({200, 200});
        Hold(kModifier);
        Tap(kModifier | kClose);
    };
    Start();
    for (const char* windowClass : {"Ghost", "ApplicationFrameWindow"}) {
        HWND window = MakeWindow(windowClass, "", kPlace).release();
        terminate();
        ASSERT_SOON(!IsWindow(window)) << ": it is asked to close, and this process lives on";
    }

    const auto frame = MakeWindow("ApplicationFrameWindow", "", kPlace);
    PostMessageW(StartTarget(), kFillAppFrame, 0, reinterpret_cast<LPARAM>(frame.get()));
    ASSERT_SOON(!Descendants(frame.get()).empty());
    terminate();
    EXPECT_EQ(target->WaitForExit(), 0U);
}

// Windows takes these from its own folder whatever lies beside the program, which matters to an elevated one.
TEST_F(PexaroEngine, ItImportsOnlyKnownLibraries) {
    const platform::UniqueLibrary image(LoadLibraryExW(platform::Widen(BuiltProgram("Pexaro.exe")).c_str(),
                                                       nullptr, DONT_RESOLVE_DLL_REFERENCES));
    ASSERT_TRUE(image);
    const auto* base = reinterpret_cast<const char*>(image.get());
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(
        base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const DWORD table = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    std::set<std::string> imported;
    for (const auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + table); entry->Name;
         ++entry) {
        imported.insert(platform::ToLower(base + entry->Name));
    }
    EXPECT_THAT(imported, Contains("user32.dll"));
    EXPECT_THAT(imported,
                testing::IsSubsetOf({"advapi32.dll", "comctl32.dll", "gdi32.dll", "kernel32.dll", "msvcrt.dll",
                                     "ntdll.dll", "ole32.dll", "shell32.dll", "shlwapi.dll", "user32.dll"}));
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
