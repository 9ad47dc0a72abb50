/*
 * Finds a Wine program in the host's /proc, reached through drive Z, and reads its processor time
 * and memory there. The constructor settles the folder once; the other methods read its files
 * afresh at each call.
 */
#include "bench/host_process.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/files.h"
#include "platform/text.h"
#include "tests/support/files.h"

namespace bench {

using support::ReadAll;

HostProcess::HostProcess(std::string_view name) {
    const char* prefix = std::getenv("WINEPREFIX");
    for (const std::string& folder : platform::ListFolder("Z:\\proc").folders) {
        // The kernel ends `comm` with a newline, which the comparison must include.
        if (prefix && ReadAll(folder + "\\comm") == std::string(name) + '\n' &&
            platform::Contains(ReadAll(folder + "\\environ"), prefix)) {
            folder_ = folder;
            return;
        }
    }
    throw std::runtime_error(std::string(name) + " is not running");
}

double HostProcess::ProcessorMilliseconds() const {
    double nanoseconds = 0;
    for (const std::string& thread : platform::ListFolder(folder_ + "\\task").folders) {
        // The first number is the time spent on the processor in nanoseconds; stod stops at the
        // space after it.
        nanoseconds += std::stod(ReadAll(thread + "\\schedstat"));
    }
    return nanoseconds / 1e6;
}

double HostProcess::PrivateMegabytes() const {
    constexpr std::string_view kField = "RssAnon:";
    const std::string status = ReadAll(folder_ + "\\status");
    // The kernel gives this field in kB, so 20480 becomes 20.
    return std::stod(status.substr(status.find(kField) + kField.size())) / 1024;
}

}  // namespace bench
