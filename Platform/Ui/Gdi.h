// The little of GDI that dialog code touches: GetDC, ReleaseDC, GetStockObject, SelectObject,
// DeleteObject, CreateSolidBrush, GetSysColor, GetSysColorBrush, SetBkMode, SetBkColor and
// SetTextColor. A device context remembers what is selected into it; nothing is drawn.
#pragma once

#include "Platform/Ui/Messages.h"

inline constexpr int WHITE_BRUSH = 0;
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int HOLLOW_BRUSH = NULL_BRUSH;
inline constexpr int OEM_FIXED_FONT = 10;
inline constexpr int ANSI_FIXED_FONT = 11;
inline constexpr int ANSI_VAR_FONT = 12;
inline constexpr int SYSTEM_FONT = 13;
inline constexpr int DEVICE_DEFAULT_FONT = 14;
inline constexpr int SYSTEM_FIXED_FONT = 16;
inline constexpr int DEFAULT_GUI_FONT = 17;
inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_3DFACE = COLOR_BTNFACE;
inline constexpr int COLOR_BTNTEXT = 18;
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);
HGDIOBJ GetStockObject(int object);
// The object of the same kind (font, brush, bitmap) that was selected before.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);
HBRUSH CreateSolidBrush(COLORREF colour);
DWORD GetSysColor(int index);
HBRUSH GetSysColorBrush(int index);
int SetBkMode(HDC dc, int mode);
COLORREF SetBkColor(HDC dc, COLORREF colour);
COLORREF SetTextColor(HDC dc, COLORREF colour);

namespace lk::ui {
// The window of a device context from GetDC, and the font selected into it now.
HWND WindowOfDC(HDC dc);
HGDIOBJ SelectedFont(HDC dc);
}  // namespace lk::ui
