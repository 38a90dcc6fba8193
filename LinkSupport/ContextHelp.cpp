#include "LinkSupport/ContextHelp.h"

#include "LinkSupport/HelpFiles.h"
#include "Platform/Ui/HtmlHelp.h"
#include "Platform/Ui/Libraries.h"
#include "Platform/Ui/Window.h"

namespace {

constexpr const char* kHtmlHelpServer = "CLSID\\{ADB880A6-D8FF-11CF-9377-00AA003B7A11}\\InprocServer32";
constexpr WORD kHtmlHelpOrdinal = 14;
constexpr const char* kContextHelpFile = "CSHelp.chm";

using HtmlHelpFunction = HWND (*)(HWND, LPCSTR, UINT, DWORD_PTR);

// HtmlHelpA of the HTML Help control, bound once: from the path registered for the control,
// else by its name. A failed binding stays failed for the life of the module.
HtmlHelpFunction HtmlHelp() {
    static const HtmlHelpFunction function = [] {
        const std::string registered = help_files::RegistryString(HKEY_CLASSES_ROOT, kHtmlHelpServer, "");
        HMODULE control = registered.empty() ? nullptr : LoadLibraryA(registered.c_str());
        if (!control)
            control = LoadLibraryA("hhctrl.ocx");
        return control ? reinterpret_cast<HtmlHelpFunction>(
                             GetProcAddress(control, MAKEINTRESOURCEA(kHtmlHelpOrdinal)))
                       : nullptr;
    }();
    return function;
}

}  // namespace

void ShowContextHelpPopup(const HELPINFO* request, HDC dc, UINT topicId, std::string_view helpFolder) {
    const std::string folder = help_files::ComponentFolder();
    const std::string file =
        folder.empty() ? std::string()
                       : help_files::Find(folder, std::string(helpFolder) + "\\" + kContextHelpFile);
    const HtmlHelpFunction htmlHelp = file.empty() || !request ? nullptr : HtmlHelp();
    if (htmlHelp) {
        HH_POPUPA popup;
        popup.idString = topicId;
        GetCursorPos(&popup.pt);
        popup.pt.y -= 30;
        popup.clrForeground = popup.clrBackground = static_cast<COLORREF>(-1);
        popup.rcMargins = {7, 4, 5, 5};
        popup.pszFont = "Tahoma,8,,";
        SelectObject(dc, GetStockObject(ANSI_VAR_FONT));
        htmlHelp(request->hItemHandle, file.c_str(), HH_DISPLAY_TEXT_POPUP,
                 reinterpret_cast<DWORD_PTR>(&popup));
    }
    if (dc)
        ReleaseDC(lk::ui::WindowOfDC(dc), dc);
}
