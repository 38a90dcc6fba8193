// A stand-in of the host's page object for the enhancement settings page: the configuration
// store object together with the configuration's settings string (IClaridexSettings). The
// store's interface is handed out from the object's QueryInterface, as the host's object
// answers for both. Each SetSettings is kept as a line of <root>/run/records/ClaridexSettings.txt.
#pragma once

#include <string>

#include "ConfigStore/ILarkspanConfig.h"
#include "ImageEnhancement/ILK4ClaridexCOM.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Com/Object.h"

class CStandInSettingsHost : public lk::com::ComObject<CStandInSettingsHost, IClaridexSettings> {
  public:
    // `store` may be null: then the object answers no ILarkspanConfig. `failGet` makes
    // GetSettings fail.
    CStandInSettingsHost(ILarkspanConfig* store, std::string settings, bool failGet = false);

    HRESULT QueryInterface(REFIID riid, void** object) override;
    HRESULT GetSettings(BSTR* settings) override;
    HRESULT SetSettings(BSTR settings) override;

    // The settings string (UTF-8) as last set.
    const std::string& Settings() const { return settings_; }

  private:
    ComPtr<ILarkspanConfig> store_;
    std::string settings_;
    bool failGet_;
};
