// The start menu: two program lists behind two tabs, the run button and the power buttons.
#pragma once

#include <array>

#include "forms/form.h"
#include "forms/label.h"
#include "forms/list_view.h"
#include "forms/picture_box.h"
#include "forms/timer_control.h"
#include "shell/startmenu/power_system.h"
#include "shell/startmenu/program_lists.h"

namespace tolvane {

class frmStartMenu : public forms::SingleForm<frmStartMenu> {
public:
    explicit frmStartMenu(PowerSystem& power = WindowsPowerSystem::Get());

    void LoadPinnedPrograms();

    // The item menu without a target.
    void ShowBlankMenu();

    // Gives the run and power buttons the button colour in effect.
    void ApplyButtonColorsToForm();

    // Hides now, and turns it off a little after the mouse buttons are up: their release would wake it again.
    void TurnMonitorOff();

    // Compares exactly with the paths of the all-programs list.
    bool ListsProgram(std::string_view path) const;

private:
    struct TabDesign {
        std::string_view caption;
        forms::Twips left;
        forms::Color color;
        forms::ListView::SortType sortType;
    };

    struct Tab {
        Tab(forms::Container& parent, const TabDesign& design);

        forms::PictureBox square;
        forms::Label caption;
        forms::ListView list;
        forms::ImageList images;

        // Picture k of `images` belongs to program k, so a program without an icon is counted too.
        int programCount = 0;
    };

    void OnLoad() override;
    void OnCloseRequested() override { Hide(); }

    void WireList(forms::ListView& list);
    void ShowTab(Tab& shown, Tab& hidden);
    void AddProgram(Tab& tab, const Program& program);
    void AddProgramsFromFolder(std::string_view folder);
    void BuildAllPrograms();
    void StartItem(std::string_view path);
    void CountDownToMonitorOff();

    PowerSystem& power_;
    Tab pinned_;
    Tab allPrograms_;
    forms::PictureBox picRunDialog;
    std::array<forms::PictureBox, 5> powerButtons_;
    // Builds the all-programs list, once.
    forms::TimerControl Timer1{*this, std::chrono::milliseconds(1), false};
    // Watches the foreground.
    forms::TimerControl Timer2{*this, std::chrono::milliseconds(400)};
    forms::TimerControl monitorOffTimer_{*this, std::chrono::milliseconds(50), false};
    std::chrono::steady_clock::time_point lastPressed_;
};

}  // namespace tolvane
