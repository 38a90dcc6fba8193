// The settings of the application launch link: the global key and the destination keys, read
// and written value by value.
#include "ConfigStore/ILarkspanConfig.h"
#include "LinkAppLaunch/AppLaunchIds.h"
#include "LinkAppLaunch/AppLaunchImpl.h"
#include "LinkContract/HostInterfaces.h"
#include "LinkSupport/Bstr.h"
#include "LinkSupport/ResourceString.h"
#include "Platform/Base/Module.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Files/Module.h"

namespace {

// A string value: REG_SZ or REG_EXPAND_SZ (not expanded) ended by its NUL within the value.
// Unlike a fixed buffer of 260 bytes, a longer value is read whole, so that a program path too
// long to start is refused where it is used, never taken for a missing one.
bool ReadText(HKEY key, const char* name, std::string& text) {
    DWORD type = 0, size = 0;
    if (RegQueryValueExA(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ) || size == 0)
        return false;
    std::string bytes(size, '\0');
    if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(bytes.data()), &size) !=
            ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return false;
    const size_t end = bytes.find('\0');
    if (end == std::string::npos || end >= size)
        return false;
    text = bytes.substr(0, end);
    return true;
}

// A flag: true only when the DWORD is 1; the default when it is missing or no DWORD.
bool ReadFlag(HKEY key, const char* name, bool fallback) {
    DWORD type = 0, value = 0, size = sizeof value;
    if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size) !=
            ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof value)
        return fallback;
    return value == 1;
}

LONG WriteText(HKEY key, const char* name, const std::string& text) {
    return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>(text.size() + 1));
}

LONG WriteFlag(HKEY key, const char* name, bool flag) {
    const DWORD value = flag ? 1 : 0;
    return RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

// Whether the key's default value is exactly "Global" (read in 260 bytes, as the mark is written).
bool IsGlobalKey(HKEY key) {
    char text[260] = {};
    DWORD type = 0, size = sizeof text;
    if (RegQueryValueExA(key, nullptr, nullptr, &type, reinterpret_cast<LPBYTE>(text), &size) !=
            ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ) || size == 0 || text[size - 1] != '\0')
        return false;
    return std::string_view(text) == GlobalKeyMark;
}

// A destination's name from the host: one key name below the profile, which the registry can
// take as such (not empty, no "\" that would lead below another key).
bool IsKeyName(const std::string& name) {
    return !name.empty() && name.size() <= 255 && name.find('\\') == std::string::npos;
}

}  // namespace

HRESULT CAppLaunchLinkImpl::LoadSettings(HKEY key) {
    BuildLinkItems();
    return ReadSettings(key);
}

HRESULT CAppLaunchLinkImpl::ReadSettings(HKEY key) {
    AppLaunchItem* item = FirstItem();
    if (!item)
        return E_FAIL;
    const bool global = IsGlobalKey(key);
    std::string text;
    if (ReadText(key, ValueAppPath, text))
        item->AppPath = text;
    else if (!global)
        return E_FAIL;
    if (ReadText(key, ValueAppArgs, text))
        item->AppArgs = text;
    item->UseJobFile = ReadFlag(key, ValueUseJobFile, false);
    item->EnableAdvancedUI = ReadFlag(key, ValueEnableAdvancedUI, false);
    item->LaunchEveryImage = ReadFlag(key, ValueLaunchEveryImage, true);
    item->GenerateMetaData = ReadFlag(key, ValueGenerateMetaData, false);
    item->AppendJobStatus = ReadFlag(key, ValueAppendJobStatus, false);
    return S_OK;
}

HRESULT CAppLaunchLinkImpl::SaveSettings(HKEY key) const {
    const AppLaunchItem* item = FirstItem();
    if (!item)
        return E_FAIL;
    const LONG results[] = {WriteText(key, ValueAppPath, item->AppPath),
                            WriteText(key, ValueAppArgs, item->AppArgs),
                            WriteFlag(key, ValueUseJobFile, item->UseJobFile),
                            WriteFlag(key, ValueEnableAdvancedUI, item->EnableAdvancedUI),
                            WriteFlag(key, ValueLaunchEveryImage, item->LaunchEveryImage),
                            WriteFlag(key, ValueGenerateMetaData, item->GenerateMetaData),
                            WriteFlag(key, ValueAppendJobStatus, item->AppendJobStatus)};
    for (LONG result : results)
        if (result != ERROR_SUCCESS)
            return HRESULT_FROM_WIN32(static_cast<DWORD>(result));
    return S_OK;
}

void CAppLaunchLinkImpl::MarkLinkKey(HKEY key) {
    WriteText(key, nullptr, std::string(GlobalKeyMark));
}

AppLaunchItem CAppLaunchLinkImpl::DestinationItem() const {
    char module[MAX_PATH] = "";
    GetModuleFileNameA(lk::this_module::Handle(), module, MAX_PATH);
    AppLaunchItem item;
    static_cast<LinkItem&>(item) = {LoadResourceString(IDS_APPLAUNCH_NAME),
                                    std::string(AppLaunchNativeExtensions), module, 0};
    return item;
}

HRESULT CAppLaunchLinkImpl::GetLinkItemPicture(size_t index, IPicture** picture) const {
    const AppLaunchItem* item = index == 0 ? FirstItem() : nullptr;
    if (!item)
        return E_INVALIDARG;
    if (HICON icon = ProgramIcon(item->AppPath))
        return IconPicture(icon, picture);
    return LinkItemPicture(*item, picture);
}

HRESULT CAppLaunchLinkUtil::GetTransferDestinationKeyPath(IUnknown* host, std::string& path) {
    ComPtr<ILinkTransferSource> source;
    if (!host || FAILED(host->QueryInterface(ILinkTransferSource::iid, source.AsOut())))
        return E_FAIL;
    LONG kind = 0;
    ReceivedBstr name;
    if (FAILED(source->GetJobInfo(&kind, name.Out())) || kind != JobKindDestinationSettings ||
        !IsKeyName(name.Ansi()))
        return E_FAIL;
    ReceivedBstr profile;
    {
        ComPtr<ILarkspanConfig> config;
        if (FAILED(CoCreateInstance(CLSID_LarkspanConfig, nullptr, CLSCTX_ALL, ILarkspanConfig::iid,
                                    config.AsOut())) ||
            FAILED(config->GetLinkCustomProfile(profile.Out())))
            return E_FAIL;
    }
    const std::string candidate = profile.Ansi() + "\\" + name.Ansi();
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, candidate.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return E_FAIL;
    std::string program;
    const bool named = ReadText(key, ValueAppPath, program) && !program.empty();
    RegCloseKey(key);
    if (!named)
        return E_FAIL;
    path = candidate;
    return S_OK;
}
