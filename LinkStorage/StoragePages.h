// The two property pages of the Storage link: CStorageProperties edits the link-wide settings
// under the host's base key; CScanToFolderProps edits one scan configuration's own settings key
// below the custom profile.
#pragma once

#include "ConfigStore/ILarkspanConfig.h"
#include "LinkStorage/StoragePage.h"
#include "Platform/Com/Object.h"

class CStorageProperties : public lk::com::ComObject<CStorageProperties, StoragePage> {
  public:
    HRESULT Activate(HWND parent, LPCRECT rect, BOOL modal) override;
    HRESULT Apply() override;

  protected:
    PageResources Resources() const override;
    void OnInit() override;
    bool RestoresSelection() const override { return true; }
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    // Asks the host to start the CD writing wizard.
    HRESULT RequestBurn();

    std::string settingsKey_;
};

class CScanToFolderProps : public lk::com::ComObject<CScanToFolderProps, StoragePage> {
  public:
    HRESULT Apply() override;

  protected:
    PageResources Resources() const override;
    void OnInit() override;
    bool RestoresSelection() const override { return false; }

  private:
    ILarkspanConfig* Store() const;
    // The link engine's settings path, from the CLSID at the start of the record's LinkSignature.
    std::string EngineSettingsPath() const;
    // Writes the page into the HKCU-relative key; false when the key cannot be had or a write
    // failed.
    bool SaveInto(const std::string& key);

    _LKCONFIG* config_ = nullptr;  // the store's active copy, which the store owns
    std::string pageKey_;
};
