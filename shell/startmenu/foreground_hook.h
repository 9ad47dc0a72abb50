// Notices when another window takes the foreground, so that the start menu can hide itself.
#pragma once

namespace tolvane {

void InstallWinEventHook();
void RemoveWinEventHook();

// Keeps the changes up to now, reported yet or not, from hiding a start menu that is being opened.
void ForgetForegroundChanges();

// True when the last change of the foreground went to any window but the start menu. Clears that mark.
bool TakeStartMenuLeftForeground();

}  // namespace tolvane
