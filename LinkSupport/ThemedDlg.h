// Visual styles for dialogs and property pages: on systems with visual styles a page inside a
// tabbed property frame gets the tab texture. The visual-styles library is loaded at run time;
// without it, or without one of its functions, the dialog stays as it is.
#pragma once

#include "Platform/Ui/Handles.h"

// A base of a dialog class: the constructor loads "UxTheme.dll" (and then initialises the
// standard common controls), ThemeDialog is called from WM_INITDIALOG, the destructor frees
// the library. The library stays loaded while the dialog object lives.
class CThemedDlg {
  public:
    CThemedDlg();
    ~CThemedDlg();
    CThemedDlg(const CThemedDlg&) = delete;
    CThemedDlg& operator=(const CThemedDlg&) = delete;

    // Gives the dialog the tab texture when the application is themed; the functions are
    // looked up anew at every call.
    void ThemeDialog(HWND dialog) const;

  private:
    HMODULE uxTheme_;
};

// The links carry the same base under names of their own.
using CSMTPThemedDlg = CThemedDlg;
using CAppLaunchLinkThemedDlg = CThemedDlg;
using CUploadLinkThemedDlg = CThemedDlg;

// The picture links' form: one wrapper for the whole component (a static object, so the
// library is loaded with the component and freed at unload), whose calls bind their function
// by name at each use and answer "not themed" (0) or E_FAIL when it is missing.
class CThemeLibrary {
  public:
    CThemeLibrary();
    ~CThemeLibrary();
    CThemeLibrary(const CThemeLibrary&) = delete;
    CThemeLibrary& operator=(const CThemeLibrary&) = delete;

    BOOL IsAppThemed() const;
    HRESULT DrawThemeBackground(HTHEME theme, HDC dc, int part, int state, const RECT* rect,
                                const RECT* clip) const;

  private:
    HMODULE uxTheme_;
};
