#include "ConfigStore/CLarkspanConfig.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "ConfigStore/Backup.h"
#include "ConfigStore/DriverAccess.h"
#include "ConfigStore/LinkEngines.h"
#include "ConfigStore/RecordStore.h"
#include "ConfigStore/RegKey.h"
#include "ConfigStore/ScannerSettings.h"
#include "ConfigStore/SettingsFiles.h"
#include "ConfigStore/StoreLayout.h"
#include "ConfigStore/StoreStrings.h"
#include "ConfigStore/TemplateImport.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Memory.h"

using namespace lk::config;

namespace {

// The active scanner, shared by every store object of the process and kept until it ends.
struct ActiveScanner {
    GUID clsid = GUID_NULL;
    std::string name;
};
std::mutex g_activeLock;
ActiveScanner g_active;

ActiveScanner Active() {
    std::lock_guard lock(g_activeLock);
    return g_active;
}

void SetActiveName(std::string name) {
    std::lock_guard lock(g_activeLock);
    g_active.name = std::move(name);
}

std::string Ansi(BSTR text) {
    return WideToAnsi(WStringView(text, SysStringLen(text)));
}

HRESULT ReturnText(std::string_view text, BSTR* out) {
    WString wide = AnsiToWide(text);
    *out = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

// A scanner (or profile) name from a caller, checked before it becomes part of a key path.
HRESULT CheckedName(BSTR text, std::string& name) {
    name = Ansi(text);
    return IsStoreKeyName(name) ? S_OK : E_INVALIDARG;
}

HRESULT CheckedName(LPCSTR text, std::string& name) {
    if (!text)
        return E_INVALIDARG;
    name = text;
    return IsStoreKeyName(name) ? S_OK : E_INVALIDARG;
}

}  // namespace

CLarkspanConfig::CLarkspanConfig() {
    RestoreFromBackup();
}

CLarkspanConfig::~CLarkspanConfig() {
    BackupConfiguration();
    RetireActiveCopy();
    for (_LKCONFIG* block : retired_)
        CoTaskMemFree(block);
}

void CLarkspanConfig::SetActiveCopy(const _LKCONFIG& entry) {
    if (!active_)
        active_ = static_cast<_LKCONFIG*>(CoTaskMemAlloc(sizeof(_LKCONFIG)));
    if (active_)
        *active_ = entry;
}

void CLarkspanConfig::RetireActiveCopy() {
    if (active_)
        retired_.push_back(active_);
    active_ = nullptr;
}

HRESULT CLarkspanConfig::LoadLinkInfo(LONG, IStorage** pStore) {
    RestoreFromBackup();
    linkEngines_ = LinkEngineClasses();
    return OpenLinkCache(linkEngines_, pStore);
}

HRESULT CLarkspanConfig::LoadConfigInfo(BSTR hardware, _LKCNFGFLAG, LONG* count) {
    RestoreFromBackup();
    std::string scanner;
    if (!count || FAILED(CheckedName(hardware, scanner)))
        return E_INVALIDARG;
    LoadConfigs(scanner, configs_);
    *count = static_cast<LONG>(configs_.size());
    return S_OK;
}

HRESULT CLarkspanConfig::StoreConfigInfo(BSTR hardware, _LKCONFIG* config) {
    std::string scanner;
    if (!config || FAILED(CheckedName(hardware, scanner)))
        return E_INVALIDARG;
    return StoreConfig(scanner, *config);
}

std::string CLarkspanConfig::DefaultName() const {
    const std::string base = DefaultConfigName();
    // A candidate is taken when an entry has it as its name or, between two "*", as its key name.
    auto taken = [&](const std::string& candidate) {
        const std::string key = "*" + candidate + "*";
        return std::any_of(configs_.begin(), configs_.end(),
                           [&](const _LKCONFIG& c) { return key == c.keyname || candidate == c.name; });
    };
    std::string candidate = base;
    for (int n = 0; taken(candidate); ++n)
        candidate = base + std::to_string(n);
    return candidate;
}

_LKCONFIG CLarkspanConfig::NewDefaultConfig() const {
    _LKCONFIG config{};
    std::string name = DefaultName();
    std::memcpy(config.name, name.data(), std::min(name.size(), sizeof config.name - 1));
    const ActiveScanner scanner = Active();
    std::optional<ScanDefaults> d = DriverDefaults(scanner.clsid, scanner.name);
    if (!d)
        return config;
    config.DataType = static_cast<_LKCNFGMODE>(d->DataType);
    config.PixelBits = d->PixelBits;
    config.Intensity = d->Intensity;
    config.Contrast = d->Contrast;
    config.Xresolution = d->Xresolution;
    config.Yresolution = d->Yresolution;
    config.ScanHardware = d->ScanHardware;
    config.Duplex = d->Duplex;
    config.ColorDropOut = d->ColorDropOut;
    config.Negative = d->Negative;
    config.Mirror = d->Mirror;
    // Thousandths of the length unit; a driver without a resolution gives no page size.
    auto thousandths = [](LONGLONG length, LONG resolution) {
        return resolution == 0 ? 0 : static_cast<LONG>(length * 1000 / resolution);
    };
    config.PageWidth = thousandths(static_cast<LONGLONG>(d->AreaRight) - d->AreaLeft, d->Xresolution);
    config.PageHeight = thousandths(d->AreaBottom, d->Yresolution);
    config.ShowProgress = 1;
    std::string key = NewConfigKeyName();
    std::memcpy(config.keyname, key.data(), std::min(key.size(), sizeof config.keyname - 1));
    return config;
}

HRESULT CLarkspanConfig::GetActiveConfig(_LKCONFIG** pconfig) {
    RestoreFromBackup();
    if (!pconfig)
        return E_INVALIDARG;
    if (!InRange(activeIndex_, configs_.size())) {
        configs_.push_back(NewDefaultConfig());
        activeIndex_ = static_cast<LONG>(configs_.size() - 1);
    }
    _LKCONFIG& entry = configs_[activeIndex_];
    entry.hwguid = Active().clsid;
    if (!active_ || std::strncmp(active_->keyname, entry.keyname, sizeof entry.keyname) != 0)
        SetActiveCopy(entry);
    if (!active_)
        return E_OUTOFMEMORY;
    *pconfig = active_;
    return S_OK;
}

HRESULT CLarkspanConfig::StoreActiveConfig() {
    RestoreFromBackup();
    if (!InRange(activeIndex_, configs_.size()))
        return S_FALSE;
    HRESULT hr = S_FALSE;
    if (active_ && (active_->flags & LKCNFGFLAG_SAVE)) {
        const std::string scanner = Active().name;
        if (!IsStoreKeyName(scanner))
            return E_FAIL;
        active_->flags &= ~LKCNFGFLAG_SAVE;
        if (active_->DataType == LKCNFGMODE_BITONAL)
            active_->Moire = 0;
        hr = StoreConfig(scanner, *active_);
        if (FAILED(hr)) {
            // The edits stay in the active copy for another try.
            active_->flags |= LKCNFGFLAG_SAVE;
            return hr;
        }
        configs_[activeIndex_] = *active_;
    }
    CoTaskMemFree(active_);
    active_ = nullptr;
    return hr;
}

HRESULT CLarkspanConfig::SetActiveConfig(LONG Index) {
    activeIndex_ = Index;
    if (Index == -1)
        RetireActiveCopy();
    return S_OK;
}

HRESULT CLarkspanConfig::GetConfig(LONG Index, _LKCONFIG* pconfig) {
    if (!pconfig || !InRange(Index, configs_.size()))
        return E_INVALIDARG;
    *pconfig = configs_[Index];
    return S_OK;
}

HRESULT CLarkspanConfig::DeleteConfigInfo(LONG Index) {
    RestoreFromBackup();
    if (!InRange(Index, configs_.size()))
        return E_INVALIDARG;
    const std::string key = configs_[Index].keyname;
    // An entry without a key name was never stored: there is no key to delete, and an empty
    // name must not reach the deletion (it would take "ScanProfiles" with it).
    if (!key.empty()) {
        const std::string scanner = Active().name;
        if (!IsStoreKeyName(scanner) || !IsStoreKeyName(key, kMaxConfigKeyName))
            return E_FAIL;
        const std::string path = ScannerKeyPath(scanner, kScanProfiles) + "\\" + key;
        DeleteKeyFromBackup(path);
        LONG rc = RegDeleteTreeA(HKEY_CURRENT_USER, path.c_str());
        if (rc != ERROR_SUCCESS && rc != static_cast<LONG>(ERROR_FILE_NOT_FOUND))
            return E_FAIL;
    }
    configs_.erase(configs_.begin() + Index);
    // The active index follows its entry; the deleted entry's active copy is not written back.
    if (Index == activeIndex_) {
        activeIndex_ = -1;
        RetireActiveCopy();
    } else if (Index < activeIndex_) {
        --activeIndex_;
    }
    return S_OK;
}

HRESULT CLarkspanConfig::LoadEventInfo(BSTR hardware, LONG* count) {
    RestoreFromBackup();
    std::string scanner;
    if (!count || FAILED(CheckedName(hardware, scanner)))
        return E_INVALIDARG;
    LoadEvents(scanner, DriverButtons(Active().clsid, scanner), events_);
    *count = static_cast<LONG>(events_.size());
    return S_OK;
}

HRESULT CLarkspanConfig::GetEvent(LONG Index, _LKEVENT* pevent) {
    if (!pevent || !InRange(Index, events_.size()))
        return E_INVALIDARG;
    *pevent = events_[Index];
    return S_OK;
}

HRESULT CLarkspanConfig::StoreEventInfo(BSTR hardware, _LKEVENT* pevent) {
    std::string scanner;
    if (!pevent || FAILED(CheckedName(hardware, scanner)))
        return E_INVALIDARG;
    return StoreEvent(scanner, *pevent);
}

HRESULT CLarkspanConfig::GetEventDetails(LPSTR hw, LPSTR event, _LKEVENT* pevent) {
    RestoreFromBackup();
    std::string scanner, name;
    if (!pevent || FAILED(CheckedName(hw, scanner)) || FAILED(CheckedName(event, name)))
        return E_INVALIDARG;
    LoadEvents(scanner, DriverButtons(Active().clsid, scanner), events_);
    auto found = std::find_if(events_.begin(), events_.end(),
                              [&](const _LKEVENT& e) { return EqualsNoCase(e.keyname, name); });
    if (found != events_.end()) {
        *pevent = *found;
        return S_OK;
    }
    RegKey key;
    if (key.Open(HKEY_CURRENT_USER, ScannerKeyPath(scanner, kEventProfiles) + "\\" + name) != ERROR_SUCCESS)
        return E_INVALIDARG;
    ReadEventOver(key, *pevent);
    return S_FALSE;
}

HRESULT CLarkspanConfig::GetConfigDetails(LPSTR hw, LPSTR config, _LKCONFIG* pconfig) {
    RestoreFromBackup();
    std::string scanner;
    if (!pconfig || !config || FAILED(CheckedName(hw, scanner)))
        return E_INVALIDARG;
    LoadConfigs(scanner, configs_);
    auto found = std::find_if(configs_.begin(), configs_.end(),
                              [&](const _LKCONFIG& c) { return EqualsNoCase(c.keyname, config); });
    if (found == configs_.end())
        return E_INVALIDARG;
    *pconfig = *found;
    activeIndex_ = static_cast<LONG>(found - configs_.begin());
    // The active copy always becomes this entry: a copy left from another configuration would
    // be written into this one's place by StoreActiveConfig.
    SetActiveCopy(*found);
    SetActiveName(scanner);
    return active_ ? S_OK : E_OUTOFMEMORY;
}

HRESULT CLarkspanConfig::SetActiveHardware(GUID hwguid, LPSTR hwname) {
    std::string scanner;
    const HRESULT hr = CheckedName(hwname, scanner);
    // A refused name leaves no scanner active: the previous one must not take the next writes.
    std::lock_guard lock(g_activeLock);
    g_active = SUCCEEDED(hr) ? ActiveScanner{hwguid, scanner} : ActiveScanner{};
    return hr;
}

HRESULT CLarkspanConfig::StoreCalibrationData(BSTR hwname, LONG gamma, LONG size, BYTE* data) {
    std::string scanner;
    if (size < 0 || (size > 0 && !data) || FAILED(CheckedName(hwname, scanner)))
        return E_INVALIDARG;
    return StoreCalibration(scanner, gamma, {data, static_cast<size_t>(size)});
}

HRESULT CLarkspanConfig::GetCalibrationData(BSTR name, LONG size, BYTE* data) {
    std::string scanner;
    if (size < 0 || (size > 0 && !data) || FAILED(CheckedName(name, scanner)))
        return E_INVALIDARG;
    std::optional<std::vector<BYTE>> table = CurrentCalibration(scanner);
    if (!table && SUCCEEDED(ImportScannerTemplate(scanner)))
        table = CurrentCalibration(scanner);
    if (!table)
        return E_FAIL;
    std::memcpy(data, table->data(), std::min(table->size(), static_cast<size_t>(size)));
    return S_OK;
}

HRESULT CLarkspanConfig::GetLinkEngineContainer(BSTR name, BSTR* container) {
    RestoreFromBackup();
    std::string engine;
    if (!container || FAILED(CheckedName(name, engine)))
        return E_INVALIDARG;
    return ReturnText(MainKeyPath(engine), container);
}

HRESULT CLarkspanConfig::GetLinkEngineCLSID(ULONG Index, GUID* clsid) {
    if (!clsid)
        return E_POINTER;
    if (linkEngines_.empty())
        return E_FAIL;
    if (Index >= linkEngines_.size())
        return E_INVALIDARG;
    *clsid = linkEngines_[Index];
    return S_OK;
}

HRESULT CLarkspanConfig::GetLinkCustomProfile(BSTR* path) {
    RestoreFromBackup();
    return path ? ReturnText(MainKeyPath(kLinkProfiles), path) : E_INVALIDARG;
}

HRESULT CLarkspanConfig::SetUIInterfaceProfile(BSTR profile) {
    std::string name = Ansi(profile);
    if (!name.empty() && !IsStoreKeyName(name))
        return E_INVALIDARG;
    uiProfile_ = std::move(name);
    return S_OK;
}

HRESULT CLarkspanConfig::CanUIInterfaceCloseOnScan(LONG* closeUI) {
    if (!closeUI)
        return E_INVALIDARG;
    *closeUI = 1;
    return S_OK;
}

HRESULT CLarkspanConfig::UIInterfaceSaveSettings(SHORT scanmode, SHORT devicemode) {
    RestoreFromBackup();
    return StoreUiModes(uiProfile_, scanmode, devicemode);
}

HRESULT CLarkspanConfig::UIInterfaceStartupSettings(BSTR hwname, SHORT* scanmode, SHORT* devicemode,
                                                    BSTR* configfile) {
    RestoreFromBackup();
    std::string scanner;
    if (!scanmode || !devicemode || !configfile || FAILED(CheckedName(hwname, scanner)))
        return E_INVALIDARG;
    std::optional<UiStartup> startup = ReadUiStartup(uiProfile_);
    if (!startup)
        return E_FAIL;
    *scanmode = startup->scanMode;
    *devicemode = startup->deviceMode;
    std::optional<std::string> file;
    if (std::optional<std::string> isis = ProfileTemplate(scanner, ".isis"))
        file = SettingsFile(UiProfilePath(uiProfile_), *isis);
    return file && !file->empty() ? ReturnText(*file, configfile) : S_OK;
}

HRESULT CLarkspanConfig::GetUIInterfaceProfile(BSTR* path) {
    RestoreFromBackup();
    return path ? ReturnText(MainKeyPath(kUiInterfaceProfiles), path) : E_INVALIDARG;
}

HRESULT CLarkspanConfig::CopyToFolderSettings(BSTR hwname, _LKCPYFLAG* flag, BSTR* path, LONG* count) {
    std::string scanner;
    if (!flag || !path || !count || FAILED(CheckedName(hwname, scanner)))
        return E_INVALIDARG;
    std::optional<CopyFolder> folder = ReadCopyFolder(scanner, DefaultCopyFolder);
    if (!folder)
        return S_OK;
    *flag = folder->flags;
    *count = folder->count;
    return ReturnText(folder->path, path);
}

HRESULT CLarkspanConfig::StoreCopyFolderOptions(BSTR hwname, _LKCPYFLAG flags, BSTR path) {
    std::string scanner;
    if (FAILED(CheckedName(hwname, scanner)))
        return E_INVALIDARG;
    return StoreCopyFolder(scanner, flags, Ansi(path));
}

HRESULT CLarkspanConfig::UpdateCopyCount(BSTR hwname, LONG addcopy) {
    std::string scanner;
    if (FAILED(CheckedName(hwname, scanner)))
        return E_INVALIDARG;
    return AddCopyCount(scanner, addcopy);
}

HRESULT CLarkspanConfig::GetTwainConfigurationFile(BSTR hwname, BSTR* configfile) {
    RestoreFromBackup();
    std::string scanner;
    if (!configfile || FAILED(CheckedName(hwname, scanner)))
        return E_INVALIDARG;
    std::optional<std::string> twain = ProfileTemplate(scanner, ".twain");
    std::optional<std::string> file =
        SettingsFile(ScannerKeyPath(scanner, kTwainSettings), twain.value_or(""));
    // Without a copy the template itself serves; without a module folder there is none.
    return ReturnText(file ? *file : twain.value_or(""), configfile);
}

HRESULT CLarkspanConfig::GetDefualtGamma(BSTR hwname, LONG* gamma) {
    std::string scanner;
    if (!gamma || FAILED(CheckedName(hwname, scanner)))
        return E_INVALIDARG;
    std::optional<DWORD> current = CurrentGamma(scanner);
    if (!current)
        return E_FAIL;
    *gamma = static_cast<LONG>(*current);
    return S_OK;
}

HRESULT CLarkspanConfig::GetLKInstallFolder(BSTR* folder) {
    if (!folder)
        return E_INVALIDARG;
    std::optional<std::string> path = ModuleFolder();
    return path ? ReturnText(*path, folder) : E_FAIL;
}

HRESULT CLarkspanConfig::GetOCRFlags(LONG* lSendEmptyFile, LONG* lShowMessages) {
    if (!lSendEmptyFile || !lShowMessages)
        return E_INVALIDARG;
    std::optional<OcrFlags> flags = ReadOcrFlags();
    if (!flags)
        return E_FAIL;
    *lSendEmptyFile = flags->sendEmptyFile;
    *lShowMessages = flags->showMessages;
    return S_OK;
}

ActiveScope CLarkspanConfig::Scope() const {
    ActiveScope scope{Active().name, {}};
    if (active_)
        scope.configKey.assign(active_->keyname, strnlen(active_->keyname, sizeof active_->keyname));
    return scope;
}

HRESULT CLarkspanConfig::Locate(BSTR value, bool allowDefaults, ValueLocation& location) const {
    return LocateValue(Scope(), Ansi(value), allowDefaults, location);
}

HRESULT CLarkspanConfig::GetConfigRegistryString(BSTR Value, BSTR* pValue) {
    RestoreFromBackup();
    ValueLocation at;
    if (!pValue)
        return E_INVALIDARG;
    if (HRESULT hr = Locate(Value, true, at); FAILED(hr))
        return hr;
    RegKey key;
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
    if (key.Open(HKEY_CURRENT_USER, at.keyPath) != ERROR_SUCCESS ||
        key.Query(at.valueName, type, data) != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ) ||
        data.empty())
        return E_FAIL;
    const char* text = reinterpret_cast<const char*>(data.data());
    return ReturnText(std::string_view(text, strnlen(text, data.size())), pValue);
}

HRESULT CLarkspanConfig::SetGenericValue(BSTR value, DWORD type, const BYTE* data, DWORD size) {
    RestoreFromBackup();
    ValueLocation at;
    if (HRESULT hr = Locate(value, false, at); FAILED(hr))
        return hr;
    RegKey key;
    if (key.Create(HKEY_CURRENT_USER, at.keyPath) != ERROR_SUCCESS ||
        RegSetValueExA(key.get(), at.valueName.c_str(), 0, type, data, size) != ERROR_SUCCESS)
        return E_FAIL;
    return S_OK;
}

HRESULT CLarkspanConfig::SetConfigRegistryString(BSTR Value, BSTR NewValue) {
    std::string text = Ansi(NewValue);
    return SetGenericValue(Value, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                           static_cast<DWORD>(text.size() + 1));
}

HRESULT CLarkspanConfig::GetConfigRegistryDWORD(BSTR Value, ULONG* pValue) {
    RestoreFromBackup();
    ValueLocation at;
    if (!pValue)
        return E_INVALIDARG;
    if (HRESULT hr = Locate(Value, false, at); FAILED(hr))
        return hr;
    RegKey key;
    std::optional<DWORD> value;
    if (key.Open(HKEY_CURRENT_USER, at.keyPath) != ERROR_SUCCESS || !(value = key.Dword(at.valueName)))
        return E_FAIL;
    *pValue = *value;
    return S_OK;
}

HRESULT CLarkspanConfig::SetConfigRegistryDWORD(BSTR Value, ULONG NewValue) {
    return SetGenericValue(Value, REG_DWORD, reinterpret_cast<const BYTE*>(&NewValue), sizeof NewValue);
}

HRESULT CLarkspanConfig::GetConfigRegistryBinary(BSTR Value, BYTE** pValue, LONG* pSize) {
    RestoreFromBackup();
    ValueLocation at;
    if (!pSize || !pValue)
        return E_INVALIDARG;
    if (HRESULT hr = Locate(Value, false, at); FAILED(hr))
        return hr;
    RegKey key;
    std::optional<std::vector<BYTE>> data;
    if (key.Open(HKEY_CURRENT_USER, at.keyPath) != ERROR_SUCCESS || !(data = key.Binary(at.valueName)))
        return E_FAIL;
    auto block = static_cast<BYTE*>(CoTaskMemAlloc(std::max<size_t>(data->size(), 1)));
    if (!block)
        return E_OUTOFMEMORY;
    std::memcpy(block, data->data(), data->size());
    *pValue = block;
    *pSize = static_cast<LONG>(data->size());
    return S_OK;
}

HRESULT CLarkspanConfig::SetConfigRegistryBinary(BSTR Value, BYTE* pNewValue, LONG lSize) {
    if (!pNewValue || lSize < 0)
        return E_INVALIDARG;
    return SetGenericValue(Value, REG_BINARY, pNewValue, static_cast<DWORD>(lSize));
}

HRESULT CLarkspanConfig::DeleteConfigRegistryValue(BSTR Subpath, BSTR Value) {
    RestoreFromBackup();
    ValueLocation at;
    if (HRESULT hr = LocateDeletion(Scope(), Ansi(Subpath), Ansi(Value), at); FAILED(hr))
        return hr;
    RegKey key;
    if (key.Open(HKEY_CURRENT_USER, at.keyPath, KEY_WRITE) != ERROR_SUCCESS)
        return E_FAIL;
    DeleteValueFromBackup(at.keyPath, at.valueName);
    // As an HRESULT, so that a value that is not there is a failure, not S_OK's neighbour 2.
    return HRESULT_FROM_WIN32(static_cast<DWORD>(key.DeleteValue(at.valueName)));
}
