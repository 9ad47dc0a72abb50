// The context menu for programs. Its form is never shown: it only owns the menu while the start menu is hidden.
#pragma once

#include <string_view>

#include "forms/form.h"

namespace tolvane {

class frmMenuApps : public forms::SingleForm<frmMenuApps> {
public:
    frmMenuApps();

    // Pops the menu up and runs the chosen command on `path`. For an empty path the entries that need a
    // program are disabled.
    void PopupFor(std::string_view path);
};

}  // namespace tolvane
