// A host program for tests: installed in a test's root, it runs the support library from
// there, as a component inside the link manager would. It runs its commands in order:
//
//     failed-transfer <link name>   logs a failed transfer and starts the log viewer; prints
//                                   the log id, the log's status and whether the viewer started
//     help <help file> <anchor>     opens a help page
//     popup <help folder> <topic>   shows a context-help popup with the cursor at (100, 200);
//                                   prints each popup shown: file, topic, position, colours,
//                                   margins, font and whether the control owns it
//     page-help <f1|none> <control> asks a page (controls 201 and 202; 201 has topic 12400 of
//                                   "LK4Help") for help on a control, after F1 or not; prints
//                                   what F1's TranslateAccelerator answered and the popups
#include <cstdio>
#include <cstdlib>
#include <string>

#include "LinkSupport/ContextHelp.h"
#include "LinkSupport/HelpLauncher.h"
#include "LinkSupport/LinkLog.h"
#include "LinkSupport/LogViewer.h"
#include "LinkSupport/PageHelp.h"
#include "Platform/Base/Errors.h"
#include "Platform/Base/Text.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Responder.h"
#include "Platform/Ui/Window.h"

namespace {

void FailedTransfer(const char* linkName) {
    CLinkLog log;
    const std::string id = log.BeginTransfer(linkName, linkName, "", "");
    log.EndTransfer(id, false, 1, "The transfer has failed. See the log for more details.");
    const bool started = LaunchLogViewer("Links\\LinkLogViewer.exe");
    std::printf("%s\n%s\n%s\n", id.c_str(), log.Status().c_str(), started ? "started" : "not started");
}

void PrintPopups(const lk::ui::ScriptedResponder& responder, HWND control) {
    for (const auto& popup : responder.helpPopups()) {
        std::printf("popup %s|%u|%d,%d|%d,%d|%ld,%ld,%ld,%ld|%s|%s\n", WideToUtf8(popup.file).c_str(),
                    popup.topic, static_cast<int>(popup.at.x), static_cast<int>(popup.at.y),
                    static_cast<int>(popup.foreground), static_cast<int>(popup.background),
                    static_cast<long>(popup.margins.left), static_cast<long>(popup.margins.top),
                    static_cast<long>(popup.margins.right), static_cast<long>(popup.margins.bottom),
                    WideToUtf8(popup.font).c_str(), popup.owner == control ? "owned" : "not owned");
    }
}

void Popup(const char* helpFolder, const char* topic) {
    lk::ui::ScriptedResponder responder;
    HWND control = CreateWindowExW(0, u"EDIT", u"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    HELPINFO request;
    request.hItemHandle = control;
    SetCursorPos(100, 200);
    ShowContextHelpPopup(&request, GetDC(control), static_cast<UINT>(std::atoi(topic)), helpFolder);
    PrintPopups(responder, control);
    DestroyWindow(control);
}

INT_PTR PageProc(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG;
}

void PageHelp(const std::string& key, const char* controlId) {
    static const lk::ui::DialogTemplate page{
        WS_POPUP,
        0,
        0,
        200,
        100,
        u"Page",
        u"Tahoma",
        8,
        {{u"", 201, WC_EDIT, WS_TABSTOP, 0, 0, 100, 12}, {u"", 202, WC_EDIT, WS_TABSTOP, 0, 20, 100, 12}}};
    static constexpr CPageHelp::Topic topics[] = {{201, 12400}};
    lk::ui::ScriptedResponder responder;
    HWND dialog = CreateDialogIndirectParamW(nullptr, &page, nullptr, PageProc, 0);
    if (!dialog) {
        std::printf("no page\n");
        return;
    }
    CPageHelp help("LK4Help\\LK4Help.htm", "#transfer_to_storage.htm", "LK4Help", topics);
    if (key == "f1") {
        MSG message;
        message.hwnd = GetDlgItem(dialog, 201);
        message.message = WM_KEYDOWN;
        message.wParam = VK_F1;
        std::printf("accelerator %s\n",
                    help.TranslateAccelerator(dialog, &message) == S_OK ? "S_OK" : "S_FALSE");
    }
    HELPINFO request;
    request.iCtrlId = std::atoi(controlId);
    request.hItemHandle = GetDlgItem(dialog, request.iCtrlId);
    SetCursorPos(100, 200);
    help.OnHelp(&request);
    PrintPopups(responder, request.hItemHandle);
    DestroyWindow(dialog);
}

}  // namespace

int main(int argc, char** argv) {
    for (int k = 1; k < argc;) {
        const std::string command = argv[k];
        if (command == "failed-transfer" && k + 1 < argc) {
            FailedTransfer(argv[k + 1]);
            k += 2;
        } else if (command == "help" && k + 2 < argc) {
            OpenHelpTopic(argv[k + 1], argv[k + 2]);
            k += 3;
        } else if (command == "page-help" && k + 2 < argc) {
            PageHelp(argv[k + 1], argv[k + 2]);
            k += 3;
        } else if (command == "popup" && k + 2 < argc) {
            Popup(argv[k + 1], argv[k + 2]);
            k += 3;
        } else {
            std::fprintf(stderr,
                         "usage: lkhost [failed-transfer <link>] [help <file> <anchor>] [popup <folder> "
                         "<topic>]...\n");
            return 2;
        }
    }
    return 0;
}
