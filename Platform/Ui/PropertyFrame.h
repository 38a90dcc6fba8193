// The property frame: OleCreatePropertyFrame and OleCreatePropertyFrameIndirect. The frame is a
// modal dialog with the pages (created by CLSID through COM), OK, Cancel, Apply (id 12321) and
// Help (id 9): each page gets a site, the objects and, when its tab is shown, its window inside
// the frame (the page's parent is the frame's page area, its grandparent the frame). Keyboard
// and mouse messages go to the active page's TranslateAccelerator first. Apply and OK apply
// every dirty page, and OK closes the frame only when every Apply succeeded; Cancel closes it.
// The responder (Platform/Ui/Responder.h) acts on the open frame, as on any modal dialog.
#pragma once

#include "Platform/Com/Automation.h"
#include "Platform/Ui/PropertyPage.h"

inline constexpr int kPropertyFramePageArea = 12320;  // the window that holds the pages
inline constexpr int kPropertyFrameApply = 12321;

struct OCPFIPARAMS {
    ULONG cbStructSize = sizeof(OCPFIPARAMS);
    HWND hWndOwner;
    int x = 0;
    int y = 0;
    LPCOLESTR lpszCaption = nullptr;
    ULONG cObjects = 0;
    IUnknown** lplpUnk = nullptr;
    ULONG cPages = 0;
    CLSID* lpPages = nullptr;
    LCID lcid = 0;
    DISPID dispidInitialProperty = 0;
};

// S_OK once the frame has closed (with OK or Cancel alike); E_INVALIDARG for a bad record, the
// creation failure when no page could be made.
HRESULT OleCreatePropertyFrameIndirect(OCPFIPARAMS* params);
HRESULT OleCreatePropertyFrame(HWND owner, UINT x, UINT y, LPCOLESTR caption, ULONG objectCount,
                               IUnknown** objects, ULONG pageCount, CLSID* pages, LCID lcid, DWORD reserved,
                               LPVOID reserved2);

namespace lk::ui {
// The window of the page the frame shows now (null when the window is no open frame).
HWND PropertyFramePage(HWND frame);
// Shows the page at index, as a click on its tab does; false for no such page.
bool SelectPropertyPage(HWND frame, int index);
}  // namespace lk::ui
