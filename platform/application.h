// The running program: where it lives, how it was started, and what its thread needs to use the shell.
#pragma once

#include <string>
#include <string_view>

#include "platform/immovable.h"

namespace platform {

std::string ProgramPath();

// Has no trailing backslash, even for the root of a drive.
std::string ProgramFolder();

std::string CurrentDirectory();

// What follows the program's own path on the command line, without spaces around it.
std::string CommandArguments();

// The first process to ask holds `name` until it ends; for every other process of the session this is true.
bool PreviousInstanceRuns(std::string_view name);

// A message box with an OK button, captioned with the program's title and owned by its active window.
void ShowMessage(std::string_view text);

// Lets the calling thread use COM, and keeps an empty drive from raising a system error box.
class ShellThread : Immovable {
public:
    ShellThread();
    ~ShellThread();

private:
    bool comStarted_;
};

}  // namespace platform
