/*
 * Checks small helpers that do not depend on the pad: text for byte counts, elapsed time, folder
 * listings, shell folder paths and questions about windows. Most tests compare a helper's answer
 * with a table or with what Windows itself reports. Much of the weight lies on failure, where each
 * helper has its own empty answer, be it a blank text, zero, false or a null handle. The window
 * tests create real windows under the class names that the shell uses.
 */
#include <shlobj.h>

#include "forms/form.h"
#include "gamepad/utility/byte_count.h"
#include "gamepad/utility/desktop_queries.h"
#include "gamepad/utility/desktop_shell.h"
#include "gamepad/utility/stopwatch.h"
#include "platform/window_info.h"
#include "tests/support/check.h"
#include "tests/support/files.h"

namespace pexaro {
namespace {

using support::MakeWindow;
using testing::ElementsAre;

constexpr RECT kPlace{0, 0, 200, 100};

TEST(Utilities, ByteCountsTakeTheLargestUnitThatRoundsToOne) {
    // Units are powers of 1000 and halves round to even: 501 bytes round to 1 KB, but 500 would
    // round to 0 and stay bytes, and 2500 gives 2 KB. GB is the largest unit reached here, and
    // negative counts stay in bytes.
    for (const auto& [bytes, text] :
         std::vector<std::pair<std::int64_t, std::string>>{{-7000, "-7000 bytes"},
                                                           {500, "500 bytes"},
                                                           {501, "1 KB"},
                                                           {2500, "2 KB"},
                                                           {500'000, "500 KB"},
                                                           {500'001, "1 MB"},
                                                           {3'500'000'000'000, "3500 GB"}}) {
        EXPECT_EQ(FormatByteCount(bytes), text);
    }
}

TEST(Utilities, TheStopwatchSurvivesAWrapAndAMissingStart) {
    EXPECT_EQ(SecondsBetween(10, 30, 10), 2);
    // The counter passes its maximum: 5 ticks up to the top and 15 from the bottom make 20, which
    // is 2 seconds at 10 ticks a second.
    EXPECT_EQ(SecondsBetween(INT64_MAX - 5, INT64_MIN + 15, 10), 2);
    EXPECT_EQ(SecondsBetween(30, 25, 1), -6) << "a step back is not a wrap of nearly the whole range";
    Stopwatch watch;
    EXPECT_EQ(watch.ReadStopwatch(), 0);
    // The argument is a head start in seconds, so readings begin at 100 rather than 0.
    watch.StartStopwatch(100);
    ASSERT_SOON(watch.ReadStopwatch() > 100.01);
    EXPECT_LT(watch.ReadStopwatch(), 150);
}

TEST(Utilities, FoldersAreListedBeforeFilesAndWithoutIniFiles) {
    const support::TempFolder folder;
    // An empty folder yields one empty string, not an empty list, and so do a missing folder and
    // an empty path; callers cannot tell these apart.
    EXPECT_THAT(clsDesktopShell::ListFolderItems(folder.Path()), ElementsAre(""));
    // The ini rule ignores case but applies to files only, so the folder z.ini has to remain in
    // the list.
    for (const char* name : {"a.txt", "desktop.ini", "SETUP.INI", "y\\inner", "z.ini\\inner"}) {
        folder.Write(name);
    }
    EXPECT_THAT(clsDesktopShell::ListFolderItems(folder.Path()),
                ElementsAre(folder / "y", folder / "z.ini", folder / "a.txt"));
    EXPECT_THAT(clsDesktopShell::ListFolderItems(folder / "z.ini\\..\\y\\"), ElementsAre(folder / "y\\inner"));
    EXPECT_THAT(clsDesktopShell::ListFolderItems(folder / "missing"), ElementsAre(""));
    EXPECT_THAT(clsDesktopShell::ListFolderItems(""), ElementsAre(""));
}

TEST(Utilities, UnknownShellFoldersHaveNoPath) {
    EXPECT_EQ(clsDesktopShell::GetShellFolderPath(CSIDL_SYSTEM), platform::GetSystemDirectoryPath());
    EXPECT_THAT(clsDesktopShell::GetSpecialFolderPath(CSIDL_PROGRAMS), testing::EndsWith("\\Programs"));
    // The two functions report an unknown folder differently, one with a marker text and the other
    // with an empty string.
    EXPECT_EQ(clsDesktopShell::GetShellFolderPath(0xF0), "(error)");
    EXPECT_EQ(clsDesktopShell::GetSpecialFolderPath(0xF0), "");
}

TEST(Utilities, WindowQueriesAnswerNothingForAStaleHandle) {
    auto window = MakeWindow("Plain", std::string(300, 't'), kPlace);
    HWND handle = window.get();
    // Titles are cut at 259 characters.
    EXPECT_EQ(GetWindowTitle(handle), std::string(259, 't'));
    const LONG former = GetWindowLongW(handle, GWL_EXSTYLE);
    EXPECT_EQ(SetStyleNoActivate(handle), former);
    EXPECT_TRUE(platform::HasExtendedStyle(handle, WS_EX_NOACTIVATE));
    // Zero means that nothing was changed: here because the style is already set, and further down
    // because the window is gone.
    EXPECT_EQ(SetStyleNoActivate(handle), 0);

    // Destroys the window while handle keeps its old value, which is the stale handle of the
    // test's name.
    window.reset();
    EXPECT_EQ(GetWindowTitle(handle), "");
    EXPECT_EQ(SetStyleNoActivate(handle), 0);
    EXPECT_FALSE(HasNoRedirectionBitmap(handle));
}

TEST(Utilities, PackagedAppsAreKnownByTheirClass) {
    // The frame class counts as an app window too, so the second answer is never true without the
    // first.
    for (const auto& [windowClass, app, frame] :
         std::vector<std::tuple<std::string, bool, bool>>{{"Plain", false, false},
                                                          {"Windows.UI.Core.CoreWindow", true, false},
                                                          {"ApplicationFrameWindow", true, true}}) {
        const auto window = MakeWindow(windowClass, "", kPlace);
        SetForegroundWindow(window.get());
        EXPECT_EQ(std::pair(IsForegroundAppWindow(), IsForegroundAppFrame()), std::pair(app, frame))
            << windowClass;
    }
}

TEST(Utilities, TheDesktopListViewIsFoundOnlyBelowTheShellsDesktop) {
    // The same classes and caption as the real list, but without a Progman window above them, so
    // the search has to pass them over.
    const auto stray = MakeWindow("SHELLDLL_DefView", "", kPlace);
    const auto strayList = MakeWindow("SysListView32", "FolderView", kPlace, WS_CHILD, stray.get());
    EXPECT_EQ(FindDesktopListView(), nullptr);
    const auto desktop = MakeWindow("Progman", "Program Manager", kPlace);
    const auto view = MakeWindow("SHELLDLL_DefView", "", kPlace, WS_CHILD, desktop.get());
    const auto list = MakeWindow("SysListView32", "FolderView", kPlace, WS_CHILD, view.get());
    // Without this check, a failed creation would let two null handles compare equal below.
    ASSERT_TRUE(list);
    EXPECT_EQ(FindDesktopListView(), list.get());
}

TEST(Utilities, AWindowCanFillTheWorkArea) {
    struct Sheet : forms::Form {
        Sheet() : Form({}) { Load(); }
    } sheet;
    // The work area leaves out the taskbar, so the expected bounds are asked from Windows rather
    // than taken from the screen size.
    FillPrimaryWorkArea(sheet);
    RECT workArea{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    EXPECT_EQ(sheet.Bounds(), workArea);
}

}  // namespace
}  // namespace pexaro
