#include "shell/startmenu/power.h"

#include <sstream>

#include "platform/handles.h"
#include "shell/startmenu/start_menu.h"
#include "shell/taskbar/switch_desktop_exit.h"
#include "tests/support/check.h"

namespace tolvane {
namespace {

using Calls = std::vector<std::string>;

struct RecordedPower : PowerSystem {
    void MonitorOff() override { calls.emplace_back("monitor off"); }
    Privilege EnableShutdownPrivilege() override { return privilege; }
    bool EndSession(UINT flags, DWORD reason) override {
        std::ostringstream call;
        call << std::hex << "end " << flags << ' ' << reason;
        calls.push_back(call.str());
        return refusals-- <= 0;
    }
    void ShowShutdownDialog() override { calls.emplace_back("dialog"); }
    void TellShellToSignOut() override { calls.emplace_back("tell shell"); }
    bool DisconnectSession(std::string_view server, DWORD session) override {
        calls.push_back("disconnect " + std::string(server) + std::to_string(session));
        return true;
    }
    bool PrepareHibernation() override { return refusals <= 0; }
    void Hibernate() override { calls.emplace_back("hibernate"); }
    void ShowMessage(std::string_view text) override { calls.emplace_back(text); }

    Privilege privilege = Privilege::Enabled;
    int refusals = 0;
    Calls calls;
};

TEST(Power, EachModeMakesItsCallsInOrder) {
    using enum ShutdownMode;
    using enum Privilege;
    const std::string denied = "Could not get the privileges to shutdown.";
    struct Case {
        ShutdownMode mode;
        Privilege privilege;
        int refusals;
        Calls calls;
        bool accepted = false;
    };
    for (const Case& test : std::vector<Case>{
             {Restart, Enabled, 0, {"end 2 ffff", "dialog"}, true},
             {Restart, Enabled, 1, {"end 2 ffff", "end 12 80000005", "dialog"}, true},
             {PowerOff, Enabled, 3, {"end 8 ffff", "end 18 80000005", "end c 80000005", "dialog"}},
             {SignOut, Enabled, 2, {"end 0 ffff", "end 10 80000005", "end 4 80000005", "tell shell"}, true},
             {Hibernate, Enabled, 0, {"hibernate"}},
             {Hibernate, Enabled, 1, {"Hibernate is not configured."}},
             {Nothing, Enabled, 0, {}},
             {ShutdownMode{1}, Enabled, 0, {}},
             {Restart, NotAssigned, 0, {denied}},
             {PowerOff, NotAssigned, 0, {denied}},
             {Hibernate, NotAssigned, 0, {denied}},
             {SignOut, NotAssigned, 0, {"end 0 ffff", "tell shell"}, true},
             {Disconnect, NotAssigned, 0, {"disconnect 0"}},
             {Disconnect, CallFailed, 0, {denied}},
             {SignOut, CallFailed, 0, {denied}},
         }) {
        SCOPED_TRACE(static_cast<int>(test.mode));
        RecordedPower system;
        system.privilege = test.privilege;
        system.refusals = test.refusals;
        EXPECT_EQ(DoShutdownAction(test.mode, system), test.accepted);
        EXPECT_EQ(system.calls, test.calls);
    }
}

constexpr POINT kMonitorButton{558, 664};

TEST(Power, EachButtonOfTheStartMenuHasItsOwnAction) {
    RecordedPower system;
    frmStartMenu menu(system);
    POINT button = kMonitorButton;
    for (const char* expected : {"monitor off", "disconnect 0", "end 0 ffff", "end 2 ffff", "end 8 ffff"}) {
        system.calls.clear();
        menu.Show();
        support::SendClick(menu.hWnd(), button);
        EXPECT_FALSE(menu.Visible());
        ASSERT_SOON(!system.calls.empty());
        EXPECT_EQ(system.calls.front(), expected);
        button.x += 34;
    }
    menu.Unload();
}

TEST(Power, TheMonitorGoesOffOnceAndOnlyAWhileAfterTheRelease) {
    RecordedPower system;
    frmStartMenu menu(system);
    menu.Show();
    support::MovePointer(support::ToScreen(menu.hWnd(), kMonitorButton));
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    support::PumpFor(800);
    EXPECT_FALSE(menu.Visible());
    EXPECT_EQ(system.calls, Calls{});

    const ULONGLONG released = GetTickCount64();
    support::PumpMessages();
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    ASSERT_SOON(!system.calls.empty());
    EXPECT_GE(GetTickCount64() - released, 400U);
    support::PumpFor(200);
    EXPECT_EQ(system.calls, Calls{"monitor off"});
    menu.Unload();
}

TEST(Power, TheShutdownPrivilegeIsEnabledInTheToken) {
    HANDLE opened = nullptr;
    ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &opened));
    const platform::UniqueHandle token(opened);
    const auto enabled = [&] {
        PRIVILEGE_SET wanted{1, PRIVILEGE_SET_ALL_NECESSARY, {}};
        LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &wanted.Privilege[0].Luid);
        BOOL held = FALSE;
        return PrivilegeCheck(token.get(), &wanted, &held) && held;
    };
    EXPECT_FALSE(enabled());
    EXPECT_EQ(WindowsPowerSystem::Get().EnableShutdownPrivilege(), Privilege::Enabled);
    EXPECT_TRUE(enabled());
}

TEST(SwitchDesktopExit, EndsOrvandelOnlyAfterTheInputHasGone) {
    struct : ExitSteps {
        void StopStartedSwitcher() override { calls.emplace_back("stop switcher"); }
        void UnloadForms() override { calls.emplace_back("unload"); }
        void KillProcessByName(std::string_view name) override { calls.emplace_back(name); }
        void SwitchToDefaultDesktop() override { calls.emplace_back("switch"); }
        void EndProcess() override { calls.emplace_back("end"); }
        Calls calls;
    } steps;
    SwitchDesktopAndExit(steps);
    EXPECT_EQ(steps.calls, (Calls{"stop switcher", "unload", "Kestrune.exe", "Sarnique.exe", "switch",
                                  "Orvandel.exe", "end"}));
}

}  // namespace
}  // namespace tolvane
