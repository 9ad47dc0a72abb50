#include "shell/startmenu/program_lists.h"

#include <shlobj.h>

#include "platform/shell_lookup.h"
#include "platform/text.h"
#include "shell/startmenu/start_menu.h"
#include "tests/support/check.h"
#include "tests/support/files.h"

namespace tolvane {
namespace {

using support::TempFolder;
using testing::ElementsAre;

TEST(ProgramLists, ReadThreeLevelsOneAfterTheOther) {
    const TempFolder folder;
    folder.Write("A\\B\\C\\too deep");
    const std::array expected{folder.Write("z"), folder.Write("A\\y"), folder.Write("D\\x"),
                              folder.Write("A\\B\\w")};
    EXPECT_THAT(CollectFiles(folder.Path()), testing::ElementsAreArray(expected));
    EXPECT_THAT(CollectFiles(folder / "missing"), testing::IsEmpty());
    EXPECT_THAT(CollectFiles(""), testing::IsEmpty());
}

TEST(ProgramLists, OnlyShortcutsToExecutablesArePrograms) {
    const TempFolder folder;
    const std::string target = folder.StandIn("Édit, OR.exe");
    for (const auto& [file, name] : {std::pair{"Редактор.lnk", "Редактор"},
                                     std::pair{"Editor.LNK", "Editor.LNK"}, std::pair{"a.lnk b.lnk", "a b"}}) {
        const std::optional<Program> program = ProgramOfShortcut(folder.Shortcut(file, target));
        ASSERT_TRUE(program) << file;
        EXPECT_EQ(program->name, name);
        EXPECT_EQ(program->path, platform::ToLower(target));
    }
    for (const std::string& file :
         {folder.Shortcut("document.lnk", folder.Write("notes.txt")), folder.Write("empty.lnk"),
          folder.Write("cut.lnk", support::ReadAll(folder / "Editor.LNK").substr(0, 90)),
          folder.Copy("old.lnk.bak", folder / "Editor.LNK"), target}) {
        EXPECT_FALSE(ProgramOfShortcut(file)) << file;
    }
}

TEST(ProgramLists, AnAdvertisedShortcutListsTheFileThatWasInstalled) {
    const TempFolder folder;
    const std::string target = folder.StandIn("Installed.exe");
    // The installer's descriptor of a product whose id is all ones, a feature, and a component of all twos.
    const std::string shortcut = folder.Shortcut(
        "Advertised.lnk",
        "::{9db1186e-40df-11d1-aa8c-00c04fb67863}:m[8Q(m[8Q(m[8Q(m[8Q(Main>[6Q{-[6Q{-[6Q{-[6Q{-::");
    EXPECT_FALSE(ProgramOfShortcut(shortcut)) << "it is not installed";

    const auto install = [](const std::wstring& key, const std::wstring& name, DWORD type, const void* data,
                            size_t size) {
        const std::wstring path =
            LR"(Software\Microsoft\Windows\CurrentVersion\Installer\UserData\S-1-5-18\)" + key;
        RegSetKeyValueW(HKEY_LOCAL_MACHINE, path.c_str(), name.c_str(), type, data, static_cast<DWORD>(size));
    };
    const std::wstring product(32, L'1'), component(32, L'2'), file = platform::Widen(target);
    const DWORD yes = 1;
    install(L"Products\\" + product + L"\\InstallProperties", L"WindowsInstaller", REG_DWORD, &yes, sizeof yes);
    install(L"Components\\" + component, product, REG_SZ, file.c_str(), (file.size() + 1) * sizeof(wchar_t));
    EXPECT_EQ(ProgramOfShortcut(shortcut).value_or(Program{}).path, platform::ToLower(target));
}

TEST(ProgramLists, APinIsNamedByItsVersionOrItsFile) {
    const TempFolder folder;
    folder.StandIn("Plain.exe");
    EXPECT_EQ(PinnedProgram(folder / "plain.EXE").name, "Plain.exe");
    EXPECT_EQ(PinnedProgram(folder.Copy("x.exe", support::BuiltHelper("shell_tests.exe"))).name, "shell_tests");
}

TEST(ProgramLists, TheMenuKnowsThePathsThatItLists) {
    const TempFolder folder;
    const TempFolder programs(platform::GetSpecialFolderPath(CSIDL_PROGRAMS) + "\\Tests");
    const std::string target = folder.StandIn("App.exe");
    programs.Shortcut("App.lnk", target);
    frmStartMenu& menu = frmStartMenu::Get();
    ASSERT_SOON(menu.ListsProgram(platform::ToLower(target)));
    EXPECT_FALSE(menu.ListsProgram(target));
    menu.Unload();
}

}  // namespace
}  // namespace tolvane
