#include <windows.h>

#include <commctrl.h>
#include <dlgs.h>
#include <shlobj.h>

#include "platform/shell_lookup.h"
#include "platform/text.h"
#include "platform/window_info.h"
#include "tests/e2e/tolvane_fixture.h"

namespace e2e {
namespace {

using namespace support;
using platform::ToLower;
using testing::ElementsAre;
using Names = std::vector<std::string>;

constexpr POINT kAllTab{110, 94}, kPinnedTab{290, 94}, kNameHeader{200, 120}, kRunButton{62, 702};

POINT Row(int index) {
    return {300, 148 + 33 * index};
}

class StartMenu : public TolvaneFixture {
protected:
    static HWND ShownList() { return ChildAt(FindForm("Start Menu"), {300, 400}); }
    static LRESULT RowCount() { return SendMessageW(ShownList(), LVM_GETITEMCOUNT, 0, 0); }

    // The list view takes only addresses of its own process.
    Names ShownNames() const {
        struct Request {
            LVITEMW item;
            std::array<wchar_t, 100> text;
        } request{};
        HANDLE process = tolvane->Handle();
        auto* remote =
            static_cast<Request*>(VirtualAllocEx(process, nullptr, sizeof request, MEM_COMMIT, PAGE_READWRITE));
        Names names;
        for (LRESULT row = 0; row < RowCount(); ++row) {
            request = {};
            request.item.pszText = reinterpret_cast<wchar_t*>(&remote->text);
            request.item.cchTextMax = 100;
            WriteProcessMemory(process, remote, &request, sizeof request, nullptr);
            SendMessageW(ShownList(), LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                         reinterpret_cast<LPARAM>(remote));
            ReadProcessMemory(process, remote, &request, sizeof request, nullptr);
            names.push_back(platform::Narrow(request.text.data()));
        }
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
        return names;
    }

    // The stand-in's icon is orange at the top; nothing else here is.
    static bool ShowsStandInIcon(POINT topLeft) {
        return Near(ScreenPixel({topLeft.x + 16, topLeft.y + 4}), 0x3A78E0, 24);
    }

    static bool AnswerInputBox(std::string_view offered, std::string_view typed,
                               std::initializer_list<BYTE> keys) {
        HWND box = nullptr;
        const bool shown = WaitFor([&] {
            box = GetForegroundWindow();
            return IsWindowVisible(box) && FindChild(box, "Cancel");
        });
        if (!shown || TextOf(Descendants(box, "Edit").at(0)) != offered) {
            return false;
        }
        Type(typed);
        for (const BYTE key : keys) {
            PressKey(key);
        }
        return WaitFor([&] { return !IsWindow(box); });
    }

    TempFolder programs{platform::GetSpecialFolderPath(CSIDL_PROGRAMS) + "\\Tests"};
    std::string app = folder.StandIn("Apps\\Приложение, one.exe");
};

TEST_F(StartMenu, ListsStartsPinsAndUnpinsAProgram) {
    const TempFolder common(platform::GetSpecialFolderPath(CSIDL_COMMON_PROGRAMS) + "\\Tests");
    programs.Shortcut("A dangling one.lnk", folder.Write("gone.exe"));
    DeleteFileW(platform::Widen(folder / "gone.exe").c_str());
    programs.Write("Broken.lnk", "junk");
    programs.Shortcut("Программа.lnk", app);
    common.Shortcut("Notes.lnk", "C:\\windows\\notepad.exe");
    Start();
    OpenStartMenu();
    ASSERT_SOON(ShownNames() == Names{"Программа", "Notes"});
    ASSERT_SOON(ShowsStandInIcon({50, 133}) && !ShowsStandInIcon({50, 166}));

    DoubleClick(Row(0));
    ASSERT_SOON(StartsOf("Приложение, one.exe").size() == 1 && !FormShown("Start Menu"));

    OpenStartMenu();
    Choose(Row(0), Entry::PinToMenu);
    ASSERT_SOON(kMenuPins.Read("Path1") == ToLower(app));
    EXPECT_TRUE(FormShown("Start Menu"));
    Choose(Row(0), Entry::PinToTaskbar);
    ASSERT_SOON(kTaskbarPins.Read("Path1") == ToLower(app) && !FormShown("Start Menu"));

    Start();
    ASSERT_SOON(ShowsStandInIcon({171, 770}));
    Click(kFirstSlot);
    ASSERT_SOON(StartsOf("Приложение, one.exe").size() == 2);
    OpenStartMenu();
    ASSERT_SOON(ShownNames() == Names{"Приложение, one.exe"});
    Choose(Row(0), Entry::UnpinFromMenu);
    ASSERT_SOON(RowCount() == 0 && kMenuPins.Read("Path1").empty());
    Choose(kFirstSlot, Entry::UnpinFromTaskbar);
    ASSERT_SOON(kTaskbarPins.Read("Path1").empty() && ChildAt(Bar(), {186, 16}) == Bar());
}

TEST_F(StartMenu, ItsTabsAndHeadersChangeTheList) {
    programs.Shortcut("a.lnk", app);
    programs.Shortcut("b.lnk", app);
    kMenuPins.Write("Path7", program);
    Start();
    OpenStartMenu();
    ASSERT_SOON(ShownNames() == Names{"Tolvane"});
    Click(kAllTab);
    ASSERT_SOON(ShownNames() == Names{"a", "b"});
    Click(kNameHeader);
    ASSERT_SOON(ShownNames() == Names{"b", "a"});
    Click(kNameHeader);
    ASSERT_SOON(ShownNames() == Names{"a", "b"});

    kMenuPins.Write("Path1", app);
    Click(kPinnedTab);
    ASSERT_SOON(ShownNames() == Names{"Приложение, one.exe", "Tolvane"});
    Choose(Row(8), Entry::Personalize);
    ASSERT_SOON(FormShown("Taskbar Colors"));
}

TEST_F(StartMenu, StaysOpenWhenAProgramDoesNotStart) {
    kMenuPins.Write("Path1", folder.Write("nothing opens this.unknown"));
    kMenuPins.Write("Path2", app);
    Start();
    OpenStartMenu();
    DoubleClick(Row(0));
    DoubleClick(Row(1));
    ASSERT_SOON(StartsOf("Приложение, one.exe").size() == 1 && !FormShown("Start Menu"));
}

TEST_F(StartMenu, IsLoadedAndHiddenByForegroundEvents) {
    Start();
    const auto window = MakeWindow("Plain", "other", {900, 300, 1100, 400});
    RaiseWinEvent(EVENT_SYSTEM_FOREGROUND, window.get());
    ASSERT_SOON(FindForm("Start Menu"));
    // None of these hides it: a change just before it opens, another kind of event, its own turn in the
    // foreground.
    RaiseWinEvent(EVENT_SYSTEM_FOREGROUND, window.get());
    OpenStartMenu();
    RaiseWinEvent(EVENT_OBJECT_FOCUS, window.get());
    AwaitClockTicks(2);
    EXPECT_TRUE(FormShown("Start Menu"));
    RaiseWinEvent(EVENT_SYSTEM_FOREGROUND, FindForm("Start Menu"));
    AwaitClockTicks(2);
    EXPECT_TRUE(FormShown("Start Menu"));
    RaiseWinEvent(EVENT_SYSTEM_FOREGROUND, window.get());
    ASSERT_SOON(!FormShown("Start Menu"));
}

TEST_F(StartMenu, GivesTheKeyboardBackWhenItHides) {
    kMenuPins.Write("Path1", app);
    Start();
    const auto other = MakeWindow("Plain", "other", {900, 250, 1200, 400});
    const auto working = MakeWindow("Plain", "working", {900, 450, 1200, 600});
    const auto hiddenFor = [](HWND window) {
        return !FormShown("Start Menu") && Answers(Bar()) && GetForegroundWindow() == window;
    };
    SetForegroundWindow(working.get());
    OpenStartMenu();
    Choose(Row(0), Entry::PinToTaskbar);
    ASSERT_SOON(hiddenFor(working.get()));

    OpenStartMenu();
    PostMessageW(ShownList(), LVM_EDITLABELW, 0, 0);
    ASSERT_SOON(GetForegroundWindow() == FindForm("Start Menu"));
    Click(kStart);
    ASSERT_SOON(hiddenFor(working.get()));

    OpenStartMenu();
    Choose(Row(0), Entry::ToTop);
    Click(CenterOf(other.get()));
    ASSERT_SOON(GetForegroundWindow() == other.get());
    Click(kFreeBar);
    ASSERT_SOON(hiddenFor(other.get()));
}

TEST_F(StartMenu, StartsTheRunDialog) {
    Start();
    OpenStartMenu();
    Click(kRunButton);
    ASSERT_SOON(StartsOf("Ombrel.exe").size() == 1 && !FormShown("Start Menu"));
}

TEST_F(StartMenu, TheItemMenuStartsAProgramInItsSeveralWays) {
    const auto starts = [] { return StartsOf("Приложение, one.exe"); };
    kTaskbarPins.Write("Path1", app);
    Start();
    Choose(kFirstSlot, Entry::OpenLocation);
    ASSERT_SOON(!StartsOf("explorer.exe").empty());
    EXPECT_THAT(StartsOf("explorer.exe"), ElementsAre(testing::StartsWith("/select, \"" + app + "\"|")));

    Choose(kFirstSlot, Entry::RunWithParameters);
    ASSERT_TRUE(AnswerInputBox("Open", "", {VK_RETURN}));
    ASSERT_TRUE(AnswerInputBox("", "-x Ω", {VK_TAB, VK_RETURN}));
    ASSERT_TRUE(AnswerInputBox(folder / "Apps\\", "C:\\windows", {VK_RETURN}));
    ASSERT_SOON(starts().size() == 1);
    EXPECT_EQ(starts()[0], "-x Ω|C:\\windows");

    Choose(kFirstSlot, Entry::RunWithParameters);
    ASSERT_TRUE(AnswerInputBox("Open", "", {VK_ESCAPE}));
    ASSERT_TRUE(AnswerInputBox("", "dropped", {VK_TAB, VK_TAB, VK_RETURN}));
    ASSERT_TRUE(AnswerInputBox(folder / "Apps\\", "", {VK_ESCAPE}));
    ASSERT_SOON(starts().size() == 2);
    EXPECT_EQ(starts()[1], '|' + folder.Path());
}

// Wine starts a program alike for every verb, so a file type of our own tells which one was used.
TEST_F(StartMenu, RunAsAdministratorAsksForElevation) {
    const auto setClass = [](const wchar_t* key, const std::string& value) {
        RegSetValueW(HKEY_CLASSES_ROOT, key, REG_SZ, platform::Widen(value).c_str(), 0);
    };
    setClass(L".tool", "Tool");
    setClass(L"Tool\\shell\\runas\\command", '"' + app + "\" elevated");
    kTaskbarPins.Write("Path1", folder.Write("a.tool"));
    Start();
    Choose(kFirstSlot, Entry::RunAsAdministrator);
    ASSERT_SOON(!StartsOf("Приложение, one.exe").empty());
    EXPECT_THAT(StartsOf("Приложение, one.exe"), ElementsAre(testing::StartsWith("elevated")));
}

TEST_F(StartMenu, BrowsingPinsTheChosenFile) {
    Start();
    for (const auto& [entry, pins] :
         {std::pair{Entry::BrowseForMenu, kMenuPins}, {Entry::BrowseForTaskbar, kTaskbarPins}}) {
        Choose(kFreeBar, entry);
        ASSERT_SOON(Dialog("Pin Executable File") && GetForegroundWindow() == Dialog("Pin Executable File"));
        EXPECT_EQ(TextOf(GetDlgItem(Dialog("Pin Executable File"), cmb1)), "Executables Files (*.exe)");
        Type(app);
        PressKey(VK_RETURN);
        const platform::SettingsSection section = pins;
        ASSERT_SOON(section.Read("Path1") == app);
    }
    Click(kControl);
    ASSERT_SOON(!StartsOf("control.exe").empty());
    EXPECT_THAT(StartsOf("control.exe"), ElementsAre('|' + folder.Path()))
        << "the dialog must not change the current directory";
}

TEST_F(StartMenu, OneDialogWaitsAtATimeAndTheExitIsCleanUnderIt) {
    kTaskbarPins.Write("Path1", app);
    Start();
    const auto other = MakeWindow("Plain", "other", {1000, 450, 1200, 600});
    const auto comesUpFor = [&](HWND waiting, Entry entry) {
        SetForegroundWindow(other.get());
        Choose(kFirstSlot, entry);
        ASSERT_SOON(GetForegroundWindow() == waiting);
    };
    Choose(kFreeBar, Entry::BrowseForMenu);
    ASSERT_SOON(Dialog("Pin Executable File"));
    comesUpFor(Dialog("Pin Executable File"), Entry::RunWithParameters);
    Type(app);
    PressKey(VK_RETURN);
    ASSERT_SOON(kMenuPins.Read("Path1") == app);

    Choose(kFirstSlot, Entry::RunWithParameters);
    ASSERT_SOON(FormShown(""));
    comesUpFor(FindForm(""), Entry::BrowseForTaskbar);
    AwaitClockTicks(1);
    EXPECT_FALSE(Dialog("Pin Executable File"));
    Exit();
    EXPECT_THAT(StartsOf("Приложение, one.exe"), testing::IsEmpty());
}

TEST_F(StartMenu, ACloseRequestEndsTheProgramEvenUnderADialog) {
    Start();
    Choose(kFreeBar, Entry::BrowseForTaskbar);
    ASSERT_SOON(Dialog("Pin Executable File"));
    PostMessageW(Bar(), WM_CLOSE, 0, 0);
    EXPECT_EQ(tolvane->WaitForExit(), 0U);
}

TEST_F(StartMenu, TheExitIsCleanDuringTheListBuild) {
    constexpr int kShortcuts = 3000;
    const std::string shortcut = ReadAll(programs.Shortcut("first.lnk", app));
    for (int number = 1; number < kShortcuts; ++number) {
        programs.Write(std::to_string(number) + ".lnk", shortcut);
    }
    Start();
    OpenStartMenu();
    const auto listed = [] {
        return SendMessageW(Descendants(FindForm("Start Menu"), "SysListView32").at(1), LVM_GETITEMCOUNT, 0, 0);
    };
    ASSERT_SOON(listed() > 0);
    EXPECT_LT(listed(), kShortcuts) << "the menu answers while the list grows";
    Exit();
}

}  // namespace
}  // namespace e2e
