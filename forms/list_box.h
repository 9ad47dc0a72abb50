// The system's single-selection list box, with white text.
#pragma once

#include "forms/native_control.h"

namespace forms {

class ListBox : public NativeControl {
public:
    ListBox(Container& parent, const Box& box, const Font& font, Color backColor);

    void AddItem(std::string_view text);
    std::optional<size_t> SelectedIndex() const;
};

}  // namespace forms
