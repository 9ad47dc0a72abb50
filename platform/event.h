// An event that an object raises and its owners handle.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

// Handlers are added once, while the objects are wired together, and run in that order. None is ever removed,
// so a handler cannot be destroyed while it runs.
template <class... Arguments>
class Event {
public:
    void operator+=(std::function<void(Arguments...)> handler) { handlers_.push_back(std::move(handler)); }

    void operator()(Arguments... arguments) const {
        for (const auto& handler : handlers_) {
            handler(arguments...);
        }
    }

private:
    std::vector<std::function<void(Arguments...)>> handlers_;
};

}  // namespace platform
