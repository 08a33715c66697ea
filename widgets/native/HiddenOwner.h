#pragma once

namespace lumetta {

// Keeps a top-level window out of the taskbar without a tool window's frame:
// the taskbar lists only windows without an owner, so the window (an HWND)
// gets as its owner one hidden window, and gets it back each time it is shown
// should it have lost it. Its styles are left as they are. A window that has
// an owner of its own keeps it, and a child window is left alone. Returns
// whether the window is owned by the hidden window now.
bool giveHiddenOwner(void *window);

// The hidden owner (an HWND): made on first use, never shown, and kept for
// the life of the program; null if it could not be made.
void *hiddenOwner();

} // namespace lumetta
