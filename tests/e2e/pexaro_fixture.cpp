#include "tests/e2e/pexaro_fixture.h"

namespace e2e {

using namespace support;

PexaroFixture::PexaroFixture() {
    std::array<int, 3> noAcceleration{};
    SystemParametersInfoW(SPI_SETMOUSE, 0, noAcceleration.data(), 0);
}

void PexaroFixture::Start() {
    pexaro.reset();
    // A Pexaro that was ended may have held the lock.
    StandInPad::Shared().busy = false;
    StandInPad::Shared().Write({ERROR_SUCCESS, {}});
    pexaro.emplace(BuiltProgram("Pexaro.exe"), "runas");
    const unsigned polls = StandInPad::Shared().polls;
    ASSERT_SOON(StandInPad::Shared().polls > polls || !pexaro->Running());
    ASSERT_TRUE(pexaro->Running()) << "it ended with " << pexaro->WaitForExit().value_or(0);
    ASSERT_SOON(Settings() && !IsWindowVisible(Settings()));
    spy.Take();
}

void PexaroFixture::Play(const XINPUT_GAMEPAD& gamepad, DWORD result) {
    StandInPad& pad = StandInPad::Shared();
    const unsigned before = pad.Write({result, gamepad});
    // The first poll reads it. A timer only fires when no input waits, so by the third all that is handled.
    ASSERT_SOON(pad.polls >= before + 3);
}

void PexaroFixture::Tap(int buttons) {
    Hold(buttons);
    Hold(0);
}

PexaroFixture::Events PexaroFixture::Injected() {
    Events events;
    for (const InputEvent& event : spy.Take()) {
        events.emplace_back(event.message, event.data);
    }
    return events;
}

}  // namespace e2e
