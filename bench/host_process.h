// What Linux knows about a program that runs under Wine, whose own accounting of other processes is too coarse.
#pragma once

#include <string>
#include <string_view>

namespace bench {

class HostProcess {
public:
    // The process of this prefix with that file name. Throws when there is none.
    explicit HostProcess(std::string_view name);

    // Of all its threads. What the Wine server does for it is not included.
    double ProcessorMilliseconds() const;

    double PrivateMegabytes() const;

private:
    std::string folder_;
};

}  // namespace bench
