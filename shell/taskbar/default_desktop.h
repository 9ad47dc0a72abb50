// The desktop "Default", on which Windows' own shell runs and Tolvane does not.
#pragma once

namespace tolvane {

bool InputIsOnDefaultDesktop();
void SwitchToDefaultDesktop();

}  // namespace tolvane
