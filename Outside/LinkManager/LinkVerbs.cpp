// lkhost links LINK: the destinations a link offers, with their names, types and formats.
// lkhost transfer LINK DESTINATION [FILE...] [--scanner SCANNER --config KEY|NAME] [--job-status
// TEXT]: one job to one destination, with the files as the scanned documents and TEXT as the job
// status (GetJobInfo without a kind; "_JobStart" when not given); prints the outcome,
// specialhandling and the transfer's log.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>

#include "ConfigStore/ILarkspanConfig.h"
#include "LinkContract/IPicdockLink.h"
#include "LinkContract/LinkValues.h"
#include "Outside/LinkManager/LinkHost.h"
#include "Outside/LinkManager/Verbs.h"
#include "Outside/TextFiles/Utf16File.h"
#include "Platform/Base/Errors.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Files/KnownFolders.h"
#include "Platform/Files/Paths.h"

namespace lkhost {
namespace {

namespace fs = std::filesystem;

std::string Take(BSTR text) {
    std::string ansi = WideToAnsi(WStringView(text ? text : u"", SysStringLen(text)));
    SysFreeString(text);
    return ansi;
}

std::optional<CLSID> ClassOf(const std::string& link) {
    CLSID clsid{};
    WString text = Utf8ToWide(link);
    if (FAILED(CLSIDFromString(text.c_str(), &clsid)))
        return std::nullopt;
    return clsid;
}

struct Destination {
    ULONG id;
    std::string name;
};

// Creates the link and walks its destinations as the link manager does.
struct Session {
    ComPtr<IPicdockLink> link;
    ComPtr<CLinkHost> host;
    std::vector<Destination> destinations;
};

int Open(const std::string& linkName, Session& s) {
    std::optional<CLSID> clsid = ClassOf(linkName);
    if (!clsid) {
        std::fprintf(stderr,
                     "lkhost: \"%s\" is neither a CLSID nor a registered ProgID (lkhost classes lists them; "
                     "lkhost setup registers the links)\n",
                     linkName.c_str());
        return 1;
    }
    HRESULT hr = CoCreateInstance(*clsid, nullptr, CLSCTX_INPROC_SERVER, IPicdockLink::iid, s.link.AsOut());
    if (FAILED(hr))
        return Failed("cannot create the link " + linkName, hr);
    s.host.Attach(lk::com::MakeObject<CLinkHost>());
    ULONG id = 0;
    if (hr = s.link->GetFirstLink(static_cast<ILinkTransferSource*>(s.host.Get()), &id); FAILED(hr))
        return Failed(linkName + " offers no destinations (GetFirstLink)", hr);
    for (;;) {
        BSTR name = nullptr;
        if (FAILED(s.link->GetLinkName(id, &name)))
            break;
        s.destinations.push_back({id, Take(name)});
        if (FAILED(s.link->GetNextLink(id, &id)))
            break;
    }
    return 0;
}

void PrintGuid(const char* label, HRESULT hr, const GUID& guid) {
    std::printf("%s: %s\n", label, SUCCEEDED(hr) ? GuidToString(guid).c_str() : "none");
}

int Links(const Verb& verb, Arguments options) {
    std::vector<std::string> args;
    if (std::optional<int> exit = lk::ParseOptions(verb.usage, options, {}, args))
        return *exit;
    if (args.size() != 1)
        return verb.usage.Error("name one link");
    CoInitialize(nullptr);
    int code = 0;
    {
        Session s;
        if ((code = Open(args[0], s)) == 0) {
            using Getter = HRESULT (IPicdockLink::*)(ULONG, LONG*);
            const std::pair<const char*, Getter> flags[] = {{"TIFF_G4", &IPicdockLink::get_Image_TIFF_G4},
                                                            {"JPEG", &IPicdockLink::get_Image_JPEG},
                                                            {"GIF", &IPicdockLink::get_Image_GIF},
                                                            {"HTML", &IPicdockLink::get_Text_HTML},
                                                            {"ASCII", &IPicdockLink::get_Text_ASCII},
                                                            {"RTL", &IPicdockLink::get_Text_RTL},
                                                            {"AcceptAll", &IPicdockLink::get_AcceptAll},
                                                            {"AcceptStack", &IPicdockLink::get_AcceptStack}};
            for (const Destination& d : s.destinations) {
                BSTR name = nullptr;
                s.link->GetLinkName(d.id, &name);
                SysFreeString(name);
                ULONG type = 0;
                s.link->GetLinkType(&type);
                BSTR extensions = nullptr;
                s.link->get_NativeExtensions(d.id, &extensions);
                std::printf("0x%X \"%s\"\n  type: 0x%X\n  extensions: %s\n  formats:", d.id, d.name.c_str(),
                            type, Take(extensions).c_str());
                for (const auto& [label, getter] : flags) {
                    LONG on = 0;
                    (s.link.Get()->*getter)(d.id, &on);
                    std::printf(" %s=%d", label, on);
                }
                std::printf("\n");
            }
            ULONG version = 0;
            s.link->GetVersion(&version);
            std::printf("version: 0x%X\n", version);
            GUID page{};
            PrintGuid("properties page", s.link->GetPropertiesGUID(&page), page);
            PrintGuid("configuration page", s.link->GetConfigurationGUID(&page), page);
        }
    }
    CoUninitialize();
    return code;
}

// A Windows path stays; a native path is seen through the drive map.
std::string WindowsFile(const std::string& file) {
    bool windows = (file.size() > 2 && file[1] == ':') || file.starts_with("\\\\");
    if (windows)
        return file;
    std::error_code ignored;
    std::string path = lk::WindowsPath(fs::absolute(file, ignored));
    return path.empty() ? file : path;
}

// The destination by id, by name (without regard to case) or by the one name it begins.
const Destination* FindDestination(const Session& s, const std::string& wanted) {
    std::vector<const Destination*> starting;
    for (const Destination& d : s.destinations) {
        char* end = nullptr;
        unsigned long id = std::strtoul(wanted.c_str(), &end, 0);
        if (EqualsNoCase(d.name, wanted) || (!wanted.empty() && *end == 0 && id == d.id))
            return &d;
        if (d.name.size() > wanted.size() &&
            EqualsNoCase(std::string_view(d.name).substr(0, wanted.size()), wanted))
            starting.push_back(&d);
    }
    return starting.size() == 1 ? starting.front() : nullptr;
}

// The LinkConfig of the scanner's configuration whose key or name is `config` (empty when it has
// none), or nothing (and a message) when there is no such configuration.
std::optional<std::string> ConfigDestination(const std::string& scanner, const std::string& config) {
    ComPtr<ILarkspanConfig> store;
    HRESULT hr = CoCreateInstance(CLSID_LarkspanConfig, nullptr, CLSCTX_INPROC_SERVER, ILarkspanConfig::iid,
                                  store.AsOut());
    if (FAILED(hr)) {
        Failed("cannot create the configuration store (lkhost setup registers it)", hr);
        return std::nullopt;
    }
    _LKCONFIG record{};
    if (!ActivateConfiguration(store.Get(), scanner, config, &record))
        return std::nullopt;
    if (!record.HasLinkConfig || !record.LinkConfig[0]) {
        std::fprintf(stderr,
                     "lkhost: configuration %s of %s names no destination settings: the link's own apply "
                     "(its configuration page, opened with --scanner and --config, makes them)\n",
                     config.c_str(), scanner.c_str());
        return std::string();
    }
    return std::string(record.LinkConfig, strnlen(record.LinkConfig, sizeof(record.LinkConfig)));
}

// The link logs there are, one folder per link below the product folder's Logs.
std::set<fs::path> LogFiles() {
    std::set<fs::path> files;
    fs::path logs;
    if (lk::NativePath(lk::KnownFolderPath(CSIDL_APPDATA) + "\\Qelvane\\Larkspan 4\\Logs", logs) !=
        ERROR_SUCCESS)
        return files;
    std::error_code error;
    for (const fs::directory_entry& folder : fs::directory_iterator(logs, error))
        if (folder.is_directory(error))
            for (const fs::directory_entry& file : fs::directory_iterator(folder.path(), error))
                if (file.path().extension() == ".log")
                    files.insert(file.path());
    return files;
}

// The log this transfer wrote (a log that was not there before it), as UTF-8 text; empty when
// the link wrote none (the SMTP and upload links leave theirs to their agents).
std::string TransferLog(const std::set<fs::path>& before) {
    fs::path written;
    for (const fs::path& file : LogFiles())
        if (!before.contains(file) && (written.empty() || file.filename() > written.filename()))
            written = file;
    std::optional<WString> text =
        written.empty() ? std::nullopt : lk::outside::ReadUtf16File(lk::WindowsPath(written));
    return text ? WideToUtf8(*text) : std::string();
}

int Transfer(const Verb& verb, Arguments args) {
    std::vector<std::string> words;
    std::string scanner, config;
    std::optional<std::string> jobStatus;
    auto take = [](std::string& option) {
        return [&option](const std::string& value) {
            option = value;
            return value.empty() ? std::string("wants a value") : std::string();
        };
    };
    const lk::ProgramOption options[] = {{"scanner", true, take(scanner)},
                                         {"config", true, take(config)},
                                         {"job-status", true, [&jobStatus](const std::string& value) {
                                              jobStatus = value;
                                              return std::string();
                                          }}};
    if (std::optional<int> exit = lk::ParseOptions(verb.usage, args, options, words))
        return *exit;
    // No files: a job without documents, or the end of a job (--job-status ..._JobEnd).
    if (words.size() < 2)
        return verb.usage.Error("name the link and the destination");
    if (config.empty() != scanner.empty())
        return verb.usage.Error("--scanner and --config go together");
    CoInitialize(nullptr);
    ServeLinkEngine();
    int code = 1;
    {
        Session s;
        const Destination* destination = nullptr;
        std::optional<std::string> job = std::string();
        if (Open(words[0], s) != 0) {
        } else if (!(destination = FindDestination(s, words[1]))) {
            std::string names;
            for (const Destination& d : s.destinations)
                names += (names.empty() ? "\"" : ", \"") + d.name + "\"";
            std::fprintf(stderr, "lkhost: %s offers no destination \"%s\" (it offers %s)\n", words[0].c_str(),
                         words[1].c_str(), names.empty() ? "none" : names.c_str());
        } else if (!config.empty() && !(job = ConfigDestination(scanner, config))) {
        } else {
            std::vector<std::string> documents;
            std::transform(words.begin() + 2, words.end(), std::back_inserter(documents), WindowsFile);
            s.host->SetJob(documents, *job);
            if (jobStatus)
                s.host->SetJobStatus(*jobStatus);
            // The link takes its current destination from the last name it was asked for.
            BSTR name = nullptr;
            s.link->GetLinkName(destination->id, &name);
            SysFreeString(name);
            const std::set<fs::path> logsBefore = LogFiles();
            ULONG special = 0;
            HRESULT hr = s.link->ExecuteTransfer(
                destination->id, static_cast<ILinkTransferSource*>(s.host.Get()), 0, &special);
            const std::string text = hr == S_OK ? "S_OK" : ErrorMessage(static_cast<DWORD>(hr));
            std::printf("destination: \"%s\"\nresult: 0x%08X%s\nspecialhandling: %u%s\n",
                        destination->name.c_str(), static_cast<unsigned>(hr),
                        text.empty() ? "" : (" (" + text + ")").c_str(), special,
                        special == SpecialHandlingCdWizard ? " (start the CD writer wizard)" : "");
            const std::string log = TransferLog(logsBefore);
            std::printf("log:%s\n%s", log.empty() ? " none (the link keeps no log of this transfer)" : "",
                        log.c_str());
            code = hr == S_OK ? 0 : 1;
        }
    }
    CoUninitialize();
    return code;
}

const Verb linksVerb{"links", "LINK", Links};
const Verb transferVerb{
    "transfer", "LINK DESTINATION [FILE...] [--scanner SCANNER --config KEY|NAME] [--job-status TEXT]",
    Transfer};

}  // namespace
}  // namespace lkhost
