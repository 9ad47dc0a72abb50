#include "forms/form.h"
#include "platform/settings.h"
#include "shell/startmenu/start_menu_pins.h"
#include "shell/taskbar/pinned_slots.h"
#include "tests/support/check.h"
#include "tests/support/files.h"

namespace tolvane {
namespace {

using testing::ElementsAre;

constexpr platform::SettingsSection kTaskbar{"Tolvane", "PinnedTask"};
constexpr platform::SettingsSection kMenu{"Tolvane", "PinnedStartMenu"};

struct Bar : forms::Form {
    Bar() : Form({}) {
        Load();
        slots.LoadPinnedButtons();
    }

    std::vector<size_t> Filled() {
        std::vector<size_t> filled;
        for (size_t slot = 0; slot < kSlotCount; ++slot) {
            if (slots.Boxes()[slot].Visible()) {
                filled.push_back(slot + 1);
            }
        }
        return filled;
    }

    PinnedSlots slots{*this};
};

TEST(TaskbarPins, TakeTheFirstFreeSlotUnlessTheWholePathIsThere) {
    const std::array<std::string, 3> paths{"C:\\app.exe.old.exe", "", "C:\\Tool.exe"};
    EXPECT_EQ(SlotForPin(paths, "C:\\app.exe"), 1U);
    EXPECT_EQ(SlotForPin(paths, "c:\\tool.exe"), 1U);
    EXPECT_EQ(SlotForPin(paths, "C:\\Tool.exe"), std::nullopt);
    EXPECT_EQ(SlotForPin(std::span(paths).first(1), "C:\\new.exe"), std::nullopt);
}

TEST(TaskbarPins, EachSlotKeepsItsOwnKey) {
    const support::TempFolder folder;
    const std::string app = folder.StandIn("app.exe");
    const std::string longer = folder.Write("app.exe.no icon.exe");
    kTaskbar.Write("Path1", longer);
    kTaskbar.Write("Path2", folder / "gone.exe");
    kTaskbar.Write("Path21", app);

    Bar bar;
    EXPECT_THAT(bar.Filled(), ElementsAre(1, 21));
    EXPECT_EQ(kTaskbar.Read("Path2"), folder / "gone.exe");

    bar.slots.Unpin(app);
    EXPECT_THAT(bar.Filled(), ElementsAre(1));
    EXPECT_EQ(kTaskbar.Read("Path21", "deleted"), "deleted");
    EXPECT_EQ(kTaskbar.Read("Path1"), longer);

    bar.slots.Pin(app);
    EXPECT_THAT(bar.Filled(), ElementsAre(1, 2));
    EXPECT_EQ(kTaskbar.Read("Path2"), app);
}

TEST(StartMenuPins, FillGapsAllowDuplicatesAndGoTogether) {
    const support::TempFolder folder;
    const std::string app = folder.Write("Äpp.exe");
    const std::string other = folder.Write("other.exe");
    kMenu.Write("Path1", other);
    kMenu.Write("Path3", folder / "gone.exe");
    PinToStartMenu(app);
    PinToStartMenu(app);
    EXPECT_THAT(StartMenuPins(), ElementsAre(other, app, app));
    EXPECT_EQ(kMenu.Read("Path3"), app);

    kMenu.Write("Path100", ' ' + (folder / "äPP.EXE"));
    UnpinFromStartMenu(app);
    EXPECT_THAT(StartMenuPins(), ElementsAre(other));
    EXPECT_EQ(kMenu.Read("Path100", "deleted"), "deleted");

    for (int pin = 0; pin < 101; ++pin) {
        PinToStartMenu(app);
    }
    EXPECT_EQ(StartMenuPins().size(), 100U);
    EXPECT_EQ(kMenu.Read("Path101"), "");
}

TEST(Pins, OnADriveOrShareThatIsAwayKeepTheirPlace) {
    const support::TempFolder folder;
    const std::string app = folder.Write("app.exe");
    const std::string drive = R"(Q:\Tools\a.exe)";
    const std::string share = R"(\\nas\share\b.exe)";
    for (const platform::SettingsSection& pins : {kTaskbar, kMenu}) {
        pins.Write("Path1", drive);
        pins.Write("Path2", share);
        pins.Write("Path3", folder / "deleted folder\\c.exe");
    }
    Bar().slots.Pin(app);
    PinToStartMenu(app);
    for (const platform::SettingsSection& pins : {kTaskbar, kMenu}) {
        EXPECT_THAT((std::array{pins.Read("Path1"), pins.Read("Path2"), pins.Read("Path3")}),
                    ElementsAre(drive, share, app));
    }
    EXPECT_THAT(StartMenuPins(), ElementsAre(app));

    for (int number = 4; number <= 100; ++number) {
        kMenu.Write("Path" + std::to_string(number), app);
    }
    PinToStartMenu(app);
    EXPECT_EQ(kMenu.Read("Path1"), app) << "no other key is free";
    EXPECT_EQ(kMenu.Read("Path2"), share);
}

}  // namespace
}  // namespace tolvane
