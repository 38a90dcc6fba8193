// The transfer of CPicdockLink: the documents open in the destination's application by
// command line (once per document, or once for all in stack mode) or by DDE execute commands,
// bitmaps first converted when an option asks for it; and the link's context menu.
#include <functional>

#include "LinkContract/LinkFrameworkTypeLib.h"
#include "LinkPictures/ImageConverter.h"
#include "LinkPictures/PicdockLink.h"
#include "LinkPictures/PicturesIds.h"
#include "LinkSupport/Bstr.h"
#include "LinkSupport/LinkLog.h"
#include "Platform/Base/Module.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Dde/Dde.h"
#include "Platform/Files/PathText.h"
#include "Platform/Process/CommandLine.h"
#include "Platform/Process/Process.h"
#include "Platform/Process/Sync.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/PropertyFrame.h"
#include "Platform/Ui/Window.h"

namespace {

// The name that ExecuteTransfer passes to the log's BeginTransfer, the same for every destination
// of this link.
constexpr char kLinkName[] = "Plain Pictures";
// Milliseconds that SendByDde waits at most for an application it has just started;
// WaitForInputIdle returns sooner once the application is idle.
constexpr DWORD kIdleWait = 5000;
// Milliseconds allowed for each execute command, not for the whole job: three documents sent to a
// server that never answers can take three seconds here.
constexpr DWORD kExecuteTimeout = 1000;

// Walks the job's documents; the result of GetFirstDocumentPosition, E_FAIL for a job
// without documents.
HRESULT ForEachDocument(ILinkTransferSource* host, const std::function<void(const std::string&)>& take) {
    // Zero means that there is no first document. It is tested apart from the result, because the
    // host can succeed and still leave the position at zero.
    LONG position = 0;
    HRESULT hr = host->GetFirstDocumentPosition(&position);
    if (FAILED(hr))
        return hr;
    if (position == 0)
        return E_FAIL;
    for (;;) {
        // A fresh receiver for each round, so that no document's string is carried over into the
        // next. The host moves the position on itself; the end of the list is known by
        // GetNextDocument failing, not by the position.
        ReceivedBstr document;
        if (FAILED(host->GetNextDocument(&position, document.Out())))
            break;
        take(document.Ansi());
    }
    return S_OK;
}

// Starts a command line (no program name apart, nothing inherited, no flags); an empty text
// when it started, else why not.
std::string Start(std::string commandLine) {
    // The text is taken by value because CreateProcessA wants a writable buffer. With no separate
    // program name the system reads the program from the first argument, which is why
    // ProgramArgument quotes it.
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return "Could not start " + commandLine + " (error " + std::to_string(GetLastError()) + ").";
    // Closing the handles does not end the process; it only gives up this side's hold on it.
    // Without these two calls every started document would leak two handles.
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return {};
}

// Starts the command and logs it; whether it started.
bool StartLogged(const std::string& command, CLinkLog& log, const std::string& logId) {
    // Start gives an empty text for success, so the one string is both the outcome and the message
    // to log.
    const std::string failed = Start(command);
    log.WriteMessage(logId, failed.empty() ? "Started " + command : failed);
    return failed.empty();
}

// The number of times the text holds "%1".
size_t Placeholders(const std::string& text) {
    size_t count = 0;
    // The search goes on behind the two characters just found. "[Open("%1")]" gives 1 and "%1 %1"
    // gives 2; "%10" counts as one as well, since only the two characters are compared.
    for (size_t at = text.find("%1"); at != std::string::npos; at = text.find("%1", at + 2))
        ++count;
    return count;
}

// The first "%1" replaced by the document as it stands (never a format).
std::string Substitute(std::string text, const std::string& document) {
    // With the document C:\a.tif, [Open("%1")] becomes [Open("C:\a.tif")]. A text without the mark
    // comes back unchanged, so a caller that needs the document in it must check Placeholders
    // first.
    const size_t at = text.find("%1");
    if (at != std::string::npos)
        text.replace(at, 2, document);
    return text;
}

// Goes by the last extension only and ignores case: "a.BMP" is a bitmap, "a.bmp.tif" is not, and a
// name without an extension compares as empty text. The contents are not looked at.
bool IsBitmap(const std::string& document) {
    return EqualsNoCase(std::string_view(PathFindExtensionA(document.c_str())), ".bmp");
}

// Words for the errors that DdeConnect and the execute transactions of SendByDde end with; any
// other code is given as its number, so that the log still tells them apart.
std::string DdeErrorText(UINT error) {
    switch (error) {
        case DMLERR_NO_CONV_ESTABLISHED:
            return "no server answered";
        case DMLERR_EXECACKTIMEOUT:
            return "the server did not answer in time";
        case DMLERR_SERVER_DIED:
            return "the server went away";
        case DMLERR_NOTPROCESSED:
            return "the server refused the command";
        default:
            return "DDE error " + std::to_string(error);
    }
}

// DdeInitializeA requires a callback. SendByDde is only a client and its transactions are
// synchronous, so their answers arrive as return values and nothing has to be handled here.
HDDEDATA DdeCallback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) {
    return nullptr;
}

// The record's program as a command line's first argument; empty (with the reason in `why`)
// for a path that cannot stand on a command line.
std::string ProgramArgument(const PictureLinkRecord& record, std::string& why) {
    // A quote inside the path would end the quoted argument early and split the path into several.
    // The empty result is the callers' sign to give up and log the reason.
    if (record.ExecutablePath.empty() || record.ExecutablePath.find('"') != std::string::npos) {
        why = "The program path of " + record.KeyName + " is empty or holds a double quote: \"" +
              record.ExecutablePath + "\".";
        return {};
    }
    return lk::QuotePath(record.ExecutablePath);
}

}  // namespace

// Gives the path to hand to the application: that of the converted file, or the document itself
// when no option is on, when it is no bitmap or when the conversion fails. A failing converter
// therefore never stops a transfer, it only leaves a line in the log. The options must have been
// read before, as ExecuteTransfer does.
std::string CPicdockLink::Converted(const std::string& document, CLinkLog& log, const std::string& logId) {
    if ((!useScreenDpi_ && !convertToJpeg_) || !IsBitmap(document))
        return document;
    // The converter is created for the first bitmap that needs it and kept for the following ones;
    // ExecuteTransfer lets go of it at the end. If it cannot be created, the next bitmap tries
    // again.
    if (!converter_ && FAILED(CoCreateInstance(CLSID_ImageConverter, nullptr, CLSCTX_ALL,
                                               IImageConverter::iid, converter_.AsOut()))) {
        log.WriteMessage(logId,
                         "The image converter is not available; " + document + " is passed unchanged.");
        return document;
    }
    const WString wide = AnsiToWide(document);
    BSTR in = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    ReceivedBstr out;
    // The two options combine: both on gives 4 | 2 = 6, the screen resolution alone 4, JPEG alone
    // 2. Zero cannot occur, since the first test has already returned then.
    const LONG flags = (useScreenDpi_ ? ConvertScreenDpi : 0) | (convertToJpeg_ ? ConvertJpeg : 0);
    const HRESULT hr = converter_->ConvertImage(in, flags, out.Out());
    // The input string stays the caller's, so it is freed whether or not the conversion worked.
    SysFreeString(in);
    // A success without a file name counts as a failure too; otherwise the application would be
    // started with an empty argument.
    if (FAILED(hr) || out.Ansi().empty()) {
        log.WriteMessage(logId,
                         "The image converter could not convert " + document + "; it is passed unchanged.");
        return document;
    }
    log.WriteMessage(logId, "Converted " + document + " to " + out.Ansi() + ".");
    return out.Ansi();
}

// One process for each document. A document that does not start is logged and the walk goes on; a
// single start is enough for S_OK, and the count tells how many there were.
HRESULT CPicdockLink::StartEach(const PictureLinkRecord& record, ILinkTransferSource* host, CLinkLog& log,
                                const std::string& logId, int& count) {
    std::string why;
    const std::string program = ProgramArgument(record, why);
    if (program.empty()) {
        log.WriteMessage(logId, why);
        return E_FAIL;
    }
    // Stays E_FAIL unless a start succeeds, so a walk in which every start failed is not reported
    // as a success.
    HRESULT result = E_FAIL;
    const HRESULT walked = ForEachDocument(host, [&](const std::string& document) {
        if (StartLogged(program + " " + lk::QuotePath(Converted(document, log, logId)), log, logId)) {
            result = S_OK;
            ++count;
        }
    });
    return FAILED(walked) ? walked : result;
}

// One process for all documents: the walk only lengthens the command line, in the host's order,
// and the start follows once the walk is done. For two pages the line is: program page1 page2.
HRESULT CPicdockLink::StartStack(const PictureLinkRecord& record, ILinkTransferSource* host, CLinkLog& log,
                                 const std::string& logId, int& count) {
    std::string why;
    std::string command = ProgramArgument(record, why);
    if (command.empty()) {
        log.WriteMessage(logId, why);
        return E_FAIL;
    }
    int documents = 0;
    const HRESULT walked = ForEachDocument(host, [&](const std::string& document) {
        command += " " + lk::QuotePath(Converted(document, log, logId));
        ++documents;
    });
    if (FAILED(walked))
        return walked;
    if (!StartLogged(command, log, logId))
        return E_FAIL;
    // The caller's count is set only after the start, because here the documents arrive all
    // together or not at all; a failed start leaves it as it was.
    count = documents;
    return S_OK;
}

// Sends each document as an execute command over a single conversation, starting the application
// first if nobody serves the name. Invokeparam2 holds "service,topic" and Invokeparam1 the command
// with one "%1". One command that is answered is enough for S_OK; the refused ones are logged and
// not counted.
HRESULT CPicdockLink::SendByDde(const PictureLinkRecord& record, ILinkTransferSource* host, CLinkLog& log,
                                const std::string& logId, int& count) {
    // The first comma divides the two: "FineReader,System" gives the service FineReader and the
    // topic System. Blanks are kept, and a further comma belongs to the topic.
    const size_t comma = record.Invokeparam2.find(',');
    if (comma == std::string::npos || Placeholders(record.Invokeparam1) != 1) {
        log.WriteMessage(logId, "The DDE settings of " + record.KeyName + " cannot be used: the service \"" +
                                    record.Invokeparam2 + "\" needs \"service,topic\" and the command \"" +
                                    record.Invokeparam1 + "\" one \"%1\" for the document.");
        return E_FAIL;
    }
    DWORD instance = 0;
    if (DdeInitializeA(&instance, &DdeCallback, APPCMD_CLIENTONLY, 0) != DMLERR_NO_ERROR) {
        log.WriteMessage(logId, "DDE is not available.");
        return E_FAIL;
    }
    const std::string serviceName = record.Invokeparam2.substr(0, comma);
    const std::string topicName = record.Invokeparam2.substr(comma + 1);
    // Both handles serve the second DdeConnect as well, so they are freed only at the end.
    HSZ service = DdeCreateStringHandleA(instance, serviceName.c_str(), CP_WINANSI);
    HSZ topic = DdeCreateStringHandleA(instance, topicName.c_str(), CP_WINANSI);
    HCONV conversation = DdeConnect(instance, service, topic, nullptr);
    // Only a missing server leads to a start. After any other error the application may be running
    // already, and a second copy would not help.
    if (!conversation && DdeGetLastError(instance) == DMLERR_NO_CONV_ESTABLISHED) {
        // Nobody serves it yet: the application starts by itself and is asked again once idle.
        std::string why;
        const std::string program = ProgramArgument(record, why);
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        std::string line = program;
        // Started here and not through Start, because the wait below needs the process handle,
        // which Start closes at once.
        if (!program.empty() && CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                               nullptr, &startup, &process)) {
            log.WriteMessage(logId,
                             "Started " + program + " for the DDE service " + record.Invokeparam2 + ".");
            // An application serves its DDE name only after it has set itself up, so asking again
            // at once would find nobody. The result is not looked at: the second connect shows
            // whether the wait was enough.
            WaitForInputIdle(process.hProcess, kIdleWait);
            CloseHandle(process.hProcess);
            CloseHandle(process.hThread);
            conversation = DdeConnect(instance, service, topic, nullptr);
        } else {
            log.WriteMessage(logId, why.empty() ? "Could not start " + program + " (error " +
                                                      std::to_string(GetLastError()) + ")."
                                                : why);
        }
    }
    HRESULT result = E_FAIL;
    if (!conversation) {
        log.WriteMessage(logId, "No DDE conversation with " + record.Invokeparam2 + ": " +
                                    DdeErrorText(DdeGetLastError(instance)) + ".");
    } else {
        ForEachDocument(host, [&](const std::string& document) {
            std::string command = Substitute(record.Invokeparam1, Converted(document, log, logId));
            // The length includes the terminating zero, which the server needs to find the end of
            // the command. A timeout in place of TIMEOUT_ASYNC makes the call wait for the answer.
            HDDEDATA answer = DdeClientTransaction(reinterpret_cast<LPBYTE>(command.data()),
                                                   static_cast<DWORD>(command.size() + 1), conversation,
                                                   nullptr, 0, XTYP_EXECUTE, kExecuteTimeout, nullptr);
            if (answer) {
                DdeFreeDataHandle(answer);
                result = S_OK;
                ++count;
                log.WriteMessage(logId, "Sent " + command + " to " + record.Invokeparam2 + ".");
            } else {
                log.WriteMessage(logId, "Could not send " + command + ": " +
                                            DdeErrorText(DdeGetLastError(instance)) + ".");
            }
        });
        DdeDisconnect(conversation);
    }
    // Reached with and without a conversation, so the handles and the instance are released on
    // each path that got past DdeInitializeA. The instance goes last, since the other calls need
    // it.
    DdeFreeStringHandle(instance, service);
    DdeFreeStringHandle(instance, topic);
    DdeUninitialize(instance);
    return result;
}

// Starts a library's entry point through the program in Invokeparam2; ExecutablePath is the
// library here. ExecuteTransfer also sends entries here that fit no other form, and those without
// Invokeparam2 end at the first test.
HRESULT CPicdockLink::StartRundll(const PictureLinkRecord& record, ILinkTransferSource* host, CLinkLog& log,
                                  const std::string& logId, int& count) {
    if (record.Invokeparam2.empty() || record.Invokeparam2.find('"') != std::string::npos ||
        record.ExecutablePath.empty()) {
        log.WriteMessage(logId, "The entry " + record.KeyName + " names neither a program to start nor DDE.");
        return E_FAIL;
    }
    HRESULT result = E_FAIL;
    const HRESULT walked = ForEachDocument(host, [&](const std::string& document) {
        // The rundll program, then "library,entry point arguments" with the document for "%1".
        const std::string quoted = lk::QuotePath(Converted(document, log, logId));
        std::string entry = record.Invokeparam1;
        // With rundll32.exe, view.dll, "Show %1" and C:\a.tif the line is: rundll32.exe
        // view.dll,Show C:\a.tif. An entry of just "Show" gives the same, the document being added
        // at its end.
        entry = Placeholders(entry) ? Substitute(entry, quoted) : entry + " " + quoted;
        if (StartLogged(lk::QuotePath(record.Invokeparam2) + " " + record.ExecutablePath + "," + entry, log,
                        logId)) {
            result = S_OK;
            ++count;
        }
    });
    return FAILED(walked) ? walked : result;
}

// Finds the record for the link, chooses the form of start and frames the work with a begin and an
// end in the log. The returns before BeginTransfer leave no log entry; after it every outcome runs
// through EndTransfer.
HRESULT CPicdockLink::ExecuteTransfer(ULONG linkid, IUnknown* pUnk, ULONG, ULONG*) {
    ComPtr<ILinkTransferSource> host;
    if (!pUnk || FAILED(pUnk->QueryInterface(ILinkTransferSource::iid, host.AsOut())))
        return E_FAIL;
    if (FAILED(LoadLinks(pUnk, false)))
        return E_FAIL;
    const PictureLinkRecord* found = table_.Find(linkid);
    if (!found)
        return E_INVALIDARG;
    // A copy, so that the record stays as it is during the transfer even if the table is loaded
    // again meanwhile.
    const PictureLinkRecord record = *found;
    ReadConversionOptions(host.Get());
    CLinkLog log;
    const std::string logId = log.BeginTransfer(kLinkName, record.KeyName, record.ExecutablePath, "");
    int count = 0;
    HRESULT hr = E_FAIL;
    // A detected rundll command (its rundll program in Invokeparam2) is started in its own form
    // even though its entry says command line: its library cannot be started itself.
    const bool rundll = record.DDEInvoke != 1 && !record.Invokeparam2.empty();
    // SimpleInvoke 1 with an empty Invokeparam2 is a command line; SimpleInvoke 1 with
    // Invokeparam2 set and DDEInvoke not 1 is rundll; DDEInvoke 1 without SimpleInvoke is DDE.
    // With both at 1 the command line wins.
    if (record.SimpleInvoke == 1 && !rundll)
        hr = record.SupportStacks ? StartStack(record, host.Get(), log, logId, count)
                                  : StartEach(record, host.Get(), log, logId, count);
    else if (record.DDEInvoke == 1 && record.SimpleInvoke != 1)
        hr = SendByDde(record, host.Get(), log, logId, count);
    else
        hr = StartRundll(record, host.Get(), log, logId, count);
    // Frees the converter that Converted may have created, so that it does not outlive the job it
    // was needed for.
    converter_.Reset();
    log.EndTransfer(logId, hr == S_OK, count,
                    hr == S_OK ? "The transfer has completed successfully."
                               : "The transfer has failed. See the log for more details.");
    return hr;
}

// Shows the menu at the mouse pointer and carries out the choice itself, as no message is sent for
// it. Dismissing the menu gives command 0 and S_OK.
HRESULT CPicdockLink::ShowContextMenu(ULONG selecteditemsCount, IUnknown* pUnk, ULONG hwnd, ULONG*) {
    HMENU menu = LoadMenuA(lk::this_module::Handle(), MAKEINTRESOURCEA(IDR_LINK_MENU));
    // TrackPopupMenu needs the popup, not the loaded menu around it. The popup belongs to that
    // menu, so destroying the outer one is enough.
    HMENU popup = menu ? GetSubMenu(menu, 0) : nullptr;
    if (!popup) {
        if (menu)
            DestroyMenu(menu);
        return E_FAIL;
    }
    // With nothing selected "Send To" is grey and cannot be chosen, so StartTransfer is not
    // reached from here for an empty selection.
    EnableMenuItem(popup, ID_SEND_TO, MF_BYCOMMAND | (selecteditemsCount ? MF_ENABLED : MF_GRAYED));
    POINT at{};
    GetCursorPos(&at);
    const HWND owner(hwnd);
    const UINT command = static_cast<UINT>(
        TrackPopupMenu(popup, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, at.x, at.y, 0, owner, nullptr));
    DestroyMenu(menu);
    if (command == ID_SEND_TO)
        return StartTransfer(pUnk);
    if (command == ID_PROPERTIES) {
        CLSID page = CLSID_LinkProperties;
        // The frame is modal, so this array and the page's class may live on the stack. The page
        // is given the very object the caller passed in.
        IUnknown* objects[] = {pUnk};
        OCPFIPARAMS params;
        params.hWndOwner = owner;
        params.lpszCaption = u"Link";
        params.cObjects = 1;
        params.lplpUnk = objects;
        params.cPages = 1;
        params.lpPages = &page;
        OleCreatePropertyFrameIndirect(&params);
    }
    return S_OK;
}
