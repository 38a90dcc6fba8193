// The configuration store object: the scan configurations and button events of the scanners,
// the active configuration the pages edit in place, and the per-scanner and link values, all
// below the product key of the current user; its final release refreshes the backup key.
#pragma once

#include <string>
#include <vector>

#include "ConfigStore/GenericValue.h"
#include "ConfigStore/ILarkspanConfig.h"
#include "Platform/Com/Object.h"

class CLarkspanConfig : public lk::com::ComObject<CLarkspanConfig, ILarkspanConfig> {
  public:
    static constexpr bool aggregatable = true;

    CLarkspanConfig();
    ~CLarkspanConfig() override;

    HRESULT LoadLinkInfo(LONG Refresh, IStorage** pStore) override;
    HRESULT LoadConfigInfo(BSTR hardware, _LKCNFGFLAG flags, LONG* count) override;
    HRESULT StoreConfigInfo(BSTR hardware, _LKCONFIG* config) override;
    HRESULT GetActiveConfig(_LKCONFIG** pconfig) override;
    HRESULT StoreActiveConfig() override;
    HRESULT SetActiveConfig(LONG Index) override;
    HRESULT GetConfig(LONG Index, _LKCONFIG* pconfig) override;
    HRESULT DeleteConfigInfo(LONG Index) override;
    HRESULT LoadEventInfo(BSTR hardware, LONG* count) override;
    HRESULT GetEvent(LONG Index, _LKEVENT* pevent) override;
    HRESULT StoreEventInfo(BSTR hardware, _LKEVENT* pevent) override;
    HRESULT GetEventDetails(LPSTR hw, LPSTR event, _LKEVENT* pevent) override;
    HRESULT GetConfigDetails(LPSTR hw, LPSTR config, _LKCONFIG* pconfig) override;
    HRESULT SetActiveHardware(GUID hwguid, LPSTR hwname) override;
    HRESULT StoreCalibrationData(BSTR hwname, LONG gamma, LONG size, BYTE* data) override;
    HRESULT GetCalibrationData(BSTR name, LONG size, BYTE* data) override;
    HRESULT GetLinkEngineContainer(BSTR name, BSTR* container) override;
    HRESULT GetLinkEngineCLSID(ULONG Index, GUID* clsid) override;
    HRESULT GetLinkCustomProfile(BSTR* path) override;
    HRESULT SetUIInterfaceProfile(BSTR profile) override;
    HRESULT CanUIInterfaceCloseOnScan(LONG* closeUI) override;
    HRESULT UIInterfaceSaveSettings(SHORT scanmode, SHORT devicemode) override;
    HRESULT UIInterfaceStartupSettings(BSTR hwname, SHORT* scanmode, SHORT* devicemode,
                                       BSTR* configfile) override;
    HRESULT GetUIInterfaceProfile(BSTR* path) override;
    HRESULT CopyToFolderSettings(BSTR hwname, _LKCPYFLAG* flag, BSTR* path, LONG* count) override;
    HRESULT StoreCopyFolderOptions(BSTR hwname, _LKCPYFLAG flags, BSTR path) override;
    HRESULT UpdateCopyCount(BSTR hwname, LONG addcopy) override;
    HRESULT GetTwainConfigurationFile(BSTR hwname, BSTR* configfile) override;
    HRESULT GetDefualtGamma(BSTR hwname, LONG* gamma) override;
    HRESULT GetLKInstallFolder(BSTR* folder) override;
    HRESULT GetOCRFlags(LONG* lSendEmptyFile, LONG* lShowMessages) override;
    HRESULT GetConfigRegistryString(BSTR Value, BSTR* pValue) override;
    HRESULT SetConfigRegistryString(BSTR Value, BSTR NewValue) override;
    HRESULT GetConfigRegistryDWORD(BSTR Value, ULONG* pValue) override;
    HRESULT SetConfigRegistryDWORD(BSTR Value, ULONG NewValue) override;
    HRESULT GetConfigRegistryBinary(BSTR Value, BYTE** pValue, LONG* pSize) override;
    HRESULT SetConfigRegistryBinary(BSTR Value, BYTE* pNewValue, LONG lSize) override;
    HRESULT DeleteConfigRegistryValue(BSTR Subpath, BSTR Value) override;

  private:
    bool InRange(LONG index, size_t count) const { return index >= 0 && static_cast<size_t>(index) < count; }
    _LKCONFIG NewDefaultConfig() const;
    std::string DefaultName() const;
    // Makes the active copy a copy of `entry`, allocating it when there is none.
    void SetActiveCopy(const _LKCONFIG& entry);
    // Forgets the active copy; the block lives on until the object goes, since a caller may
    // still hold the pointer GetActiveConfig returned.
    void RetireActiveCopy();
    lk::config::ActiveScope Scope() const;
    HRESULT Locate(BSTR value, bool allowDefaults, lk::config::ValueLocation& location) const;
    HRESULT SetGenericValue(BSTR value, DWORD type, const BYTE* data, DWORD size);

    std::vector<_LKCONFIG> configs_;
    std::vector<_LKEVENT> events_;
    std::vector<GUID> linkEngines_;
    _LKCONFIG* active_ = nullptr;
    std::vector<_LKCONFIG*> retired_;
    std::string uiProfile_;
    LONG activeIndex_ = -1;
};
