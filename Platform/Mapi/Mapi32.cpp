// MAPI32.DLL, the mail library of the system folder: MAPISendMail hands the message to the
// default mail client, the one that HKEY_LOCAL_MACHINE\SOFTWARE\Clients\Mail names, through
// the MAPISendMail of the library its "DLLPath" gives. Without a usable default client the call
// fails with MAPI_E_FAILURE, having shown nothing.
#include <string>

#include "Platform/Mapi/LibraryFile.h"
#include "Platform/Mapi/Mapi.h"
#include "Platform/Registry/Registry.h"

namespace {

// A text value of an HKEY_LOCAL_MACHINE key; empty when it is missing or no text.
std::string MachineText(const std::string& subKey, const char* value) {
    DWORD size = 0;
    if (RegGetValueA(HKEY_LOCAL_MACHINE, subKey.c_str(), value, RRF_RT_REG_SZ, nullptr, nullptr, &size) !=
            ERROR_SUCCESS ||
        size == 0)
        return {};
    std::string text(size, '\0');
    if (RegGetValueA(HKEY_LOCAL_MACHINE, subKey.c_str(), value, RRF_RT_REG_SZ, nullptr, text.data(), &size) !=
        ERROR_SUCCESS)
        return {};
    text.resize(text.find('\0'));
    return text;
}

// The default client's library; empty when none is set up. The client's name becomes one key
// name, so a name with a path separator names no client.
std::string DefaultClientLibrary() {
    const std::string client = MachineText(kMailClientsKey, nullptr);
    if (client.empty() || client.find_first_of("\\/") != std::string::npos)
        return {};
    return MachineText(std::string(kMailClientsKey) + "\\" + client, "DLLPath");
}

}  // namespace

extern "C" __attribute__((visibility("default"))) ULONG MAPISendMail(LHANDLE session, ULONG_PTR uiParam,
                                                                     lpMapiMessage message, FLAGS flags,
                                                                     ULONG reserved) {
    const std::string path = DefaultClientLibrary();
    lk::mapi::LibraryFile client;
    if (path.empty() || client.Load(path) != ERROR_SUCCESS)
        return MAPI_E_FAILURE;
    const auto send = client.Find<LPMAPISENDMAIL>("MAPISendMail");
    return send ? send(session, uiParam, message, flags, reserved) : MAPI_E_FAILURE;
}
