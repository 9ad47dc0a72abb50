#include "forms/input_box.h"
#include "shell/startmenu/start_menu.h"
#include "shell/startmenu/start_menu_pins.h"
#include "shell/taskbar/clock_popup.h"
#include "shell/taskbar/color_settings.h"
#include "shell/taskbar/taskbar.h"
#include "tests/support/check.h"
#include "tests/support/files.h"
#include "tests/support/resources.h"

namespace tolvane {
namespace {

using support::GrowthOver;
using testing::HasSubstr;

class ShellSteadiness : public testing::Test {
protected:
    void SetUp() override { frmTask::Get().Show(); }
    void TearDown() override { forms::Form::UnloadAll(); }

    static void ChoosePreset(std::string_view name) {
        SendMessageW(support::FindChild(frmSettings::Get().hWnd(), name), WM_KEYDOWN, VK_RETURN, 0);
    }

    static support::Pixels ButtonAt(int x) {
        return support::PaintedPixels(support::ChildAt(frmTask::Get().hWnd(), {x, 10}));
    }

    support::TempFolder folder;
    std::string program = folder.StandIn("app.exe");
};

TEST_F(ShellSteadiness, TheLeakCheckSeesLeaks) {
    std::vector<platform::UniqueBrush> brushes;
    std::vector<platform::UniqueWindow> windows;
    std::vector<platform::UniqueHandle> events;
    std::vector<std::string> texts;
    EXPECT_THAT(GrowthOver(5,
                           [&] {
                               brushes.emplace_back(CreateSolidBrush(0));
                               windows.push_back(support::MakeWindow("Plain", "", {}, WS_POPUP));
                               events.emplace_back(CreateEventW(nullptr, FALSE, FALSE, nullptr));
                               texts.emplace_back(1000, 'x');
                           }),
                testing::AllOf(HasSubstr("5 more GDI objects"), HasSubstr("5 more windows"),
                               HasSubstr("5 more kernel handles"), HasSubstr("heap bytes")));
}

TEST_F(ShellSteadiness, RecoloringKeepsGlyphsAndPinnedIconsAsSharpAsTheFirstTime) {
    frmTask::Get().Slots().Pin(program);
    ChoosePreset("Gold");
    const std::array first{ButtonAt(10), ButtonAt(180)};
    for (int change = 0; change < 25; ++change) {
        ChoosePreset("Blue");
        ASSERT_NE(ButtonAt(10), first[0]);
        ChoosePreset("Gold");
    }
    EXPECT_EQ((std::array{ButtonAt(10), ButtonAt(180)}), first);
    EXPECT_THAT(first, testing::Each(testing::Contains(0xFFFFFF))) << "both images have white in them";
}

TEST_F(ShellSteadiness, FiveHundredCyclesOfEveryWindowLeakNothing) {
    int cycle = 0;
    EXPECT_EQ(GrowthOver(500,
                         [&] {
                             frmTask::Get().Slots().Pin(program);
                             PinToStartMenu(program);
                             frmStartMenu::Get().LoadPinnedPrograms();
                             frmStartMenu::Get().Show();

                             frmSettings::Get().Show();
                             ChoosePreset(++cycle % 2 ? "Red" : "Silver");
                             frmClock::Get().Show();
                             support::PumpMessages();
                             frmClock::Get().Unload();
                             frmSettings::Get().Unload();

                             const UINT_PTR timer = SetTimer(nullptr, 0, 1, [](HWND, UINT, UINT_PTR, DWORD) {
                                 PostMessageW(support::FindForm("Question"), WM_CLOSE, 0, 0);
                             });
                             forms::DialogTurn turn;
                             forms::InputBox(turn, "Prompt", "Question", "text");
                             KillTimer(nullptr, timer);

                             frmStartMenu::Get().Hide();
                             frmTask::Get().Slots().Unpin(program);
                             UnpinFromStartMenu(program);
                             frmStartMenu::Get().LoadPinnedPrograms();
                         }),
              "");
}

}  // namespace
}  // namespace tolvane
