#include "Platform/Ui/Gdi.h"

#include <map>
#include <mutex>

#include "Platform/Base/Errors.h"
#include "Platform/Ui/Window.h"

namespace {

enum class Kind { font, brush, bitmap, other };

struct DeviceContext {
    HWND window;
    HGDIOBJ font;
    HGDIOBJ brush;
    HGDIOBJ bitmap;
    int backgroundMode = OPAQUE;
    COLORREF background = RGB(255, 255, 255);
    COLORREF text = 0;
};

struct Gdi {
    std::mutex lock;
    std::map<std::uint32_t, DeviceContext> contexts;
    std::map<std::uint32_t, Kind> objects;  // made by CreateSolidBrush
    std::uint32_t next = 0x00060000;
};

Gdi& TheGdi() {
    static Gdi* gdi = new Gdi;
    return *gdi;
}

constexpr std::uint32_t kStockBase = 0x00008000;
constexpr std::uint32_t kSystemBrushBase = 0x00009000;
constexpr COLORREF kInvalidColour = 0xFFFFFFFF;  // CLR_INVALID

Kind KindOf(HGDIOBJ object) {
    if (object.value >= kStockBase && object.value < kStockBase + 32) {
        int stock = static_cast<int>(object.value - kStockBase);
        return stock >= OEM_FIXED_FONT && stock != 15 && stock <= DEFAULT_GUI_FONT ? Kind::font
               : stock <= NULL_BRUSH                                               ? Kind::brush
                                                                                   : Kind::other;
    }
    if (object.value >= kSystemBrushBase && object.value < kSystemBrushBase + 32)
        return Kind::brush;
    auto it = TheGdi().objects.find(object.value);
    return it == TheGdi().objects.end() ? Kind::other : it->second;
}

DeviceContext* ContextOf(HDC dc) {
    auto it = TheGdi().contexts.find(dc.value);
    if (it == TheGdi().contexts.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return &it->second;
}

template <typename T>
T Swap(HDC dc, T DeviceContext::*member, T value, T failed) {
    std::lock_guard lock(TheGdi().lock);
    DeviceContext* context = ContextOf(dc);
    if (!context)
        return failed;
    T old = context->*member;
    context->*member = value;
    return old;
}

// The system colours of the classic scheme.
DWORD SystemColour(int index) {
    switch (index) {
        case COLOR_WINDOW:
            return RGB(255, 255, 255);
        case COLOR_WINDOWTEXT:
        case COLOR_BTNTEXT:
            return RGB(0, 0, 0);
        default:
            return RGB(240, 240, 240);
    }
}

}  // namespace

HDC GetDC(HWND hwnd) {
    if (hwnd && !IsWindow(hwnd))
        return nullptr;
    std::lock_guard lock(TheGdi().lock);
    std::uint32_t handle = TheGdi().next;
    TheGdi().next += 4;
    DeviceContext context;
    context.window = hwnd;
    context.font = HGDIOBJ(kStockBase + SYSTEM_FONT);
    context.brush = HGDIOBJ(kStockBase + WHITE_BRUSH);
    TheGdi().contexts[handle] = context;
    return HDC(handle);
}

int ReleaseDC(HWND, HDC dc) {
    std::lock_guard lock(TheGdi().lock);
    return TheGdi().contexts.erase(dc.value) ? 1 : 0;
}

HGDIOBJ GetStockObject(int object) {
    if (object < 0 || object > 19) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return HGDIOBJ(kStockBase + static_cast<std::uint32_t>(object));
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    std::lock_guard lock(TheGdi().lock);
    DeviceContext* context = ContextOf(dc);
    if (!context || !object)
        return nullptr;
    Kind kind = KindOf(object);
    HGDIOBJ* slot = kind == Kind::font    ? &context->font
                    : kind == Kind::brush ? &context->brush
                                          : &context->bitmap;
    HGDIOBJ old = *slot;
    *slot = object;
    return old;
}

BOOL DeleteObject(HGDIOBJ object) {
    std::lock_guard lock(TheGdi().lock);
    TheGdi().objects.erase(object.value);
    return object ? TRUE : FALSE;
}

HBRUSH CreateSolidBrush(COLORREF) {
    std::lock_guard lock(TheGdi().lock);
    std::uint32_t handle = TheGdi().next;
    TheGdi().next += 4;
    TheGdi().objects[handle] = Kind::brush;
    return HBRUSH(handle);
}

DWORD GetSysColor(int index) {
    return SystemColour(index);
}

HBRUSH GetSysColorBrush(int index) {
    return HBRUSH(kSystemBrushBase + static_cast<std::uint32_t>(index));
}

int SetBkMode(HDC dc, int mode) {
    return Swap(dc, &DeviceContext::backgroundMode, mode, 0);
}
COLORREF SetBkColor(HDC dc, COLORREF colour) {
    return Swap(dc, &DeviceContext::background, colour, kInvalidColour);
}
COLORREF SetTextColor(HDC dc, COLORREF colour) {
    return Swap(dc, &DeviceContext::text, colour, kInvalidColour);
}

namespace lk::ui {

HWND WindowOfDC(HDC dc) {
    std::lock_guard lock(TheGdi().lock);
    DeviceContext* context = ContextOf(dc);
    return context ? context->window : HWND();
}

HGDIOBJ SelectedFont(HDC dc) {
    std::lock_guard lock(TheGdi().lock);
    DeviceContext* context = ContextOf(dc);
    return context ? context->font : HGDIOBJ();
}

}  // namespace lk::ui
