// The window layer's side of raising a folder window, kept apart from the shell and file
// layers, whose handle types it does not share.
#include "LinkStorage/FolderWindow.h"
#include "Platform/Ui/Window.h"

void BringWindowToFront(long long window) {
    HWND hwnd(static_cast<std::uint32_t>(window));
    if (IsIconic(hwnd))
        ShowWindow(hwnd, SW_RESTORE);
    SetForegroundWindow(hwnd);
}
