// lkhost config: a scanner's configurations and events as the configuration store keeps them.
//   lkhost config list SCANNER                      configurations (index, key, name) and events
//   lkhost config show SCANNER KEY                  one configuration, field by field
//   lkhost config activate SCANNER KEY              makes it the active configuration and shows it
//   lkhost config store SCANNER KEY FIELD=VALUE...  changes the active copy and stores it; KEY "-"
//                                                   stores a new configuration from the driver
// KEY is a configuration's key or its name. A LinkConfig stored without HasLinkConfig sets it.
//   lkhost config event SCANNER BUTTON [FIELD=VALUE...]  shows an event, or stores it changed
// --driver {CLSID} names the scanner's driver class (the store asks it for a new configuration's
// defaults and for the scanner's buttons).
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "ConfigStore/ILarkspanConfig.h"
#include "Outside/LinkManager/Verbs.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Registry/RegKey.h"

namespace lkhost {
namespace {

// A field of a record as text: read it, or set it from text (empty when set, else why not).
template <typename Record>
struct Field {
    const char* name;
    std::function<std::string(const Record&)> get;
    std::function<std::string(Record&, const std::string&)> set;
};

template <typename Record, size_t N>
Field<Record> TextField(const char* name, CHAR (Record::*member)[N]) {
    return {name, [member](const Record& r) { return std::string(r.*member, strnlen(r.*member, N)); },
            [member](Record& r, const std::string& text) {
                if (text.size() >= N)
                    return "holds at most " + std::to_string(N - 1) + " bytes";
                std::memset(r.*member, 0, N);
                std::memcpy(r.*member, text.data(), text.size());
                return std::string();
            }};
}

template <typename Record, typename Number>
Field<Record> NumberField(const char* name, Number Record::*member) {
    static_assert(sizeof(Number) <= sizeof(DWORD), "the range check reads the value as a long long");
    return {name, [member](const Record& r) { return std::to_string(static_cast<long long>(r.*member)); },
            [member](Record& r, const std::string& text) {
                // A signed field takes its bit patterns in hexadecimal too (flags such as 0x80000000).
                constexpr long long low = std::numeric_limits<Number>::min();
                constexpr long long high = std::numeric_limits<std::make_unsigned_t<Number>>::max();
                char* end = nullptr;
                errno = 0;
                long long value = std::strtoll(text.c_str(), &end, 0);
                if (text.empty() || *end != 0)
                    return std::string("wants a number");
                if (errno == ERANGE || value < low || value > high)
                    return "wants a number from " + std::to_string(low) + " to " + std::to_string(high);
                r.*member = static_cast<Number>(value);
                return std::string();
            }};
}

const std::vector<Field<_LKCONFIG>>& ConfigFields() {
    static const std::vector<Field<_LKCONFIG>> fields = {
        TextField("keyname", &_LKCONFIG::keyname),
        TextField("name", &_LKCONFIG::name),
        NumberField("flags", &_LKCONFIG::flags),
        NumberField("DataType", &_LKCONFIG::DataType),
        NumberField("PixelBits", &_LKCONFIG::PixelBits),
        NumberField("Intensity", &_LKCONFIG::Intensity),
        NumberField("Contrast", &_LKCONFIG::Contrast),
        NumberField("Xresolution", &_LKCONFIG::Xresolution),
        NumberField("Yresolution", &_LKCONFIG::Yresolution),
        NumberField("PageWidth", &_LKCONFIG::PageWidth),
        NumberField("PageHeight", &_LKCONFIG::PageHeight),
        NumberField("Duplex", &_LKCONFIG::Duplex),
        NumberField("ShowProgress", &_LKCONFIG::ShowProgress),
        NumberField("HasLinkConfig", &_LKCONFIG::HasLinkConfig),
        TextField("LinkConfig", &_LKCONFIG::LinkConfig),
        NumberField("Index", &_LKCONFIG::Index),
    };
    return fields;
}

const std::vector<Field<_LKEVENT>>& EventFields() {
    static const std::vector<Field<_LKEVENT>> fields = {
        TextField("keyname", &_LKEVENT::keyname),
        TextField("name", &_LKEVENT::name),
        NumberField("flags", &_LKEVENT::flags),
        TextField("config", &_LKEVENT::config),
        TextField("Link", &_LKEVENT::Link),
        NumberField("transfer", &_LKEVENT::transfer),
        NumberField("JPGQuality", &_LKEVENT::JPGQuality),
        NumberField("PDFQuality", &_LKEVENT::PDFQuality),
    };
    return fields;
}

template <typename Record>
void Show(const Record& record, const std::vector<Field<Record>>& fields) {
    for (const Field<Record>& f : fields)
        std::printf("%s=%s\n", f.name, f.get(record).c_str());
}

// Applies FIELD=VALUE settings; false (with a message) for an unknown field or a bad value.
template <typename Record>
bool Apply(Record& record, const std::vector<Field<Record>>& fields, Arguments settings) {
    for (const std::string& setting : settings) {
        size_t equals = setting.find('=');
        auto f = std::find_if(fields.begin(), fields.end(), [&](const Field<Record>& f) {
            return setting.compare(0, equals, f.name) == 0;
        });
        std::string why = equals == std::string::npos ? "wants FIELD=VALUE"
                          : f == fields.end()         ? "names no field"
                                                      : f->set(record, setting.substr(equals + 1));
        if (!why.empty()) {
            std::string names;
            for (const Field<Record>& field : fields)
                names += std::string(names.empty() ? "" : " ") + field.name;
            std::fprintf(stderr, "lkhost: cannot set \"%s\": %s (the fields: %s)\n", setting.c_str(),
                         why.c_str(), names.c_str());
            return false;
        }
    }
    return true;
}

struct Session {
    ComPtr<ILarkspanConfig> store;
    std::string scanner;
    BSTR name = nullptr;
    ~Session() { SysFreeString(name); }
};

// The product key below which the store keeps each scanner's key.
constexpr char kProductKey[] = "Software\\Qelvane\\Larkspan 4.0";

bool ScannerKnown(const std::string& scanner) {
    lk::RegKey key;
    return key.Open(HKEY_CURRENT_USER, AnsiToWide(std::string(kProductKey) + "\\" + scanner)) ==
           ERROR_SUCCESS;
}

int NoConfiguration(const Session& s, const std::string& key, HRESULT hr) {
    return Failed(
        "no configuration " + key + " of " + s.scanner + " (lkhost config list " + s.scanner + " shows them)",
        hr);
}

// The store with the scanner as the active hardware and its configurations loaded.
HRESULT Open(Session& s, const std::string& scanner, const GUID& driver) {
    s.scanner = scanner;
    WString wide = AnsiToWide(scanner);
    s.name = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    HRESULT hr = CoCreateInstance(CLSID_LarkspanConfig, nullptr, CLSCTX_INPROC_SERVER, IID_ILarkspanConfig,
                                  s.store.AsOut());
    if (SUCCEEDED(hr))
        hr = s.store->SetActiveHardware(driver, s.scanner.data());
    LONG count = 0;
    if (SUCCEEDED(hr))
        hr = s.store->LoadConfigInfo(s.name, LKCNFGFLAG_ALL, &count);
    return hr;
}

int List(Session& s) {
    LONG count = 0;
    s.store->LoadConfigInfo(s.name, LKCNFGFLAG_ALL, &count);
    for (LONG i = 0; i < count; ++i) {
        _LKCONFIG c{};
        if (SUCCEEDED(s.store->GetConfig(i, &c)))
            std::printf("config\t%d\t%s\t%s\n", static_cast<int>(i), c.keyname, c.name);
    }
    if (HRESULT hr = s.store->LoadEventInfo(s.name, &count); FAILED(hr))
        return Failed("LoadEventInfo", hr);
    for (LONG i = 0; i < count; ++i) {
        _LKEVENT e{};
        if (SUCCEEDED(s.store->GetEvent(i, &e)))
            std::printf("event\t%d\t%s\t%s\n", static_cast<int>(i), e.keyname, e.name);
    }
    return 0;
}

// The active copy of configuration `key` ("-": a new one), or null after a message.
// The key of the configuration that `keyOrName` names by its key or its name ("-" stays).
std::string KeyOf(Session& s, const std::string& keyOrName) {
    LONG count = 0;
    if (keyOrName == "-" || FAILED(s.store->LoadConfigInfo(s.name, LKCNFGFLAG_ALL, &count)))
        return keyOrName;
    for (LONG i = 0; i < count; ++i) {
        _LKCONFIG c{};
        if (SUCCEEDED(s.store->GetConfig(i, &c)) && EqualsNoCase(c.keyname, keyOrName))
            return c.keyname;
    }
    for (LONG i = 0; i < count; ++i) {
        _LKCONFIG c{};
        if (SUCCEEDED(s.store->GetConfig(i, &c)) && EqualsNoCase(c.name, keyOrName))
            return c.keyname;
    }
    return keyOrName;
}

_LKCONFIG* Activate(Session& s, const std::string& key) {
    _LKCONFIG found{};
    HRESULT hr = key == "-"
                     ? s.store->SetActiveConfig(-1)
                     : s.store->GetConfigDetails(s.scanner.data(), const_cast<LPSTR>(key.c_str()), &found);
    _LKCONFIG* active = nullptr;
    if (SUCCEEDED(hr))
        hr = s.store->GetActiveConfig(&active);
    if (FAILED(hr)) {
        key == "-" ? Failed("no new configuration of " + s.scanner, hr) : NoConfiguration(s, key, hr);
        return nullptr;
    }
    return active;
}

// A configuration that names its destination settings (LinkConfig) has them: HasLinkConfig
// follows LinkConfig unless the settings give it too.
void NoteLinkConfig(_LKCONFIG& config, Arguments settings) {
    auto given = [&](const char* field) {
        return std::any_of(settings.begin(), settings.end(),
                           [&](const std::string& s) { return s.starts_with(std::string(field) + "="); });
    };
    if (!given("LinkConfig") || given("HasLinkConfig"))
        return;
    config.HasLinkConfig = config.LinkConfig[0] ? 1 : 0;
    std::fprintf(
        stderr, "lkhost: HasLinkConfig=%d (%s)\n", config.HasLinkConfig,
        config.HasLinkConfig ? "the configuration names its destination settings" : "LinkConfig is empty");
}

int StoreConfig(Session& s, const std::string& key, Arguments settings) {
    _LKCONFIG* active = Activate(s, key);
    if (!active)
        return 1;
    if (!Apply(*active, ConfigFields(), settings))
        return 2;
    NoteLinkConfig(*active, settings);
    active->flags |= LKCNFGFLAG_SAVE;
    // The store frees the active copy when it has written it.
    const std::string name = active->name;
    if (HRESULT hr = s.store->StoreActiveConfig(); hr != S_OK)
        return Failed("StoreActiveConfig", hr);
    std::printf("stored %s\n", name.c_str());
    return 0;
}

int Event(Session& s, const std::string& button, Arguments settings) {
    _LKEVENT event{};
    HRESULT hr = s.store->GetEventDetails(s.scanner.data(), const_cast<LPSTR>(button.c_str()), &event);
    if (FAILED(hr) && settings.empty())
        return Failed("no event " + button + " of " + s.scanner, hr);
    if (settings.empty()) {
        Show(event, EventFields());
        return 0;
    }
    if (FAILED(hr) && !EventFields()[0].set(event, button).empty())
        return Failed("GetEventDetails", hr);
    if (!Apply(event, EventFields(), settings))
        return 2;
    if (hr = s.store->StoreEventInfo(s.name, &event); FAILED(hr))
        return Failed("StoreEventInfo", hr);
    std::printf("stored %s\n", event.keyname);
    return 0;
}

// Deletes configuration `key` of the scanner, as a person removing it from the list does.
int Delete(Session& s, const std::string& key, const std::string& asked) {
    LONG count = 0;
    s.store->LoadConfigInfo(s.name, LKCNFGFLAG_ALL, &count);
    for (LONG i = 0; i < count; ++i) {
        _LKCONFIG c{};
        if (FAILED(s.store->GetConfig(i, &c)) || !EqualsNoCase(c.keyname, key))
            continue;
        if (HRESULT hr = s.store->DeleteConfigInfo(i); FAILED(hr))
            return Failed("DeleteConfigInfo", hr);
        std::printf("deleted %s\n", c.keyname);
        return 0;
    }
    return NoConfiguration(s, asked, E_INVALIDARG);
}

int RunConfig(const Verb& verb, Session& s, const std::vector<std::string>& words) {
    const std::string& what = words[0];
    Arguments rest = Arguments(words).subspan(std::min<size_t>(words.size(), 3));
    const bool form = (what == "list" && words.size() == 2) ||
                      ((what == "show" || what == "activate" || what == "delete") && words.size() == 3) ||
                      ((what == "store" || what == "event") && words.size() >= 3);
    if (!form)
        return verb.usage.Error("no such form of config: " + what + " with " +
                                std::to_string(words.size() - 1) + " argument(s)");
    // Storing makes a scanner's first configuration or event; the other forms want it there.
    if (what != "store" && (what != "event" || rest.empty()) && !ScannerKnown(s.scanner))
        return Failed("no scanner " + s.scanner + " in the store (lkhost config store " + s.scanner +
                          " - FIELD=VALUE... makes its first configuration)",
                      HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
    if (what == "list")
        return List(s);
    const std::string key = what == "event" ? words[2] : KeyOf(s, words[2]);
    if (what == "show") {
        _LKCONFIG found{};
        HRESULT hr = s.store->GetConfigDetails(s.scanner.data(), const_cast<LPSTR>(key.c_str()), &found);
        if (FAILED(hr))
            return NoConfiguration(s, words[2], hr);
        Show(found, ConfigFields());
        return 0;
    }
    if (what == "delete")
        return Delete(s, key, words[2]);
    if (what == "activate") {
        _LKCONFIG* active = Activate(s, key);
        if (!active)
            return 1;
        Show(*active, ConfigFields());
        return 0;
    }
    return what == "store" ? StoreConfig(s, key, rest) : Event(s, key, rest);
}

int Config(const Verb& verb, Arguments args) {
    std::vector<std::string> words;
    GUID driver = GUID_NULL;
    const lk::ProgramOption options[] = {{"driver", true, [&](const std::string& value) {
                                              std::optional<GUID> clsid = GuidFromString(value);
                                              if (!clsid)
                                                  return std::string("wants a CLSID such as {5C0A3B2E-...}");
                                              driver = *clsid;
                                              return std::string();
                                          }}};
    if (std::optional<int> exit = lk::ParseOptions(verb.usage, args, options, words))
        return *exit;
    if (words.size() < 2)
        return verb.usage.Error("name what to do and the scanner");
    CoInitialize(nullptr);
    int code = 0;
    {
        Session s;
        if (HRESULT hr = Open(s, words[1], driver); FAILED(hr))
            code = Failed("opening the configuration store", hr);
        else
            code = RunConfig(verb, s, words);
    }
    CoUninitialize();
    return code;
}

const Verb configVerb{"config",
                      "[--driver CLSID] list SCANNER\n"
                      "[--driver CLSID] show SCANNER KEY|NAME\n"
                      "[--driver CLSID] activate SCANNER KEY|NAME\n"
                      "[--driver CLSID] delete SCANNER KEY|NAME\n"
                      "[--driver CLSID] store SCANNER KEY|NAME|- FIELD=VALUE...\n"
                      "[--driver CLSID] event SCANNER BUTTON [FIELD=VALUE...]",
                      Config};

}  // namespace
}  // namespace lkhost
