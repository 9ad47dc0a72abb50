// Base of the objects whose address is handed out, to Windows or to a handler, and must stay valid.
#pragma once

namespace platform {

class Immovable {
public:
    Immovable(const Immovable&) = delete;
    Immovable& operator=(const Immovable&) = delete;

protected:
    Immovable() = default;
    ~Immovable() = default;
};

}  // namespace platform
