// Built as xinput1_4.dll. The declarations of xinput.h are renamed, because it has these functions as imports.
#define XInputGetState DeclaredGetState
#define XInputEnable DeclaredEnable
#define XInputGetBatteryInformation DeclaredGetBatteryInformation
#include "tests/support/stand_in_pad.h"
#undef XInputGetState
#undef XInputEnable
#undef XInputGetBatteryInformation

using support::StandInPad;

extern "C" {

__declspec(dllexport) DWORD WINAPI XInputGetState(DWORD user, XINPUT_STATE* state) {
    const StandInPad::Reading reading = StandInPad::Shared().Read();
    *state = {StandInPad::Shared().polls, StandInPad::Shared().enabled ? reading.gamepad : XINPUT_GAMEPAD{}};
    return user == 0 ? reading.result : ERROR_DEVICE_NOT_CONNECTED;
}

__declspec(dllexport) void WINAPI XInputEnable(BOOL enabled) {
    StandInPad::Shared().enabled = enabled;
}

__declspec(dllexport) DWORD WINAPI
    XInputGetBatteryInformation(DWORD /*user*/, BYTE /*device*/, XINPUT_BATTERY_INFORMATION* battery) {
    ++StandInPad::Shared().batteryChecks;
    *battery = {BATTERY_TYPE_NIMH, BATTERY_LEVEL_MEDIUM};
    return StandInPad::Shared().reading.result;
}
}
