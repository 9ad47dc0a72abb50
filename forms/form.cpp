#include "forms/form.h"

#include <algorithm>
#include <utility>

#include "platform/window_info.h"

namespace forms {
namespace {

constexpr UINT kActivationChanged = WM_APP;

bool IsOrIsOwnedBy(HWND window, HWND owner) {
    while (window && window != owner) {
        window = GetWindow(window, GW_OWNER);
    }
    return window != nullptr;
}

}  // namespace

std::vector<Form*>& Form::LoadedForms() {
    // Never destroyed: the forms, which are statics too, leave it in their destructors.
    static auto& forms = *new std::vector<Form*>;
    return forms;
}

Form::~Form() {
    std::erase(LoadedForms(), this);
}

void Form::CreateFormWindow() {
    const bool dialog = design_.border == Border::Dialog;
    const DWORD style = WS_CLIPCHILDREN | (dialog ? WS_CAPTION | WS_SYSMENU : WS_POPUP);
    const DWORD extendedStyle =
        (dialog ? WS_EX_DLGMODALFRAME : WS_EX_TOOLWINDOW) | (design_.topmost ? WS_EX_TOPMOST : 0);
    RECT bounds = ToPixels({.width = design_.width, .height = design_.height});
    AdjustWindowRectEx(&bounds, style, FALSE, extendedStyle);
    const SIZE size{platform::Width(bounds), platform::Height(bounds)};

    POINT at{};
    if (design_.startPosition == StartPosition::CenterScreen) {
        at = {(GetSystemMetrics(SM_CXSCREEN) - size.cx) / 2, (GetSystemMetrics(SM_CYSCREEN) - size.cy) / 2};
    } else if (design_.startPosition == StartPosition::SystemDefault) {
        at = {CW_USEDEFAULT, CW_USEDEFAULT};
    }
    if (dialog) {
        owner_.Create();
    }
    CreateOwnWindow({FormWindowClass,
                     design_.caption,
                     style,
                     extendedStyle,
                     {at.x, at.y, at.x + size.cx, at.y + size.cy},
                     owner_.hWnd()});
}

void Form::Load() {
    if (IsLoaded() || unloading_) {
        return;
    }
    CreateFormWindow();
    if (!IsLoaded()) {
        owner_.ReleaseWindow();
        return;
    }
    LoadedForms().push_back(this);
    CreateContents(design_.backColor);
    OnLoad();
}

void Form::Unload() {
    if (!IsLoaded() || unloading_) {
        return;
    }
    unloading_ = true;
    std::erase(LoadedForms(), this);
    OnUnload();
    SetShown(false);
    DestroyContents();
    ReleaseWindow();
    owner_.ReleaseWindow();
    active_ = false;
    unloading_ = false;
    // Wakes a loop that waits for this form: an unload by a sent message would not end its GetMessage.
    PostMessageW(nullptr, WM_NULL, 0, 0);
}

void Form::UnloadAll() {
    while (!LoadedForms().empty()) {
        LoadedForms().front()->Unload();
    }
}

void Form::Show() {
    Load();
    const bool activate = !platform::HasExtendedStyle(hWnd(), WS_EX_NOACTIVATE);
    // Unlike ShowWindow, this is not overruled by the show state that the program was started with.
    SetWindowPos(hWnd(), HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | (activate ? 0U : SWP_NOACTIVATE));
    if (activate && Visible()) {
        SetForegroundWindow(hWnd());
    }
}

void Form::Hide() {
    // A hidden control must not go on getting the clicks if the release is lost, as in a switch of desktops.
    if (GetAncestor(GetCapture(), GA_ROOT) == hWnd() && IsLoaded()) {
        ReleaseCapture();
    }
    // First, or the system would choose who gets it.
    ReturnForeground();
    SetShown(false);
}

void Form::GiveWay() {
    lender_ = nullptr;
    Hide();
}

void Form::BorrowForeground() {
    if (HWND foreground = GetForegroundWindow(); foreground != hWnd()) {
        lender_ = foreground;
        SetForegroundWindow(hWnd());
    }
}

void Form::ReturnForeground() {
    if (HWND lender = std::exchange(lender_, nullptr); lender && GetForegroundWindow() == hWnd()) {
        SetForegroundWindow(lender);
    }
}

bool Form::HandleDialogKey(MSG& message) {
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST) {
        return false;
    }
    HWND root = GetAncestor(message.hwnd, GA_ROOT);
    const auto form = std::ranges::find(LoadedForms(), root, &Form::hWnd);
    return form != LoadedForms().end() && (*form)->design_.keyboard && IsDialogMessageW(root, &message);
}

void Form::UpdateActivation() {
    const bool active = IsOrIsOwnedBy(GetActiveWindow(), hWnd());
    if (active == active_) {
        return;
    }
    active_ = active;
    if (active) {
        OnActivate();
    } else {
        OnDeactivate();
    }
}

void Form::RestoreFocus() {
    if (HWND control = IsChild(hWnd(), lastFocus_) ? lastFocus_ : GetNextDlgTabItem(hWnd(), nullptr, FALSE)) {
        SetFocus(control);
    }
}

LRESULT Form::OnMessage(const Message& message) {
    switch (message.id) {
        case WM_CLOSE:
            OnCloseRequested();
            return 0;
        case WM_PAINT:
            Container::OnMessage(message);
            OnPainted();
            return 0;
        case WM_WINDOWPOSCHANGED:
            if (!(reinterpret_cast<const WINDOWPOS*>(message.lParam)->flags & SWP_NOSIZE)) {
                OnResize();
            }
            break;
        case WM_MOUSEACTIVATE:
            if (platform::HasExtendedStyle(hWnd(), WS_EX_NOACTIVATE)) {
                return MA_NOACTIVATE;
            }
            break;
        case WM_ACTIVATE:
            if (IsChild(hWnd(), GetFocus())) {
                lastFocus_ = GetFocus();
            }
            [[fallthrough]];
        case WM_ACTIVATEAPP:
            // Every form is told, since one whose drop-down was active gets no message of its own.
            for (const Form* form : LoadedForms()) {
                PostMessageW(form->hWnd(), kActivationChanged, 0, 0);
            }
            break;
        case kActivationChanged:
            UpdateActivation();
            return 0;
        case WM_SETFOCUS:
            if (design_.keyboard) {
                RestoreFocus();
            }
            return 0;
        case WM_COMMAND:
            // IsDialogMessage reports Enter and Escape as commands that come from no control.
            if (message.lParam == 0 && LOWORD(message.wParam) == IDOK) {
                OnEnterKey();
                return 0;
            }
            if (message.lParam == 0 && LOWORD(message.wParam) == IDCANCEL) {
                OnEscapeKey();
                return 0;
            }
            break;
        default:
            break;
    }
    return Container::OnMessage(message);
}

}  // namespace forms
