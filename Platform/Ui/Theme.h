// Visual styles: IsAppThemed, IsThemeActive, EnableThemeDialogTexture,
// IsThemeDialogTextureEnabled, OpenThemeData, CloseThemeData, DrawThemeBackground and
// DrawThemeParentBackground, the exports of "uxtheme.dll" (see Platform/Ui/Libraries.h). There
// is nothing to draw: a dialog keeps the texture flags it was given, and tests switch the
// visual styles on and off.
#pragma once

#include "Platform/Ui/Messages.h"

inline constexpr DWORD ETDT_DISABLE = 0x00000001;
inline constexpr DWORD ETDT_ENABLE = 0x00000002;
inline constexpr DWORD ETDT_USETABTEXTURE = 0x00000004;
inline constexpr DWORD ETDT_ENABLETAB = ETDT_ENABLE | ETDT_USETABTEXTURE;
inline constexpr DWORD ETDT_USEAEROWIZARDTABTEXTURE = 0x00000008;

BOOL IsAppThemed();
BOOL IsThemeActive();
HRESULT EnableThemeDialogTexture(HWND hwnd, DWORD flags);
BOOL IsThemeDialogTextureEnabled(HWND hwnd);
// Null while visual styles are off.
HTHEME OpenThemeData(HWND hwnd, LPCWSTR classList);
HRESULT CloseThemeData(HTHEME theme);
HRESULT DrawThemeBackground(HTHEME theme, HDC dc, int part, int state, const RECT* rect, const RECT* clip);
HRESULT DrawThemeParentBackground(HWND hwnd, HDC dc, const RECT* rect);

namespace lk::ui {
// Visual styles on (the default) or off, for the whole process.
void SetAppThemed(bool themed);
// The flags the last EnableThemeDialogTexture gave the window (0 when none).
DWORD ThemeDialogTextureFlags(HWND hwnd);
}  // namespace lk::ui
