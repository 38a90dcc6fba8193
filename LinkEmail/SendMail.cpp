// LKSendMail: hands the files of its command line to the default mail client as the
// attachments of a new message, through Simple MAPI, and records the outcome in the link log
// under the link name "Email". It shows nothing itself (the mail client shows its compose
// window); the exit code is always 0 and the outcome is known from the log alone. Its texts are
// log lines and read the same in every language (SendMailStrings.cpp).
#include <string>
#include <vector>

#include "LinkEmail/MailPaths.h"
#include "LinkEmail/MailResult.h"
#include "LinkSupport/LinkLog.h"
#include "LinkSupport/LogViewer.h"
#include "Platform/Base/Handle.h"
#include "Platform/Files/FileOps.h"
#include "Platform/Files/KnownFolders.h"
#include "Platform/Files/Module.h"
#include "Platform/Mapi/LibraryFile.h"
#include "Platform/Mapi/Mapi.h"
#include "Platform/Process/CommandLine.h"

namespace {

constexpr const char* kSubject = "Qelvane Larkspan Desktop Documents Link";

struct HandOff {
    MailOutcome outcome;
    int count;
};

// The program's own file, in its short form when there is one.
std::string ProgramPath() {
    std::string path(32768, '\0');
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    path.resize(length < path.size() ? length : 0);
    std::string shortPath(path.size() + 1, '\0');
    const DWORD shortLength =
        GetShortPathNameA(path.c_str(), shortPath.data(), static_cast<DWORD>(shortPath.size()));
    if (shortLength == 0 || shortLength >= shortPath.size())
        return path;
    shortPath.resize(shortLength);
    return shortPath;
}

// The mail library's fixed place, the system folder: a library of that name elsewhere (beside
// the program, in the working folder) is never taken for it.
std::string MailLibraryPath() {
    char folder[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
    return length == 0 || length >= MAX_PATH ? std::string()
                                             : std::string(folder, length) + "\\" + kMapiLibraryName;
}

ULONG SendFiles(LPMAPISENDMAIL send, std::vector<std::string>& paths) {
    std::vector<MapiFileDesc> files;
    for (std::string& path : paths)
        files.push_back(MapiFileDesc{0, 0, 0xFFFFFFFF, path.data(), nullptr, nullptr});
    std::string subject = kSubject;
    MapiMessage message{};
    message.lpszSubject = subject.data();
    message.nFileCount = static_cast<ULONG>(files.size());
    message.lpFiles = files.data();
    return send(0, 0, &message, MAPI_LOGON_UI | MAPI_DIALOG, 0);
}

HandOff HandFiles(CLinkLog& log, const std::string& logId, std::string_view commandText) {
    lk::mapi::LibraryFile mapi;
    if (mapi.Load(MailLibraryPath()) != ERROR_SUCCESS) {
        log.WriteMessage(logId, "Unable to load the MAPI32.DLL library.");
        return {MailOutcome::Failure, 0};
    }
    const auto send = mapi.Find<LPMAPISENDMAIL>("MAPISendMail");
    if (!send) {
        log.WriteMessage(logId, "Unable to access MAPISendMail() in the MAPI32.DLL library.");
        return {MailOutcome::Failure, 0};
    }
    std::vector<std::string> paths = SplitMailPaths(commandText);
    // Nothing to attach: no mail call, and nothing failed.
    if (paths.empty())
        return {MailOutcome::Success, 0};
    const MailResult result = MailResultOf(SendFiles(send, paths));
    log.WriteMessage(logId, result.text);
    return {result.outcome, static_cast<int>(paths.size())};
}

}  // namespace

int WinMain(HINSTANCE, HINSTANCE, LPSTR commandText, int) {
    CLinkLog log;
    const std::string logId = log.BeginTransfer("Email", "Email", commandText, ProgramPath());
    const HandOff handOff = HandFiles(log, logId, commandText);
    log.EndTransfer(logId, handOff.outcome == MailOutcome::Success, handOff.count,
                    ClosingText(handOff.outcome));
    if (handOff.outcome != MailOutcome::Success)
        LaunchLogViewer("Links\\LinkLogViewer.exe");
    return 0;
}

int main() {
    std::string commandText(CommandText(GetCommandLineA()));
    return WinMain(nullptr, nullptr, commandText.data(), 1);
}
