#include "ConfigStore/RecordStore.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "ConfigStore/StoreLayout.h"
#include "ConfigStore/Transaction.h"
#include "Platform/Base/Text.h"

namespace lk::config {
namespace {

// How a field sits in the registry: a text (REG_SZ), a 32-bit number (REG_DWORD) or an unsigned
// 16-bit number kept zero-extended in a REG_DWORD.
enum class Kind { Text, Long, Word };

struct Field {
    const char* value;
    size_t offset;
    size_t size;
    Kind kind;
};

constexpr Field Text(const char* value, size_t offset, size_t size) {
    return {value, offset, size, Kind::Text};
}
constexpr Field Long(const char* value, size_t offset) {
    return {value, offset, 4, Kind::Long};
}
constexpr Field Word(const char* value, size_t offset) {
    return {value, offset, 2, Kind::Word};
}

constexpr size_t kToneMap = offsetof(_LKCONFIG, ToneMap);

// The configuration's values in the order they are written.
constexpr Field kConfigFields[] = {
    Text("Name", offsetof(_LKCONFIG, name), sizeof(_LKCONFIG::name)),
    Text("LinkInfo", offsetof(_LKCONFIG, LinkConfig), sizeof(_LKCONFIG::LinkConfig)),
    Text("UIInfo", offsetof(_LKCONFIG, UIConfig), sizeof(_LKCONFIG::UIConfig)),
    Long("Flags", offsetof(_LKCONFIG, flags)),
    Long("DataType", offsetof(_LKCONFIG, DataType)),
    Long("PixelBits", offsetof(_LKCONFIG, PixelBits)),
    Long("Intensity", offsetof(_LKCONFIG, Intensity)),
    Long("Contrast", offsetof(_LKCONFIG, Contrast)),
    Long("Xresolution", offsetof(_LKCONFIG, Xresolution)),
    Long("Yresolution", offsetof(_LKCONFIG, Yresolution)),
    Long("PageWidth", offsetof(_LKCONFIG, PageWidth)),
    Long("PageHeight", offsetof(_LKCONFIG, PageHeight)),
    Long("Autorotate90", offsetof(_LKCONFIG, Autorotate90)),
    Long("ScanHardware", offsetof(_LKCONFIG, ScanHardware)),
    Long("Duplex", offsetof(_LKCONFIG, Duplex)),
    Long("ColorDropOut", offsetof(_LKCONFIG, ColorDropOut)),
    Long("Negative", offsetof(_LKCONFIG, Negative)),
    Long("Mirror", offsetof(_LKCONFIG, Mirror)),
    Long("Crop", offsetof(_LKCONFIG, Crop)),
    Long("Deskew", offsetof(_LKCONFIG, Deskew)),
    Long("Moire", offsetof(_LKCONFIG, Moire)),
    Long("ShowProgress", offsetof(_LKCONFIG, ShowProgress)),
    // The names cross over: the numbers go under "LinkConfig" and "UIConfig", the texts under
    // "LinkInfo" and "UIInfo", and the links read them so.
    Long("LinkConfig", offsetof(_LKCONFIG, HasLinkConfig)),
    Long("UIConfig", offsetof(_LKCONFIG, HasUIConfig)),
    Long("UseToneMap", offsetof(_LKCONFIG, UseToneMap)),
    Long("TMap Saturation", kToneMap + offsetof(_LKCFGMAP, Saturation)),
    Long("TMap Sharpen", kToneMap + offsetof(_LKCFGMAP, Sharpen)),
    Long("TMap Hue", kToneMap + offsetof(_LKCFGMAP, Hue)),
    Long("TMap RedGamma", kToneMap + offsetof(_LKCFGMAP, RedGamma)),
    Long("TMap GreenGamma", kToneMap + offsetof(_LKCFGMAP, GreenGamma)),
    Long("TMap BlueGamma", kToneMap + offsetof(_LKCFGMAP, BlueGamma)),
    Long("TMap GreyGamma", kToneMap + offsetof(_LKCFGMAP, GreyGamma)),
    Text("VRSConfig", offsetof(_LKCONFIG, VRSConfig), sizeof(_LKCONFIG::VRSConfig)),
    Word("Index", offsetof(_LKCONFIG, Index)),
    Word("AutoColorDetection", offsetof(_LKCONFIG, AutoColorDetection)),
    Word("MultiColor", offsetof(_LKCONFIG, MultiColor)),
};

constexpr Field kEventFields[] = {
    Text("Name", offsetof(_LKEVENT, name), sizeof(_LKEVENT::name)),
    Text("ScanConfig", offsetof(_LKEVENT, config), sizeof(_LKEVENT::config)),
    Text("Link", offsetof(_LKEVENT, Link), sizeof(_LKEVENT::Link)),
    Long("Flags", offsetof(_LKEVENT, flags)),
    Long("Transfer", offsetof(_LKEVENT, transfer)),
    Long("JPGQuality", offsetof(_LKEVENT, JPGQuality)),
    Long("PDFQuality", offsetof(_LKEVENT, PDFQuality)),
};

template <typename Record>
std::span<const BYTE> Bytes(const Record& record) {
    return {reinterpret_cast<const BYTE*>(&record), sizeof record};
}
template <typename Record>
std::span<BYTE> Bytes(Record& record) {
    return {reinterpret_cast<BYTE*>(&record), sizeof record};
}

bool Terminated(std::span<const BYTE> field) {
    return std::find(field.begin(), field.end(), 0) != field.end();
}

template <typename Record>
bool TextsTerminated(const Record& record, std::span<const Field> fields) {
    auto bytes = Bytes(record);
    return std::all_of(fields.begin(), fields.end(), [&](const Field& f) {
        return f.kind != Kind::Text || Terminated(bytes.subspan(f.offset, f.size));
    });
}

LONG WriteFields(const RegKey& key, std::span<const BYTE> record, std::span<const Field> fields) {
    for (const Field& f : fields) {
        const BYTE* at = record.data() + f.offset;
        LONG rc = ERROR_SUCCESS;
        if (f.kind == Kind::Text) {
            auto text = reinterpret_cast<const char*>(at);
            rc = key.SetString(f.value, std::string_view(text, strnlen(text, f.size)));
        } else {
            DWORD value = 0;
            if (f.kind == Kind::Long) {
                std::memcpy(&value, at, sizeof value);
            } else {
                WORD word;
                std::memcpy(&word, at, sizeof word);
                value = word;
            }
            rc = key.SetDword(f.value, value);
        }
        if (rc != ERROR_SUCCESS)
            return rc;
    }
    return ERROR_SUCCESS;
}

// Puts one registry value into its field; values of another type than the field's are ignored.
void ReadField(const Field& f, const RegKey::Value& v, std::span<BYTE> record) {
    BYTE* at = record.data() + f.offset;
    if (f.kind == Kind::Text) {
        if (v.type != REG_SZ && v.type != REG_EXPAND_SZ)
            return;
        size_t length = std::find(v.data.begin(), v.data.end(), 0) - v.data.begin();
        length = std::min(length, f.size - 1);
        std::memset(at, 0, f.size);
        std::memcpy(at, v.data.data(), length);
        return;
    }
    if (v.type != REG_DWORD || v.data.size() != sizeof(DWORD))
        return;
    DWORD value;
    std::memcpy(&value, v.data.data(), sizeof value);
    if (f.kind == Kind::Long) {
        std::memcpy(at, &value, sizeof value);
    } else {
        WORD word = LOWORD(value);
        std::memcpy(at, &word, sizeof word);
    }
}

// The first item named `name` without regard to case. Names are nearly always written as the
// store writes them, so the exact comparison goes first: it is much the cheaper.
template <typename Range, typename NameOf>
auto FindNamed(Range& items, std::string_view name, NameOf nameOf) {
    auto found =
        std::find_if(items.begin(), items.end(), [&](const auto& item) { return nameOf(item) == name; });
    if (found == items.end())
        found = std::find_if(items.begin(), items.end(),
                             [&](const auto& item) { return EqualsNoCase(nameOf(item), name); });
    return found;
}

// The values come nearly always in the fields' order, as the store writes them, so the field
// in the value's own place is tried first.
void ReadFields(const std::vector<RegKey::Value>& values, std::span<BYTE> record,
                std::span<const Field> fields) {
    for (size_t i = 0; i < values.size(); ++i) {
        const RegKey::Value& v = values[i];
        auto f = fields.begin() + std::min(i, fields.size());
        if (f == fields.end() || v.name != f->value)
            f = FindNamed(fields, v.name, [](const Field& f) { return std::string_view(f.value); });
        if (f != fields.end())
            ReadField(*f, v, record);
    }
}

template <size_t N>
void SetKeyName(CHAR (&field)[N], std::string_view name) {
    std::memset(field, 0, N);
    std::memcpy(field, name.data(), std::min(name.size(), N - 1));
}

template <typename Record>
HRESULT StoreRecord(std::string_view scanner, const char* profiles, const Record& record) {
    RegKey key;
    if (key.Create(HKEY_CURRENT_USER, ScannerKeyPath(scanner, profiles) + "\\" + record.keyname) !=
        ERROR_SUCCESS)
        return E_FAIL;
    return WriteRecord(key, record) == ERROR_SUCCESS ? S_OK : E_FAIL;
}

std::optional<DWORD> DwordOf(const std::vector<RegKey::Value>& values, const char* name) {
    auto v = FindNamed(values, name, [](const RegKey::Value& v) { return std::string_view(v.name); });
    DWORD value;
    if (v == values.end() || v->type != REG_DWORD || v->data.size() != sizeof value)
        return std::nullopt;
    std::memcpy(&value, v->data.data(), sizeof value);
    return value;
}

_LKCONFIG ConfigFromValues(const std::vector<RegKey::Value>& values, std::string_view keyName) {
    _LKCONFIG config{};
    SetKeyName(config.keyname, keyName);
    ReadFields(values, Bytes(config), kConfigFields);
    if (config.DataType == LKCNFGMODE_TWAIN) {
        config.flags &= ~(LKCNFGFLAG_LOCK | LKCNFGFLAG_PRELOCK);
        config.flags |= LKCNFGFLAG_NOCOPY;
    }
    return config;
}

// The three steps of a load in one pass over the configuration keys, read whole in one call: a
// key whose "Flags" is missing, not a DWORD or marks a new copy is deleted (the next key then
// moves into its place); a key without a DWORD "Index" gets its position among the keys that
// stay; every key that stays is read (a key name longer than the record's field is cut to it).
// The records come sorted by "Index" (the keys are sorted first, so that the large records are
// made once, in their place).
std::vector<_LKCONFIG> PurgeRepairRead(const RegKey& profiles, const lk::RegTreeKey& tree) {
    struct Kept {
        WORD index;
        const lk::RegTreeKey* key;
    };
    std::vector<Kept> kept;
    DWORD position = 0;
    for (const lk::RegTreeKey& key : tree.subkeys) {
        std::optional<DWORD> flags = DwordOf(key.values, "Flags");
        if (!flags || (*flags & LKCNFGFLAG_NEWCOPY)) {
            // One that cannot be deleted keeps its place and is not read.
            if (RegDeleteTreeA(profiles.get(), key.name.c_str()) != ERROR_SUCCESS)
                ++position;
            continue;
        }
        const DWORD at = position++;
        std::optional<DWORD> index = DwordOf(key.values, "Index");
        if (!index) {
            RegKey opened;
            if (opened.Open(profiles.get(), key.name, KEY_ALL_ACCESS) == ERROR_SUCCESS &&
                opened.SetDword("Index", at) == ERROR_SUCCESS)
                index = at;
        }
        kept.push_back({LOWORD(index.value_or(0)), &key});
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const Kept& a, const Kept& b) { return a.index < b.index; });
    std::vector<_LKCONFIG> configs;
    configs.reserve(kept.size());
    for (const Kept& k : kept) {
        configs.push_back(ConfigFromValues(k.key->values, k.key->name));
        configs.back().Index = k.index;
    }
    return configs;
}

}  // namespace

std::string NewConfigKeyName() {
    GUID guid{};
    CoCreateGuid(&guid);
    std::string text = GuidToString(guid);
    text.front() = '*';
    text.back() = '*';
    return text;
}

HRESULT CheckRecord(const _LKCONFIG& config) {
    if (!Terminated(Bytes(config.keyname)) || !TextsTerminated(config, kConfigFields))
        return E_INVALIDARG;
    return config.keyname[0] == 0 || IsStoreKeyName(config.keyname, kMaxConfigKeyName) ? S_OK : E_INVALIDARG;
}

HRESULT CheckRecord(const _LKEVENT& event) {
    if (!Terminated(Bytes(event.keyname)) || !TextsTerminated(event, kEventFields))
        return E_INVALIDARG;
    return IsStoreKeyName(event.keyname, kMaxEventKeyName) ? S_OK : E_INVALIDARG;
}

LONG WriteRecord(const RegKey& key, const _LKCONFIG& config) {
    return WriteFields(key, Bytes(config), kConfigFields);
}
LONG WriteRecord(const RegKey& key, const _LKEVENT& event) {
    return WriteFields(key, Bytes(event), kEventFields);
}

void ReadEventOver(const RegKey& key, _LKEVENT& event) {
    ReadFields(key.Values(), Bytes(event), kEventFields);
}

_LKEVENT ReadEvent(const std::vector<RegKey::Value>& values, std::string_view keyName) {
    _LKEVENT event{};
    SetKeyName(event.keyname, keyName);
    ReadFields(values, Bytes(event), kEventFields);
    return event;
}

HRESULT StoreConfig(std::string_view scanner, _LKCONFIG& config) {
    if (HRESULT hr = CheckRecord(config); FAILED(hr))
        return hr;
    if (config.keyname[0] == 0)
        SetKeyName(config.keyname, NewConfigKeyName());
    return StoreRecord(scanner, kScanProfiles, config);
}

HRESULT StoreEvent(std::string_view scanner, const _LKEVENT& event) {
    if (HRESULT hr = CheckRecord(event); FAILED(hr))
        return hr;
    return StoreRecord(scanner, kEventProfiles, event);
}

bool LoadConfigs(std::string_view scanner, std::vector<_LKCONFIG>& configs) {
    bool found = false;
    // Purge, repair and read see one state of the registry, in one transaction.
    InOneTransaction([&] {
        RegKey profiles;
        configs.clear();
        found = profiles.Open(HKEY_CURRENT_USER, ScannerKeyPath(scanner, kScanProfiles), KEY_ALL_ACCESS) ==
                ERROR_SUCCESS;
        lk::RegTreeKey tree;
        if (found && RegReadTreeA(profiles.get(), nullptr, tree) == ERROR_SUCCESS)
            configs = PurgeRepairRead(profiles, tree);
        return static_cast<LONG>(ERROR_SUCCESS);
    });
    return found;
}

bool LoadEvents(std::string_view scanner, const std::vector<std::string>& buttons,
                std::vector<_LKEVENT>& events) {
    lk::RegTreeKey profiles;
    events.clear();
    if (RegReadTreeA(HKEY_CURRENT_USER, ScannerKeyPath(scanner, kEventProfiles).c_str(), profiles) !=
        ERROR_SUCCESS)
        return false;
    for (const lk::RegTreeKey& key : profiles.subkeys) {
        const std::string& name = key.name;
        bool named =
            buttons.empty() || std::any_of(buttons.begin(), buttons.end(),
                                           [&](const std::string& b) { return EqualsNoCase(b, name); });
        if (named)
            events.push_back(ReadEvent(key.values, name));
    }
    return true;
}

}  // namespace lk::config
