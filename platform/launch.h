// Starting and ending other programs.
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

namespace platform {

// Returns what ShellExecute returns. An empty verb, parameter text or directory means that none is given.
INT_PTR ShellExecuteVerb(std::string_view verb, std::string_view file, std::string_view parameters,
                         std::string_view directory, int show);

// Returns 0, and starts nothing, for a blank path.
INT_PTR OpenWithDefaultVerb(std::string_view path);

constexpr bool ShellSucceeded(INT_PTR result) {
    return result > 32;
}

// The three below return the id of the new process.

// Starts exactly the file at `path`: it is not searched for, and spaces in it split nothing.
std::optional<DWORD> StartProgram(std::string_view path, int show);

// Starts a command line whose first word the system looks up.
std::optional<DWORD> StartCommand(std::string_view commandLine, int show);

std::optional<DWORD> StartElevated(std::string_view path);

// True when the process could be opened, and so was told to end with exit code 0.
bool TerminateProcessById(DWORD processId);

}  // namespace platform
