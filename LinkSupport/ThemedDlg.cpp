/*
 * Visual styles are bound at run time, so the program still runs where the library or one of its
 * functions is absent. Both classes load the library in the constructor and free that same handle
 * in the destructor; in between, calls fetch their function through Bind and take a fallback when
 * it yields null.
 */
#include "LinkSupport/ThemedDlg.h"

#include "Platform/Base/Errors.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Libraries.h"
#include "Platform/Ui/Theme.h"

namespace {

constexpr const char* kThemeLibrary = "UxTheme.dll";

using IsAppThemedFunction = BOOL (*)();
using EnableThemeDialogTextureFunction = HRESULT (*)(HWND, DWORD);
using DrawThemeBackgroundFunction = HRESULT (*)(HTHEME, HDC, int, int, const RECT*, const RECT*);

// The library's function of that name, or null when the library or the function is missing.
template <typename Function>
Function Bind(HMODULE library, const char* name) {
    // GetProcAddress gives an untyped pointer, so Function has to match the export's real
    // signature; the compiler cannot notice a mismatch.
    return library ? reinterpret_cast<Function>(GetProcAddress(library, name)) : nullptr;
}

void Free(HMODULE library) {
    if (library)
        FreeLibrary(library);
}

}  // namespace

CThemedDlg::CThemedDlg() : uxTheme_(LoadLibraryA(kThemeLibrary)) {
    if (uxTheme_) {
        INITCOMMONCONTROLSEX init;
        init.dwICC = ICC_STANDARD_CLASSES;
        InitCommonControlsEx(&init);
    }
}

CThemedDlg::~CThemedDlg() {
    Free(uxTheme_);
}

void CThemedDlg::ThemeDialog(HWND dialog) const {
    const auto isAppThemed = Bind<IsAppThemedFunction>(uxTheme_, "IsAppThemed");
    const auto enableTexture = Bind<EnableThemeDialogTextureFunction>(uxTheme_, "EnableThemeDialogTexture");
    // The order matters: both pointers are tested before isAppThemed is called through one of
    // them.
    if (isAppThemed && enableTexture && isAppThemed())
        enableTexture(dialog, ETDT_ENABLE | ETDT_USETABTEXTURE);
}

CThemeLibrary::CThemeLibrary() : uxTheme_(LoadLibraryA(kThemeLibrary)) {}

CThemeLibrary::~CThemeLibrary() {
    Free(uxTheme_);
}

BOOL CThemeLibrary::IsAppThemed() const {
    const auto function = Bind<IsAppThemedFunction>(uxTheme_, "IsAppThemed");
    return function ? function() : FALSE;
}

HRESULT CThemeLibrary::DrawThemeBackground(HTHEME theme, HDC dc, int part, int state, const RECT* rect,
                                           const RECT* clip) const {
    const auto function = Bind<DrawThemeBackgroundFunction>(uxTheme_, "DrawThemeBackground");
    // Without the function nothing is drawn, and E_FAIL lets the caller tell.
    return function ? function(theme, dc, part, state, rect, clip) : E_FAIL;
}
