// Base of the controls that wrap one of the system's window classes.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <optional>

#include "forms/container.h"
#include "forms/font.h"

namespace forms {

// Registers the window classes of the common controls that `classes` (ICC_ flags) names.
void InitializeControlLibrary(DWORD classes);

// IsDialogMessage keeps Enter for the form unless the focused control answers this question with
// DLGC_WANTMESSAGE.
bool AsksAboutEnter(const Message& message);

class NativeControl : public Window, public Control {
protected:
    struct Colors {
        Color back = kBlack;
        Color text = kWhite;
    };

    struct Design {
        std::string_view windowClass{};
        Box box{};
        std::string_view text{};
        DWORD style = 0;
        DWORD extendedStyle = 0;
        Font font{};
        std::optional<Colors> colors{};  // of a text box or list box; the system's without them
    };

    NativeControl(Container& parent, const Design& design) : Control(parent), design_(design) {}

    void Create() override;
    void Destroy() override;

    virtual void OnCommand(WORD /*code*/) {}
    virtual LRESULT OnNotify(NMHDR& /*header*/) { return 0; }

    LRESULT Send(UINT id, WPARAM wParam = 0, LPARAM lParam = 0) const;
    LRESULT Send(UINT id, WPARAM wParam, const void* data) const;

private:
    std::optional<LRESULT> OnParentMessage(const Message& message) override;

    Design design_;
    platform::UniqueBrush background_;
};

}  // namespace forms
