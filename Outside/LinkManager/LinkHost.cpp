#include "Outside/LinkManager/LinkHost.h"

#include <cstdio>
#include <cstring>

#include "Outside/LinkManager/Verbs.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ClassTable.h"
#include "Platform/Registry/RegKey.h"

namespace lkhost {
namespace {

HRESULT Text(const std::string& text, BSTR* out) {
    if (!out)
        return E_POINTER;
    WString wide = AnsiToWide(text);
    *out = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

const lk::com::ClassEntry kEngineClass[] = {lk::com::Class<CLinkHost>(CLSID_LinkHostEngine)};

// The class object of the engine, as CoGetClassObject hands it out.
HRESULT EngineClassObject(REFIID riid, void** object) {
    return lk::com::module_local::GetClassObject(kEngineClass, CLSID_LinkHostEngine, riid, object);
}

}  // namespace

void CLinkHost::SetJob(std::vector<std::string> documents, std::string destination) {
    documents_ = std::move(documents);
    destination_ = std::move(destination);
}

HRESULT CLinkHost::StartLinkTransfer(LONG) {
    return S_OK;
}

HRESULT CLinkHost::GetRegistryBase(BSTR* path) {
    return Text(RegistryBase, path);
}

HRESULT CLinkHost::GetFirstDocumentPosition(LONG* position) {
    if (!position)
        return E_POINTER;
    *position = documents_.empty() ? 0 : 1;
    return S_OK;
}

HRESULT CLinkHost::GetNextDocument(LONG* position, BSTR* path) {
    if (!position || !path)
        return E_POINTER;
    if (*position < 1 || static_cast<size_t>(*position) > documents_.size())
        return E_FAIL;
    HRESULT hr = Text(documents_[*position - 1], path);
    if (SUCCEEDED(hr))
        ++*position;
    return hr;
}

HRESULT CLinkHost::RefreshLinks() {
    return S_OK;
}

HRESULT CLinkHost::GetJobInfo(LONG* kind, BSTR* name) {
    if (!name)
        return E_POINTER;
    if (!kind)
        return Text(jobStatus_, name);
    if (destination_.empty())
        return E_FAIL;
    *kind = JobKindDestinationSettings;
    return Text(destination_, name);
}

HRESULT CLinkHost::RequestSpecialHandling(ULONG, ULONG code) {
    requests_.push_back(code);
    return S_OK;
}

HRESULT CLinkHost::RebuildLinkCache() {
    // lkhost keeps no link cache: the store finds none and goes on without it.
    return S_OK;
}

HRESULT CLinkHost::GetSettingsPath(BSTR* path) {
    return Text(RegistryBase, path);
}

void ServeLinkEngine() {
    lk::com::AddBuiltInClass(CLSID_LinkHostEngine, &EngineClassObject);
    lk::RegKey key;
    if (key.Create(HKEY_CURRENT_USER, AnsiToWide(RegistryBase)) == ERROR_SUCCESS)
        key.WriteString(u"GUID", GuidToWString(CLSID_LinkHostEngine));
}

HRESULT MakeTransferSource(ComPtr<IUnknown>* object) {
    ServeLinkEngine();
    return lk::com::CreateObject<CLinkHost>(nullptr, IID_IUnknown, object->AsOut());
}

void PrepareConfigurationPage(IUnknown* store) {
    ServeLinkEngine();
    ComPtr<ILarkspanConfig> config;
    _LKCONFIG* active = nullptr;
    if (FAILED(store->QueryInterface(ILarkspanConfig::iid, config.AsOut())) ||
        FAILED(config->GetActiveConfig(&active)) || !active)
        return;
    const std::string signature = GuidToString(CLSID_LinkHostEngine);
    std::memset(active->LinkSignature, 0, sizeof(active->LinkSignature));
    std::memcpy(active->LinkSignature, signature.data(), signature.size());
}

bool ActivateConfiguration(ILarkspanConfig* store, const std::string& scanner, const std::string& config,
                           _LKCONFIG* found) {
    WString wide = AnsiToWide(scanner);
    BSTR hardware = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    LONG count = 0;
    HRESULT hr = store->LoadConfigInfo(hardware, LKCNFGFLAG_ALL, &count);
    SysFreeString(hardware);
    if (FAILED(hr)) {
        Failed("cannot read the configurations of " + scanner, hr);
        return false;
    }
    for (LONG k = 0; k < count; ++k) {
        if (FAILED(store->GetConfig(k, found)) ||
            (!EqualsNoCase(found->keyname, config) && !EqualsNoCase(found->name, config)))
            continue;
        hr = store->GetConfigDetails(const_cast<LPSTR>(scanner.c_str()), found->keyname, found);
        if (FAILED(hr))
            Failed("cannot open configuration " + config + " of " + scanner, hr);
        return SUCCEEDED(hr);
    }
    std::fprintf(stderr, "lkhost: no configuration %s of %s (lkhost config list %s shows them)\n",
                 config.c_str(), scanner.c_str(), scanner.c_str());
    return false;
}

}  // namespace lkhost
