#include "gamepad/input/pad.h"

namespace pexaro {
namespace {

constexpr DWORD kUserIndex = 0;

}  // namespace

XInputPad::XInputPad()
    : library_(platform::LoadSystemLibrary(L"XInput1_4.dll")),
      getState_(platform::FindExport<GetState>(library_.get(), "XInputGetState")),
      getBattery_(platform::FindExport<GetBattery>(library_.get(), "XInputGetBatteryInformation")),
      setEnabled_(platform::FindExport<SetEnabled>(library_.get(), "XInputEnable")) {}

DWORD XInputPad::ReadPadState(XINPUT_STATE& state) {
    return getState_ ? getState_(kUserIndex, &state) : ERROR_DEVICE_NOT_CONNECTED;
}

DWORD XInputPad::ReadBattery(XINPUT_BATTERY_INFORMATION& battery) {
    return getBattery_ ? getBattery_(kUserIndex, BATTERY_DEVTYPE_GAMEPAD, &battery)
                       : ERROR_DEVICE_NOT_CONNECTED;
}

void XInputPad::Enable(bool enabled) {
    if (setEnabled_) {
        setEnabled_(enabled);
    }
}

}  // namespace pexaro
