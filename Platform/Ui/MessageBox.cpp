#include "Platform/Ui/MessageBox.h"

#include <algorithm>
#include <cstdio>

#include "Platform/Base/Errors.h"
#include "Platform/Base/Text.h"
#include "Platform/Ui/Responder.h"
#include "Platform/Ui/Window.h"

namespace lk::ui {

std::vector<int> MessageBoxButtons(UINT style) {
    switch (style & MB_TYPEMASK) {
        case MB_OKCANCEL:
            return {IDOK, IDCANCEL};
        case MB_ABORTRETRYIGNORE:
            return {IDABORT, IDRETRY, IDIGNORE};
        case MB_YESNOCANCEL:
            return {IDYES, IDNO, IDCANCEL};
        case MB_YESNO:
            return {IDYES, IDNO};
        case MB_RETRYCANCEL:
            return {IDRETRY, IDCANCEL};
        case MB_CANCELTRYCONTINUE:
            return {IDCANCEL, IDTRYAGAIN, IDCONTINUE};
        default:
            return {IDOK};
    }
}

}  // namespace lk::ui

int MessageBoxExW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT style, WORD) {
    if (owner && !IsWindow(owner)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    lk::ui::MessageBoxRequest request;
    request.owner = owner;
    request.text = text ? text : u"";
    request.caption = caption ? caption : u"Error";  // a box without caption says "Error"
    request.style = style;
    request.buttons = lk::ui::MessageBoxButtons(style);
    size_t index = (style & MB_DEFMASK) >> 8;
    request.defaultButton = request.buttons[index < request.buttons.size() ? index : 0];
    int answer = lk::ui::CurrentResponder().AnswerMessageBox(request);
    if (std::find(request.buttons.begin(), request.buttons.end(), answer) == request.buttons.end()) {
        std::fprintf(stderr, "larkspan: message box \"%s\" has no button %d; taking %s\n",
                     WideToUtf8(request.caption).c_str(), answer, lk::ui::ButtonName(request.defaultButton));
        answer = request.defaultButton;
    }
    return answer;
}

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT style) {
    return MessageBoxExW(owner, text, caption, style, 0);
}

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
    WString wideText = AnsiToWide(text ? text : "");
    WString wideCaption = caption ? AnsiToWide(caption) : WString();
    return MessageBoxExW(owner, wideText.c_str(), caption ? wideCaption.c_str() : nullptr, style, 0);
}
