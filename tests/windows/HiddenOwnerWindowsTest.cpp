// The hidden owner on real windows of the system the tests run on: who owns
// a window, what is visible and which styles it has are read back from it.
#include "HiddenOwner.h"

#include <gtest/gtest.h>
#include <map>
#include <windows.h>

namespace {

// The owner each window had when it became visible, as its own window
// procedure saw it: what the taskbar goes by.
std::map<HWND, HWND> ownerWhenShown;

LRESULT CALLBACK recordShowing(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_WINDOWPOSCHANGED &&
        (reinterpret_cast<const WINDOWPOS *>(lParam)->flags & SWP_SHOWWINDOW))
        ownerWhenShown[window] = GetWindow(window, GW_OWNER);
    return DefWindowProcW(window, message, wParam, lParam);
}

const wchar_t *windowClass()
{
    static const wchar_t *const name = [] {
        WNDCLASSEXW type{};
        type.cbSize = sizeof type;
        type.lpfnWndProc = recordShowing;
        type.hInstance = GetModuleHandleW(nullptr);
        type.lpszClassName = L"HiddenOwnerTest";
        return RegisterClassExW(&type) ? type.lpszClassName : nullptr;
    }();
    return name;
}

// A fixed dialog frame with a caption and a close box but neither minimize
// nor maximize box, as Form1's, and no owner unless one is given.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

class Window
{
public:
    explicit Window(HWND owner = nullptr, DWORD style = kStyle)
        : handle(CreateWindowExW(kExStyle, windowClass(), L"Form1", style, 100, 100, 300, 200,
                                 owner, nullptr, GetModuleHandleW(nullptr), nullptr))
    {
    }
    ~Window()
    {
        if (handle)
            DestroyWindow(handle);
    }
    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;

    HWND handle;
};

HWND ownerOf(HWND window)
{
    return GetWindow(window, GW_OWNER);
}

LONG_PTR style(HWND window)
{
    return GetWindowLongPtrW(window, GWL_STYLE);
}

LONG_PTR exStyle(HWND window)
{
    return GetWindowLongPtrW(window, GWL_EXSTYLE);
}

} // namespace

TEST(HiddenOwner, OwnsAWindowWithoutOwnerAndLeavesItsFrame)
{
    const Window form;
    ASSERT_NE(form.handle, nullptr) << "CreateWindowEx failed: " << GetLastError();
    ASSERT_EQ(ownerOf(form.handle), nullptr);
    const LONG_PTR styleBefore = style(form.handle), exStyleBefore = exStyle(form.handle);

    EXPECT_TRUE(lumetta::giveHiddenOwner(form.handle));
    const HWND owner = ownerOf(form.handle);
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner, lumetta::hiddenOwner());
    EXPECT_FALSE(IsWindowVisible(owner));
    // A top-level window: an owner cannot be a child.
    EXPECT_EQ(GetAncestor(owner, GA_PARENT), GetDesktopWindow());
    EXPECT_FALSE(style(owner) & WS_CHILD);
    EXPECT_EQ(style(form.handle), styleBefore);
    EXPECT_EQ(exStyle(form.handle), exStyleBefore);

    ShowWindow(form.handle, SW_SHOWNORMAL);
    EXPECT_TRUE(IsWindowVisible(form.handle));
    EXPECT_EQ(ownerWhenShown[form.handle], owner);
    EXPECT_EQ(ownerOf(form.handle), owner);
    EXPECT_FALSE(IsWindowVisible(owner));
    EXPECT_EQ(style(form.handle), styleBefore | WS_VISIBLE);
    EXPECT_EQ(exStyle(form.handle), exStyleBefore);
}

TEST(HiddenOwner, ShowingGivesTheOwnerBackToAWindowThatLostIt)
{
    const Window form;
    ASSERT_NE(form.handle, nullptr) << "CreateWindowEx failed: " << GetLastError();
    ASSERT_TRUE(lumetta::giveHiddenOwner(form.handle));
    const HWND owner = ownerOf(form.handle);
    const LONG_PTR exStyleBefore = exStyle(form.handle);

    // As Qt shows a window it knows no owner of: the owner cleared, then
    // ShowWindow; and again after a hide.
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show == 0 ? "first show" : "show after a hide");
        ownerWhenShown.erase(form.handle);
        SetWindowLongPtrW(form.handle, GWLP_HWNDPARENT, 0);
        ShowWindow(form.handle, SW_SHOWNORMAL);
        EXPECT_TRUE(IsWindowVisible(form.handle));
        EXPECT_EQ(ownerWhenShown[form.handle], owner);
        EXPECT_EQ(ownerOf(form.handle), owner);
        EXPECT_EQ(exStyle(form.handle), exStyleBefore);
        ShowWindow(form.handle, SW_HIDE);
    }
    EXPECT_FALSE(IsWindowVisible(owner));
}

TEST(HiddenOwner, OneHiddenOwnerForEveryWindowGivenItAnyNumberOfTimes)
{
    const Window first, second;
    ASSERT_NE(first.handle, nullptr);
    ASSERT_NE(second.handle, nullptr);

    EXPECT_TRUE(lumetta::giveHiddenOwner(first.handle));
    EXPECT_TRUE(lumetta::giveHiddenOwner(second.handle));
    EXPECT_TRUE(lumetta::giveHiddenOwner(first.handle));
    EXPECT_NE(ownerOf(first.handle), nullptr);
    EXPECT_EQ(ownerOf(first.handle), ownerOf(second.handle));
    EXPECT_EQ(ownerOf(first.handle), lumetta::hiddenOwner());
}

TEST(HiddenOwner, LeavesAnOwnedWindowItsOwnerAndAChildItsParent)
{
    const Window form;
    ASSERT_NE(form.handle, nullptr);

    // frmAbout, owned by Form1: its owner keeps it above Form1.
    const Window about(form.handle);
    ASSERT_EQ(ownerOf(about.handle), form.handle);
    EXPECT_FALSE(lumetta::giveHiddenOwner(about.handle));
    EXPECT_EQ(ownerOf(about.handle), form.handle);
    ShowWindow(form.handle, SW_SHOWNORMAL);
    ShowWindow(about.handle, SW_SHOWNORMAL);
    EXPECT_EQ(ownerWhenShown[about.handle], form.handle);
    EXPECT_EQ(ownerOf(about.handle), form.handle);

    const Window child(form.handle, WS_CHILD);
    ASSERT_NE(child.handle, nullptr);
    EXPECT_FALSE(lumetta::giveHiddenOwner(child.handle));
    EXPECT_EQ(GetParent(child.handle), form.handle);
}

TEST(HiddenOwner, OutlivesTheWindowsItOwns)
{
    HWND owner = nullptr;
    {
        const Window form;
        ASSERT_NE(form.handle, nullptr);
        ASSERT_TRUE(lumetta::giveHiddenOwner(form.handle));
        owner = ownerOf(form.handle);
        ShowWindow(form.handle, SW_SHOWNORMAL);
    }
    EXPECT_TRUE(IsWindow(owner));
    const Window next;
    EXPECT_TRUE(lumetta::giveHiddenOwner(next.handle));
    EXPECT_EQ(ownerOf(next.handle), owner);
}
