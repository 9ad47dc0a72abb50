// The system's single-line edit control.
#pragma once

#include <string>

#include "forms/native_control.h"

namespace forms {

class TextBox : public NativeControl {
public:
    // As in a dialog: a sunken edge and the system's colours.
    TextBox(Container& parent, const Box& box);

    // Borderless, with centred white text.
    TextBox(Container& parent, const Box& box, const Font& font, Color backColor);

    std::string Text() const;

    // Puts the caret at the end.
    void SetText(std::string_view text);

    void SelectAll();

    // Also raised by SetText.
    platform::Event<> Change;

private:
    void OnCommand(WORD code) override;
};

}  // namespace forms
