/*
 * Keeps a process-wide themed switch, a table of open theme handles and the texture flags of
 * windows. Opening enters a handle in the table, closing removes it, and drawing a background
 * merely checks that it is still there. The table has its own lock; the window flags use the
 * window table's.
 */
#include "Platform/Ui/Theme.h"

#include <atomic>
#include <mutex>
#include <set>

#include "Platform/Base/Errors.h"
#include "Platform/Ui/WindowRecord.h"

namespace {

std::atomic<bool> g_themed{true};

struct Themes {
    std::mutex lock;
    std::set<std::uint32_t> open;
    std::uint32_t next = 0x00050000;
};

Themes& TheThemes() {
    static Themes* themes = new Themes;
    return *themes;
}

// Takes the lock itself, and std::mutex is not recursive, so do not call it with the lock held.
bool IsOpen(HTHEME theme) {
    std::lock_guard lock(TheThemes().lock);
    return TheThemes().open.count(theme.value) != 0;
}

}  // namespace

BOOL IsAppThemed() {
    return g_themed.load();
}
BOOL IsThemeActive() {
    return g_themed.load();
}

HRESULT EnableThemeDialogTexture(HWND hwnd, DWORD flags) {
    auto window = lk::ui::detail::Peek(hwnd);
    if (!window)
        return E_HANDLE;
    std::lock_guard lock(lk::ui::detail::TableLock());
    window->themeTextureFlags = flags;
    return S_OK;
}

BOOL IsThemeDialogTextureEnabled(HWND hwnd) {
    DWORD flags = lk::ui::ThemeDialogTextureFlags(hwnd);
    // Disable wins over enable: flags 2 give true, flags 3 give false.
    return (flags & ETDT_ENABLE) && !(flags & ETDT_DISABLE);
}

HTHEME OpenThemeData(HWND, LPCWSTR classList) {
    // The switch stops new opens only; handles already open still draw and close.
    if (!g_themed || !classList || !*classList)
        return nullptr;
    std::lock_guard lock(TheThemes().lock);
    std::uint32_t handle = TheThemes().next;
    TheThemes().next += 4;
    TheThemes().open.insert(handle);
    return HTHEME(handle);
}

HRESULT CloseThemeData(HTHEME theme) {
    std::lock_guard lock(TheThemes().lock);
    return TheThemes().open.erase(theme.value) ? S_OK : E_HANDLE;
}

HRESULT DrawThemeBackground(HTHEME theme, HDC, int, int, const RECT* rect, const RECT*) {
    if (!IsOpen(theme))
        return E_HANDLE;
    return rect ? S_OK : E_POINTER;
}

HRESULT DrawThemeParentBackground(HWND hwnd, HDC, const RECT*) {
    return IsWindow(hwnd) ? S_OK : E_HANDLE;
}

namespace lk::ui {

void SetAppThemed(bool themed) {
    g_themed = themed;
}

DWORD ThemeDialogTextureFlags(HWND hwnd) {
    auto window = detail::Peek(hwnd);
    std::lock_guard lock(detail::TableLock());
    return window ? window->themeTextureFlags : 0;
}

}  // namespace lk::ui
