#include "gamepad/engine/synthetic_input.h"

namespace pexaro {
namespace {

void InjectKey(BYTE key, DWORD flags) {
    // The key code is read as a character here, so for several keys this is not their own scan code.
    keybd_event(key, LOBYTE(OemKeyScan(key)), flags, SyntheticInputMarker);
}

void InjectMotion(DWORD flag, int dx, int dy, int data) {
    mouse_event(flag, static_cast<DWORD>(dx), static_cast<DWORD>(dy), static_cast<DWORD>(data),
                static_cast<ULONG_PTR>(GetMessageExtraInfo()));
}

}  // namespace

void SyntheticInput::Stroke(BYTE key) {
    KeyDown(key);
    KeyUp(key);
}

void SyntheticInput::FocusNotificationArea() {
    KeyDown(VK_LWIN);
    Stroke('B');
    KeyUp(VK_LWIN);
}

void SystemInput::KeyDown(BYTE key) {
    InjectKey(key, 0);
}

void SystemInput::KeyUp(BYTE key) {
    InjectKey(key, KEYEVENTF_KEYUP);
}

void SystemInput::MouseButton(DWORD flag) {
    mouse_event(flag, 0, 0, 0, SyntheticInputMarker);
}

void SystemInput::MovePointer(int dx, int dy) {
    InjectMotion(MOUSEEVENTF_MOVE, dx, dy, 0);
}

void SystemInput::TurnWheel(WheelAxis axis, int amount) {
    InjectMotion(axis == WheelAxis::Vertical ? MOUSEEVENTF_WHEEL : MOUSEEVENTF_HWHEEL, 0, 0, amount);
}

}  // namespace pexaro
