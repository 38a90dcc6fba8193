/*
 * Answers for two interfaces: settings calls work on a string held here, while requests for the
 * configuration store go to the store object.
 */
#include "Outside/EnhancementEngine/SettingsHost.h"

#include "Outside/Records/Records.h"
#include "Platform/Base/Text.h"

CStandInSettingsHost::CStandInSettingsHost(ILarkspanConfig* store, std::string settings, bool failGet)
    : store_(store), settings_(std::move(settings)), failGet_(failGet) {}

HRESULT CStandInSettingsHost::QueryInterface(REFIID riid, void** object) {
    if (riid == IID_ILarkspanConfig && object) {
        *object = nullptr;
        // The reference handed out is the store's own, so later calls on that pointer go to the
        // store, not to this object.
        return store_ ? store_->QueryInterface(riid, object) : E_NOINTERFACE;
    }
    return ComObject::QueryInterface(riid, object);
}

HRESULT CStandInSettingsHost::GetSettings(BSTR* settings) {
    if (!settings)
        return E_POINTER;
    *settings = nullptr;
    if (failGet_)
        return E_FAIL;
    *settings = SysAllocString(Utf8ToWide(settings_).c_str());
    return *settings ? S_OK : E_OUTOFMEMORY;
}

HRESULT CStandInSettingsHost::SetSettings(BSTR settings) {
    // A null BSTR is a valid empty string, so it clears the settings.
    settings_ = settings ? WideToUtf8(settings) : std::string();
    lk::outside::AppendRecord("ClaridexSettings", "SetSettings " + settings_);
    return S_OK;
}
