// An object that has a window while its form is loaded. Without one, every operation on it does nothing.
#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

#include "platform/handles.h"
#include "platform/immovable.h"

namespace forms {

struct Message {
    HWND window = nullptr;
    UINT id = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

class Window : platform::Immovable {
public:
    HWND hWnd() const { return handle_; }

    // The window's own state, whatever that of its parents.
    bool Visible() const;

    // In screen pixels.
    RECT Bounds() const;
    SIZE ClientSize() const;

    // In pixels: of the screen for a form, of its container for a control.
    void MoveTo(POINT position);

    void ClipToRoundedRectangle(const RECT& rect, int corner);

    // The same with the window's own size.
    void RoundCorners(int corner, POINT inset = {});

protected:
    struct Creation {
        std::string_view windowClass{};
        std::string_view text{};
        DWORD style = 0;
        DWORD extendedStyle = 0;
        RECT bounds{};
        HWND parent = nullptr;
    };

    Window() = default;
    virtual ~Window();

    // A window of one of our own classes. All its messages, from the first to the last, go to OnMessage.
    void CreateOwnWindow(const Creation& creation);

    // A window of one of the system's classes. Its messages go to OnMessage once it exists.
    void CreateSystemWindow(const Creation& creation);

    // A system control goes on using its data after it has called us, perhaps from a message loop of its own.
    // While it is on the stack it is only taken out of its form, and is destroyed when it has returned.
    void ReleaseWindow();

    void SetShown(bool shown);

    virtual LRESULT OnMessage(const Message& message);

private:
    static LRESULT CALLBACK OwnProcedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK SystemProcedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam,
                                            UINT_PTR subclass, DWORD_PTR data);

    HWND CreateHandle(const Creation& creation);

    HWND handle_ = nullptr;
    bool system_ = false;
    int systemCallDepth_ = 0;
    std::vector<platform::UniqueWindow> released_;
};

}  // namespace forms
