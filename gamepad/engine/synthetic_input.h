// The keys, clicks, motion and wheel turns that Pexaro injects.
#pragma once

#include <windows.h>

namespace pexaro {

// The extra information of every injected key and mouse-button event: "PXRO".
inline constexpr ULONG_PTR SyntheticInputMarker = 0x5058524F;

enum class WheelAxis { Vertical, Horizontal };

class SyntheticInput {
public:
    virtual ~SyntheticInput() = default;

    virtual void KeyDown(BYTE key) = 0;
    virtual void KeyUp(BYTE key) = 0;

    // Takes one of the MOUSEEVENTF_ button flags.
    virtual void MouseButton(DWORD flag) = 0;

    virtual void MovePointer(int dx, int dy) = 0;
    virtual void TurnWheel(WheelAxis axis, int amount) = 0;

    void Stroke(BYTE key);

    // Windows+B.
    void FocusNotificationArea();
};

class SystemInput : public SyntheticInput {
public:
    void KeyDown(BYTE key) override;
    void KeyUp(BYTE key) override;
    void MouseButton(DWORD flag) override;
    void MovePointer(int dx, int dy) override;
    void TurnWheel(WheelAxis axis, int amount) override;
};

}  // namespace pexaro
