/*
 * Lists the link-engine classes and has the engines rebuild the link cache when its file is
 * missing. The link manager's key under HKEY_CURRENT_USER supplies both the preferred engine's
 * class and the cache path. OpenLinkCache works on the engine list its caller passes in and judges
 * a rebuild by whether the file exists afterwards, not by what the engines return.
 */
#include "ConfigStore/LinkEngines.h"

#include <algorithm>

#include "ConfigStore/RegKey.h"
#include "ConfigStore/SettingsFiles.h"
#include "ConfigStore/StoreLayout.h"
#include "LinkContract/HostInterfaces.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/Categories.h"
#include "Platform/Com/ComPtr.h"

namespace lk::config {
namespace {

std::string LinkManagerPath() {
    return MainKeyPath(kLinkManager);
}

std::optional<std::string> CachePath() {
    RegKey key;
    if (key.Open(HKEY_CURRENT_USER, LinkManagerPath()) != ERROR_SUCCESS)
        return std::nullopt;
    return key.String("LinkCache");
}

// The path is read from the registry again on each call, so a "LinkCache" value written during a
// rebuild is seen by the second check.
bool CacheExists() {
    std::optional<std::string> path = CachePath();
    return path && !path->empty() && FileExists(*path);
}

std::vector<GUID> ClassesOfCategory(REFGUID category) {
    std::vector<GUID> classes;
    ComPtr<ICatInformation> categories;
    ComPtr<IEnumGUID> found;
    // The count of -1 with a null list means that classes are not filtered by the categories they
    // require.
    if (FAILED(CoCreateInstance(CLSID_StdComponentCategoriesMgr, nullptr, CLSCTX_INPROC_SERVER,
                                uuidof<ICatInformation>(), categories.AsOut())) ||
        FAILED(categories->EnumClassesOfCategories(1, &category, static_cast<ULONG>(-1), nullptr,
                                                   found.ReleaseAndGetAddressOf())))
        return classes;
    GUID clsid;
    ULONG fetched = 0;
    while (found->Next(1, &clsid, &fetched) == S_OK && fetched == 1)
        classes.push_back(clsid);
    return classes;
}

void RebuildCache(const std::vector<GUID>& engines) {
    for (const GUID& clsid : engines) {
        // An engine that cannot be created is skipped, and the remaining ones still get their
        // turn.
        ComPtr<ILinkSettingsHost> engine;
        if (SUCCEEDED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_ILinkSettingsHost,
                                       engine.AsOut())))
            engine->RebuildLinkCache();
    }
}

}  // namespace

std::vector<GUID> LinkEngineClasses() {
    std::vector<GUID> classes;
    RegKey key;
    if (key.Open(HKEY_CURRENT_USER, LinkManagerPath()) == ERROR_SUCCESS)
        if (std::optional<std::string> text = key.String("GUID"))
            if (std::optional<GUID> clsid = GuidFromString(*text))
                classes.push_back(*clsid);
    // A class already added from the "GUID" value is not repeated and keeps its place at the
    // front.
    for (const GUID& clsid : ClassesOfCategory(CATID_LinkEngine))
        if (std::find(classes.begin(), classes.end(), clsid) == classes.end())
            classes.push_back(clsid);
    return classes;
}

HRESULT OpenLinkCache(const std::vector<GUID>& engines, IStorage** store) {
    // A null store means the cache is not wanted, so this succeeds without a check or rebuild.
    if (!store)
        return S_OK;
    *store = nullptr;
    if (!CacheExists())
        RebuildCache(engines);
    if (!CacheExists())
        return E_FAIL;
    // The platform has no compound files: the cache is there, but no storage object to hand out.
    return E_NOTIMPL;
}

}  // namespace lk::config
