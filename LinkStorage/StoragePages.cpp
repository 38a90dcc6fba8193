#include "LinkStorage/StoragePages.h"

#include "LinkContract/HostInterfaces.h"
#include "LinkContract/LinkValues.h"
#include "LinkStorage/BstrText.h"
#include "LinkStorage/StorageIds.h"
#include "LinkStorage/StorageSettings.h"
#include "LinkStorage/StorageStrings.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Files/Find.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Window.h"

namespace {

constexpr DWORD kPropertiesDialog = 103;
constexpr DWORD kOptionsDialog = 108;

lk::RegKey OpenKey(const std::string& path) {
    lk::RegKey key;
    if (!path.empty())
        key.Create(HKEY_CURRENT_USER, AnsiToWide(path), KEY_READ | KEY_WRITE);
    return key;
}

bool ReadSwitch(const lk::RegKey& key, WStringView name, bool& on) {
    DWORD value = 0;
    if (!key.Valid() || key.ReadDword(name, value) != ERROR_SUCCESS)
        return false;
    on = value == 1;
    return true;
}

bool ReadLocation(const lk::RegKey& key, std::string& location) {
    WString text;
    if (!key.Valid() || key.ReadString(u"lkStorage_Location", text) != ERROR_SUCCESS)
        return false;
    location = WideToAnsi(text);
    return true;
}

// Whether the CD burning area holds anything waiting to be written.
bool DocumentsWaiting() {
    WIN32_FIND_DATAA data{};
    HANDLE search = FindFirstFileA((CdBurnArea() + "\\*.*").c_str(), &data);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    bool waiting = false;
    do {
        std::string_view name = data.cFileName;
        waiting = name != "." && name != ".." && !EqualsNoCase(name, std::string_view("desktop.ini"));
    } while (!waiting && FindNextFileA(search, &data));
    FindClose(search);
    return waiting;
}

}  // namespace

// ---- CStorageProperties ---------------------------------------------------------------------

lk::ui::PropertyPageBase::PageResources CStorageProperties::Resources() const {
    return {lk::this_module::Handle(), kPropertiesDialog, IDS_PROPERTIES_TITLE, IDS_HELP_FILE,
            IDS_HELP_DOCUMENT};
}

HRESULT CStorageProperties::Activate(HWND parent, LPCRECT rect, BOOL modal) {
    ComPtr<ILinkTransferSource> host;
    if (Objects().empty() || !Objects()[0] ||
        FAILED(Objects()[0]->QueryInterface(ILinkTransferSource::iid, host.AsOut())))
        return E_UNEXPECTED;
    OwnedBstr base;
    if (HRESULT hr = host->GetRegistryBase(base.Out()); FAILED(hr))
        return hr;
    settingsKey_ = base.Ansi() + "\\Storage";
    return StoragePage::Activate(parent, rect, modal);
}

void CStorageProperties::OnInit() {
    const bool recorder = !RecorderDrive().empty();
    if (recorder && DocumentsWaiting()) {
        for (int id : {IDC_SEPARATOR, IDC_BURN, IDC_WAITING_TEXT})
            ShowWindow(Item(id), SW_SHOW);
        EnableWindow(Item(IDC_BURN), TRUE);
    }
    lk::RegKey key = OpenKey(settingsKey_);
    FillLayouts(key);
    if (recorder)
        FillCdOptions(key);
    lk::RegKey storage = OpenKey(settingsKey_ + "\\Storage");
    std::string location;
    bool open = false, prompt = false, lock = false;
    ReadLocation(storage, location);
    ReadSwitch(storage, u"lkStorage_OpenFolder", open);
    ReadSwitch(storage, u"lkStorage_PromptForLocation", prompt);
    ReadSwitch(storage, u"lkStorage_UseMove", lock);
    ShowFields(location, open, prompt, lock);
    SetWindowTextA(GetParent(GetParent(Window())), LoadStorageString(IDS_FRAME_CAPTION).c_str());
}

INT_PTR CStorageProperties::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && LOWORD(static_cast<DWORD>(wParam)) == IDC_BURN &&
        HIWORD(static_cast<DWORD>(wParam)) == BN_CLICKED) {
        RequestBurn();
        return TRUE;
    }
    return StoragePage::OnMessage(message, wParam, lParam);
}

HRESULT CStorageProperties::RequestBurn() {
    ComPtr<ILinkTransferSource> host;
    if (Objects().empty() || FAILED(Objects()[0]->QueryInterface(ILinkTransferSource::iid, host.AsOut())))
        return E_UNEXPECTED;
    return host->RequestSpecialHandling(static_cast<ULONG>(Window()), SpecialHandlingCdWizard);
}

HRESULT CStorageProperties::Apply() {
    if (!IsDirty())
        return S_OK;
    lk::RegKey key = OpenKey(settingsKey_);
    lk::RegKey storage = OpenKey(settingsKey_ + "\\Storage");
    // A write that fails is reported, and the page stays dirty so that nothing seems saved.
    bool ok = key.Valid() && storage.Valid() && SaveRecords(key);
    if (!edited_.empty())
        ok = SaveLocation(storage, ConfirmedLocation()) && ok;
    else
        ConfirmedLocation();
    ok = SaveSwitches(storage) && ok;
    if (!ok)
        return E_FAIL;
    SetDirty(false);
    loaded_ = FieldText();
    return S_OK;
}

// ---- CScanToFolderProps ---------------------------------------------------------------------

lk::ui::PropertyPageBase::PageResources CScanToFolderProps::Resources() const {
    return {lk::this_module::Handle(), kOptionsDialog, IDS_OPTIONS_TITLE, IDS_HELP_FILE, 0};
}

ILarkspanConfig* CScanToFolderProps::Store() const {
    ILarkspanConfig* store = nullptr;
    if (Objects().empty() || !Objects()[0] ||
        FAILED(Objects()[0]->QueryInterface(ILarkspanConfig::iid, reinterpret_cast<void**>(&store))))
        return nullptr;
    store->Release();  // the page's objects keep it alive
    return store;
}

std::string CScanToFolderProps::EngineSettingsPath() const {
    if (!config_)
        return {};
    std::string signature(config_->LinkSignature,
                          strnlen(config_->LinkSignature, sizeof(config_->LinkSignature)));
    size_t close = signature.find('}');
    std::optional<GUID> clsid = close == std::string::npos
                                    ? std::nullopt
                                    : GuidFromString(std::string_view(signature).substr(0, close + 1));
    ComPtr<ILinkSettingsHost> engine;
    OwnedBstr path;
    if (!clsid ||
        FAILED(CoCreateInstance(*clsid, nullptr, CLSCTX_INPROC_SERVER, ILinkSettingsHost::iid,
                                engine.AsOut())) ||
        FAILED(engine->GetSettingsPath(path.Out())))
        return {};
    return path.Ansi();
}

void CScanToFolderProps::OnInit() {
    ILarkspanConfig* store = Store();
    if (store && SUCCEEDED(store->GetActiveConfig(&config_)) && config_) {
        if (config_->HasLinkConfig == 1) {
            OwnedBstr profile;
            if (SUCCEEDED(store->GetLinkCustomProfile(profile.Out())))
                pageKey_ = profile.Ansi() + "\\" +
                           std::string(config_->LinkConfig,
                                       strnlen(config_->LinkConfig, sizeof(config_->LinkConfig)));
        } else if (config_->HasLinkConfig == 0) {
            if (std::string engine = EngineSettingsPath(); !engine.empty())
                pageKey_ = engine + "\\Storage";
        }
    }
    lk::RegKey key = OpenKey(pageKey_);
    FillLayouts(key);
    if (!key.Valid())
        return;
    // What the configuration's key lacks comes from the link-wide destination key.
    lk::RegKey linkWide;
    if (std::string engine = EngineSettingsPath(); !engine.empty())
        linkWide.Open(HKEY_CURRENT_USER, AnsiToWide(engine + "\\Storage\\Storage"));
    std::string location;
    if (!ReadLocation(key, location))
        ReadLocation(linkWide, location);
    bool switches[3] = {};
    const WStringView names[3] = {u"lkStorage_OpenFolder", u"lkStorage_PromptForLocation",
                                  u"lkStorage_UseMove"};
    for (int k = 0; k < 3; ++k)
        if (!ReadSwitch(key, names[k], switches[k]))
            ReadSwitch(linkWide, names[k], switches[k]);
    ShowFields(location, switches[0], switches[1], switches[2]);
}

bool CScanToFolderProps::SaveInto(const std::string& path) {
    lk::RegKey key;
    if (key.Create(HKEY_CURRENT_USER, AnsiToWide(path), KEY_READ | KEY_WRITE) != ERROR_SUCCESS)
        return false;
    bool ok = SaveRecords(key);
    ok = SaveLocation(key, ConfirmedLocation()) && ok;
    return SaveSwitches(key) && ok;
}

HRESULT CScanToFolderProps::Apply() {
    if (!IsDirty())
        return S_OK;
    ILarkspanConfig* store = Store();
    if (store && config_ && (config_->HasLinkConfig == 0 || config_->HasLinkConfig == 1)) {
        std::string name;
        if (config_->HasLinkConfig == 1) {
            name.assign(config_->LinkConfig, strnlen(config_->LinkConfig, sizeof(config_->LinkConfig)));
        } else {
            GUID guid{};
            if (FAILED(CoCreateGuid(&guid)))
                return E_FAIL;
            name = GuidToString(guid);
            name.front() = '*';
            name.back() = '*';
        }
        OwnedBstr profile;
        if (SUCCEEDED(store->GetLinkCustomProfile(profile.Out()))) {
            // The record names its own key only once that key holds the page's settings.
            if (!SaveInto(profile.Ansi() + "\\" + name))
                return E_FAIL;
            config_->HasLinkConfig = 1;
            std::memset(config_->LinkConfig, 0, sizeof(config_->LinkConfig));
            std::memcpy(config_->LinkConfig, name.data(),
                        std::min(name.size(), sizeof(config_->LinkConfig) - 1));
            config_->flags = static_cast<_LKCNFGFLAG>(config_->flags | LKCNFGFLAG_SAVE);
        }
    }
    loaded_ = edited_.empty() ? loaded_ : edited_;
    SetDirty(false);
    return S_OK;
}
