#include "HiddenOwner.h"

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

namespace lumetta {
namespace {

constexpr UINT_PTR kSubclassId = 1;

// Some toolkits give a window the owner they know of, none, just before they
// show it: the hidden one goes back before the window becomes visible, which
// is when the taskbar decides.
LRESULT CALLBACK keepOwner(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                           DWORD_PTR owner)
{
    if (message == WM_SHOWWINDOW && wParam && !GetWindow(window, GW_OWNER))
        SetWindowLongPtrW(window, GWLP_HWNDPARENT, static_cast<LONG_PTR>(owner));
    else if (message == WM_NCDESTROY)
        RemoveWindowSubclass(window, keepOwner, id);
    return DefSubclassProc(window, message, wParam, lParam);
}

HWND makeHiddenOwner()
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const wchar_t *const name = L"LumettaHiddenOwner";
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = DefWindowProcW;
    type.hInstance = instance;
    type.lpszClassName = name;
    if (!RegisterClassExW(&type) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return nullptr;
    // A top-level window without WS_VISIBLE, never shown.
    return CreateWindowExW(0, name, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
}

} // namespace

void *hiddenOwner()
{
    static const HWND owner = makeHiddenOwner();
    return owner;
}

bool giveHiddenOwner(void *handle)
{
    const HWND window = static_cast<HWND>(handle);
    const HWND owner = static_cast<HWND>(hiddenOwner());
    if (!owner || !IsWindow(window) || window == owner)
        return false;
    // For a child window GWLP_HWNDPARENT would set its parent instead.
    if (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD)
        return false;
    const HWND current = GetWindow(window, GW_OWNER);
    if (current && current != owner)
        return false;
    if (!SetWindowSubclass(window, keepOwner, kSubclassId, reinterpret_cast<DWORD_PTR>(owner)))
        return false;
    SetWindowLongPtrW(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
    return GetWindow(window, GW_OWNER) == owner;
}

} // namespace lumetta
