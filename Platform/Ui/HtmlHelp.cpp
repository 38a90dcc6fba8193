/*
 * Serves the narrow and the wide entry point from one template, which copies the caller's popup
 * record, its texts converted, into a HelpPopup for the current responder.
 */
#include "Platform/Ui/HtmlHelp.h"

#include "Platform/Ui/CommonText.h"
#include "Platform/Ui/Responder.h"

namespace {

template <typename Char>
HWND ShowPopup(HWND caller, const Char* file, UINT command, DWORD_PTR data) {
    auto* record = reinterpret_cast<const HH_POPUPT<Char>*>(data);
    // What data points to depends on the command, so the command is tested before the record is
    // read; the cast above reads nothing yet.
    if (command != HH_DISPLAY_TEXT_POPUP || !record)
        return nullptr;
    lk::ui::HelpPopup popup;
    popup.owner = caller;
    popup.file = lk::ui::detail::TextIn(file);
    popup.topic = record->idString;
    popup.text = lk::ui::detail::TextIn(record->pszText);
    popup.at = record->pt;
    popup.foreground = record->clrForeground;
    popup.background = record->clrBackground;
    popup.margins = record->rcMargins;
    popup.font = lk::ui::detail::TextIn(record->pszFont);
    lk::ui::CurrentResponder().ShowHelpPopup(popup);
    return caller;
}

}  // namespace

HWND HtmlHelpA(HWND caller, LPCSTR file, UINT command, DWORD_PTR data) {
    return ShowPopup(caller, file, command, data);
}
HWND HtmlHelpW(HWND caller, LPCWSTR file, UINT command, DWORD_PTR data) {
    return ShowPopup(caller, file, command, data);
}
