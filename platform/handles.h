// Scoped owners for the handles and allocations that Windows hands out.
#pragma once

#include <windows.h>

#include <objbase.h>

#include <memory>
#include <type_traits>

namespace platform {

template <auto Close>
struct Closer {
    template <class T>
    void operator()(T* resource) const noexcept {
        Close(resource);
    }
};

template <class Handle, auto Close>
using Owner = std::unique_ptr<std::remove_pointer_t<Handle>, Closer<Close>>;

using UniqueHandle = Owner<HANDLE, CloseHandle>;
using UniqueBitmap = Owner<HBITMAP, DeleteObject>;
using UniqueBrush = Owner<HBRUSH, DeleteObject>;
using UniqueDesktop = Owner<HDESK, CloseDesktop>;
using UniqueIcon = Owner<HICON, DestroyIcon>;
using UniqueLibrary = Owner<HMODULE, FreeLibrary>;
using UniqueMemoryDc = Owner<HDC, DeleteDC>;
using UniqueWindow = Owner<HWND, DestroyWindow>;
using UniqueWinEventHook = Owner<HWINEVENTHOOK, UnhookWinEvent>;

inline void ReleaseInterface(IUnknown* object) {
    object->Release();
}

template <class Interface>
using ComPtr = Owner<Interface*, ReleaseInterface>;

// For the calls that report a failure as INVALID_HANDLE_VALUE and not as null.
inline HANDLE NullIfInvalid(HANDLE handle) {
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

struct Reselect {
    HDC dc = nullptr;
    void operator()(HGDIOBJ previous) const noexcept { SelectObject(dc, previous); }
};

// Puts the object that was selected before back into its device context.
using Selection = std::unique_ptr<void, Reselect>;

[[nodiscard]] inline Selection Select(HDC dc, HGDIOBJ object) {
    return Selection(SelectObject(dc, object), Reselect{dc});
}

// Never from the program's own folder, which anyone may be able to write to.
inline UniqueLibrary LoadSystemLibrary(const wchar_t* name) {
    return UniqueLibrary(LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
}

// An export of a library that is bound at run time; null when the library or the export is missing.
template <class Function>
Function* FindExport(HMODULE library, const char* name) {
    using AnyFunction = void (*)();
    return library ? reinterpret_cast<Function*>(reinterpret_cast<AnyFunction>(GetProcAddress(library, name)))
                   : nullptr;
}

}  // namespace platform
