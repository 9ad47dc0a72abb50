// The unmodified Pexaro.exe, worked through the stand-in XInput library.
#pragma once

#include <optional>

#include "platform/settings.h"
#include "tests/support/check.h"
#include "tests/support/files.h"
#include "tests/support/input_spy.h"
#include "tests/support/process.h"
#include "tests/support/stand_in_pad.h"

namespace e2e {

inline constexpr platform::SettingsSection kButtonMap{"Kestrune", "ButtonMap"};
inline constexpr platform::SettingsSection kPointer{"Kestrune", "Pointer"};

inline constexpr WORD kModifier = XINPUT_GAMEPAD_BACK;

class PexaroFixture : public testing::Test {
protected:
    using Events = std::vector<std::pair<UINT, int>>;

    PexaroFixture();

    // Ends a running Pexaro first. Returns when it has hidden itself and polls.
    void Start();

    // Each returns when Pexaro has read the new state and done what follows from it.
    static void Play(const XINPUT_GAMEPAD& gamepad, DWORD result = ERROR_SUCCESS);
    static void Hold(int buttons) { Play({static_cast<WORD>(buttons), 0, 0, 0, 0, 0, 0}); }
    static void Tap(int buttons);

    // The injected messages, with their keys or wheel turns, since the last call.
    Events Injected();

    static HWND Settings() { return support::FindForm("Gamepad settings"); }

    support::InputSpy spy;
    std::optional<support::Process> pexaro;
};

}  // namespace e2e
