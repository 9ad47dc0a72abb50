// The pieces that all of Pexaro's windows are made of. They are worked with the pointer that the controller
// drives, so they react to plain mouse events: what lies under the pointer lights up, and a click acts.
#pragma once

#include <optional>

#include "forms/form.h"
#include "forms/frame.h"
#include "forms/label.h"

namespace pexaro {

inline constexpr forms::Font kTextFont{"Segoe UI", 12};

// The size of the settings window and of every settings screen.
inline constexpr forms::Twips kWindowWidth{12975};
inline constexpr forms::Twips kWindowHeight{9975};

// White text that takes the size it needs.
forms::Label::Design Text(forms::Twips left, forms::Twips top, std::string_view caption);

// The black panel that fills a window but for a grey rim. It rounds itself and its window.
class MainPanel : public forms::Frame {
public:
    MainPanel(forms::Form& form, forms::Twips formWidth, forms::Twips formHeight);

    // The pointer is over the panel itself, and so has left whatever was lit.
    platform::Event<> ResetHover;

protected:
    void Create() override;

    forms::Form& form_;
};

// A main panel with a title. Dragging either moves the window.
class TitledPanel : public MainPanel {
public:
    TitledPanel(forms::Form& form, const forms::Box& titleBox, std::string_view title);

private:
    void Create() override;
    void DragWith(forms::MouseEvents& grip);

    forms::Label title_;

    // Where the grip was pressed, while a drag is under way.
    std::optional<forms::Mouse> DragOrigin;
};

class PanelButton : public forms::Frame {
public:
    struct Design {
        std::string_view caption;
        forms::Twips left, top;
        forms::Twips captionLeft;
        forms::Twips captionTop{135};
    };

    // A click on the caption raises the button's own Click.
    PanelButton(MainPanel& panel, const Design& design);

private:
    void Create() override;

    forms::Label caption_;
};

}  // namespace pexaro
