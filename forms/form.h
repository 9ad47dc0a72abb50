// A top-level window with its controls. Unloading destroys the window and the controls' state; the object and
// its own fields live on, and the next load builds the window again.
#pragma once

#include <string_view>
#include <vector>

#include "forms/container.h"

namespace forms {

// Other programs find our forms by this class and a caption.
inline constexpr std::string_view FormWindowClass = "TolvaneForm";

// The class of the hidden windows that own dialog forms, to keep them out of the system's taskbar.
inline constexpr std::string_view MainWindowClass = "TolvaneMain";

class Form : public Container {
public:
    enum class Border { None, Dialog };
    enum class StartPosition { Origin, CenterScreen, SystemDefault };

    struct Design {
        std::string_view caption{};
        Twips width{}, height{};  // of the client area
        Color backColor = kGray;
        Border border = Border::None;
        StartPosition startPosition = StartPosition::Origin;
        bool keyboard = false;  // Tab, the arrow keys, Enter and Escape work as in a dialog
        bool topmost = false;   // from its creation: Windows may refuse it later to a program in the background
    };

    bool IsLoaded() const { return hWnd() != nullptr; }
    void Load();
    void Unload();

    // Modeless. Activates the form unless it has WS_EX_NOACTIVATE.
    void Show();

    // Returns a borrowed foreground.
    void Hide();

    // Hides without that, for a window that is about to open and should get the foreground.
    void GiveWay();

    // For a form that needs the keys for a while though it is never activated.
    void BorrowForeground();

    // To the window that it was borrowed from, unless another has taken it since.
    void ReturnForeground();

    // Unloads every form, in the order in which they were loaded.
    static void UnloadAll();

    // Lets the form that a keyboard message is meant for act on it as a dialog does. True when it did.
    static bool HandleDialogKey(MSG& message);

protected:
    explicit Form(const Design& design) : design_(design) {}
    ~Form() override;

    virtual void OnLoad() {}
    virtual void OnUnload() {}
    virtual void OnPainted() {}
    virtual void OnResize() {}

    // Raised from the message loop, after the change, so they may unload the form. A form stays active while
    // a window that it owns, such as a drop-down, has the activation.
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}

    virtual void OnCloseRequested() { Unload(); }
    virtual void OnEnterKey() {}
    virtual void OnEscapeKey() {}

    LRESULT OnMessage(const Message& message) override;

private:
    class HiddenOwner : public Window {
    public:
        void Create() { CreateOwnWindow({.windowClass = MainWindowClass, .style = WS_POPUP}); }
        using Window::ReleaseWindow;
    };

    static std::vector<Form*>& LoadedForms();

    void CreateFormWindow();
    void UpdateActivation();
    void RestoreFocus();

    Design design_;
    HiddenOwner owner_;
    HWND lastFocus_ = nullptr;
    HWND lender_ = nullptr;
    bool active_ = false;
    bool unloading_ = false;
};

// A form of which the program has one instance.
template <class Derived, class Base = Form>
class SingleForm : public Base {
public:
    // Loads the form, hidden, when it is not loaded.
    static Derived& Get() {
        static Derived instance;
        instance.Load();
        return instance;
    }

protected:
    using Base::Base;
};

}  // namespace forms
