// Keeps a stand-in from answering while the object exists.
#pragma once

#include "platform/window_info.h"
#include "tests/support/check.h"
#include "tests/support/stand_in.h"

namespace support {

class Stall {
public:
    Stall(HWND window, UINT when) {
        PostMessageW(window, when, 0, 0);
        EXPECT_TRUE(WaitFor([&] {
            return platform::GetWindowCaption(window) == (when == kStallNow ? "stalled" : "will stall");
        }));
    }
    ~Stall() { SetEvent(wake_.get()); }

private:
    platform::UniqueHandle wake_{CreateEventW(nullptr, FALSE, FALSE, kWakeEvent)};
};

}  // namespace support
