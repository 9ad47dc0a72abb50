// A program that a test has started, in its own folder. It is ended at the end of the test, with everything
// that it has started.
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

#include "platform/handles.h"
#include "platform/immovable.h"

namespace support {

class Process : platform::Immovable {
public:
    explicit Process(std::string_view path, std::string_view arguments = {});
    ~Process();

    DWORD Id() const { return GetProcessId(process_.get()); }
    HANDLE Handle() const { return process_.get(); }
    bool Running() const;

    // Nothing when the program goes on running.
    std::optional<DWORD> WaitForExit() const;

private:
    platform::UniqueHandle job_;
    platform::UniqueHandle process_;
};

}  // namespace support
