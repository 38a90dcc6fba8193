// The default mail client stand-in, MailClient.dll: its MAPISendMail "shows the compose
// dialog" by recording the message (run/records/MailClient.txt) and answers as the person in
// front of it chose. A missing attachment is refused as a client refuses it; otherwise the
// answer is the REG_DWORD "Answer" of HKEY_LOCAL_MACHINE\Software\Larkspan Stand-ins\MailClient
// (a Simple MAPI result: 0 sent, 1 the compose window closed unsent, ...), 0 when there is none.
//
// Set up as the default client by HKEY_LOCAL_MACHINE\SOFTWARE\Clients\Mail = "MailClient" and
// its subkey MailClient, "DLLPath" = this library's Windows path.
#include <filesystem>
#include <string>

#include "Outside/Records/Records.h"
#include "Platform/Files/Paths.h"
#include "Platform/Mapi/Mapi.h"
#include "Platform/Registry/Registry.h"

namespace {

constexpr char kStandInMailClientKey[] = "Software\\Larkspan Stand-ins\\MailClient";

std::string Text(const char* text) {
    return text ? "\"" + std::string(text) + "\"" : "none";
}

bool Exists(const char* windowsPath) {
    std::filesystem::path native;
    std::error_code ec;
    return windowsPath && lk::NativePath(windowsPath, native) == ERROR_SUCCESS &&
           std::filesystem::is_regular_file(native, ec);
}

ULONG ChosenAnswer() {
    DWORD answer = SUCCESS_SUCCESS, size = sizeof answer;
    if (RegGetValueA(HKEY_LOCAL_MACHINE, kStandInMailClientKey, "Answer", RRF_RT_REG_DWORD, nullptr, &answer,
                     &size) != ERROR_SUCCESS)
        return SUCCESS_SUCCESS;
    return answer;
}

void Record(const std::string& line) {
    lk::outside::AppendRecord("MailClient", line);
}

ULONG Compose(const MapiMessage& message, FLAGS flags) {
    Record("compose: flags " + std::to_string(flags) + ", subject " + Text(message.lpszSubject) + ", note " +
           Text(message.lpszNoteText) + ", message flags " + std::to_string(message.flFlags) +
           ", recipients " + std::to_string(message.nRecipCount) + ", attachments " +
           std::to_string(message.nFileCount));
    if (message.nFileCount > 0 && !message.lpFiles)
        return MAPI_E_FAILURE;
    ULONG answer = ChosenAnswer();
    for (ULONG k = 0; k < message.nFileCount; ++k) {
        const MapiFileDesc& file = message.lpFiles[k];
        Record("attachment: " + Text(file.lpszPathName) + ", position " + std::to_string(file.nPosition) +
               ", flags " + std::to_string(file.flFlags) + ", name " + Text(file.lpszFileName));
        if (!Exists(file.lpszPathName))
            answer = MAPI_E_ATTACHMENT_NOT_FOUND;
    }
    return answer;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) ULONG MAPISendMail(LHANDLE, ULONG_PTR,
                                                                     lpMapiMessage message, FLAGS flags,
                                                                     ULONG) {
    const ULONG answer = message ? Compose(*message, flags) : MAPI_E_FAILURE;
    Record("answer: " + std::to_string(answer));
    return answer;
}
