#include "tests/e2e/tolvane_fixture.h"

#include "platform/window_info.h"
#include "tests/support/input_spy.h"
#include "tests/support/stand_in.h"

namespace e2e {

using namespace support;

namespace {

// Wine's own programs of these names would be found before the stand-ins, so they are put aside.
void RenameSystemPrograms(const std::wstring& fromSuffix, const std::wstring& toSuffix) {
    for (const wchar_t* name :
         {L"explorer.exe", L"system32\\explorer.exe", L"system32\\taskmgr.exe", L"system32\\control.exe"}) {
        const std::wstring path = std::wstring(L"C:\\windows\\") + name;
        MoveFileW((path + fromSuffix).c_str(), (path + toSuffix).c_str());
    }
}

HWND CaptureOf(HWND window) {
    GUITHREADINFO state{};
    state.cbSize = sizeof state;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &state);
    return state.hwndCapture;
}

}  // namespace

TolvaneFixture::TolvaneFixture() : program(folder.Copy("Tolvane.exe", BuiltProgram("Tolvane.exe"))) {
    for (const char* name : {"Tolvane\\Sarnique.exe", "Tolvane\\Ombrel.exe", "explorer.exe", "Taskmgr.exe",
                             "control.exe", "SndVol.exe"}) {
        folder.StandIn(name);
    }
    // Wine's desktop is run by its explorer.exe, which must have started by now.
    GetDesktopWindow();
    RenameSystemPrograms(L"", L".aside");
}

TolvaneFixture::~TolvaneFixture() {
    RenameSystemPrograms(L".aside", L"");
}

void TolvaneFixture::Start() {
    tolvane.reset();
    MovePointer({1200, 300});
    tolvane.emplace(program);
    ASSERT_SOON(FormShown("Tolvane") && Answers(Bar()));
    // A program that is still starting could disturb the activation in the middle of the test.
    ASSERT_SOON(IsWindowVisible(platform::FindTopLevelWindow(kStandInClass, "Sarnique.exe")));
}

void TolvaneFixture::Exit() {
    Click(kSwitch);
    EXPECT_EQ(tolvane->WaitForExit(), 0U);
}

bool TolvaneFixture::Answers(HWND window) {
    return SendMessageTimeoutW(window, WM_NULL, 0, 0, 0, 1000, nullptr);
}

HWND TolvaneFixture::Calendar() {
    return platform::FindTopLevelWindow("SysMonthCal32");
}

// The calendar shows before the click that opens it is over, and until then it would get the next one.
bool TolvaneFixture::ClockOpen() {
    return FormShown("Clock") && IsWindowVisible(Calendar()) && Answers(Bar()) && !CaptureOf(Bar());
}

bool TolvaneFixture::MenuOpen() {
    return IsWindowVisible(platform::FindTopLevelWindow("#32768")) && CaptureOf(Bar());
}

HWND TolvaneFixture::Dialog(std::string_view caption) {
    HWND dialog = platform::FindTopLevelWindow("#32770", caption);
    return IsWindowVisible(dialog) ? dialog : nullptr;
}

void TolvaneFixture::AwaitClockTicks(int ticks) {
    constexpr RECT kClockText{1120, 770, 1210, 798};
    for (int tick = 0; tick < ticks; ++tick) {
        const Pixels before = ScreenPixels(kClockText);
        ASSERT_SOON(ScreenPixels(kClockText) != before);
    }
}

void TolvaneFixture::OpenStartMenu() {
    Click(kStart);
    ASSERT_SOON(FormShown("Start Menu") && Answers(Bar()) && !CaptureOf(Bar()));
}

void TolvaneFixture::Choose(POINT where, Entry entry) {
    Click(where, Button::Right);
    ASSERT_SOON(MenuOpen());
    // Only for the keys: under Wine a mouse hook lets other events come between a click and its position.
    const InputSpy echoFilter;
    PressKey(VK_HOME);
    PressKey(VK_DOWN, static_cast<int>(entry));
    PressKey(VK_RETURN);
    ASSERT_SOON(!MenuOpen());
}

}  // namespace e2e
