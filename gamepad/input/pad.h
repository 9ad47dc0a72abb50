// The controller with user index 0.
#pragma once

#include <windows.h>

#include <xinput.h>

#include "platform/handles.h"

namespace pexaro {

// The readings return XInput's result codes.
class Pad {
public:
    virtual ~Pad() = default;

    virtual DWORD ReadPadState(XINPUT_STATE& state) = 0;
    virtual DWORD ReadBattery(XINPUT_BATTERY_INFORMATION& battery) = 0;

    // While disabled, the controller reads as untouched.
    virtual void Enable(bool enabled) = 0;
};

// XInput 1.4. Without that library the controller reads as disconnected.
class XInputPad : public Pad {
public:
    XInputPad();

    DWORD ReadPadState(XINPUT_STATE& state) override;
    DWORD ReadBattery(XINPUT_BATTERY_INFORMATION& battery) override;
    void Enable(bool enabled) override;

private:
    using GetState = DWORD WINAPI(DWORD, XINPUT_STATE*);
    using GetBattery = DWORD WINAPI(DWORD, BYTE, XINPUT_BATTERY_INFORMATION*);
    using SetEnabled = void WINAPI(BOOL);

    platform::UniqueLibrary library_;
    GetState* getState_;
    GetBattery* getBattery_;
    SetEnabled* setEnabled_;
};

}  // namespace pexaro
