/*
 * Asks in a modal message box; anything but OK yields false.
 */
#include "LinkStorage/Questions.h"

#include "Platform/Ui/MessageBox.h"

bool AskOkCancel(const std::string& text, const std::string& caption) {
    return MessageBoxA(HWND(), text.c_str(), caption.c_str(), MB_OKCANCEL | MB_ICONINFORMATION) == IDOK;
}
