// The property pages of the application launch link, with the same controls:
// CAppLaunchLinkProperties edits the global settings under "\App Launch Link" of the host's base
// key; CAppLaunchLinkConfiguration edits one destination's, below the custom profile (a new
// destination starts from the global settings). Both read and write through CAppLaunchLinkImpl.
#pragma once

#include <span>
#include <string>

#include "LinkAppLaunch/AppLaunchImpl.h"
#include "LinkSupport/LinkPages.h"
#include "Platform/Com/Object.h"
#include "Platform/Registry/RegKey.h"

// Control ids of both dialogs.
enum AppLaunchControl : int {
    IDC_APPLAUNCH_PATH = 201,
    IDC_APPLAUNCH_BROWSE = 202,
    IDC_APPLAUNCH_ARGS = 203,
    IDC_APPLAUNCH_FILENAMES = 204,
    IDC_APPLAUNCH_JOBFILE = 205,
    IDC_APPLAUNCH_ICON = 206,
    IDC_APPLAUNCH_ADVANCED = 207,
    IDC_APPLAUNCH_ARGS_LABEL = 208,
    IDC_APPLAUNCH_EVERY_IMAGE = 209,
    IDC_APPLAUNCH_METADATA = 210,
    IDC_APPLAUNCH_JOB_STATUS = 211,
};

// The component's strings and the pages' dialogs, in the resources of the module that holds
// this code; the pointer only keeps them linked in.
const void* AppLaunchPageResources();

// What both pages do: the settings shown and taken back, the controls' handlers, the Browse
// dialog, the advanced controls and the program's icon.
class AppLaunchPage : public LinkPage<CAppLaunchLinkImpl> {
  public:
    AppLaunchPage();
    ~AppLaunchPage() override;

  protected:
    const char* Anchor() const override { return "#app_launch.htm"; }
    std::span<const CPageHelp::Topic> Topics() const override;
    int HelpFocus() const override { return IDC_APPLAUNCH_PATH; }
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The entry's settings into the fields and the controls; the page is clean after.
    void ShowSettings();
    // The fields into the entry and the entry into the key.
    bool SaveSettingsTo(lk::RegKey& key);
    // Whether the page shows what it read: before, an edit's update is the page's own.
    virtual bool EditsCount() const { return true; }

  private:
    void OnText(int id);
    void OnBrowse();
    void OnCheck(int id);
    void EnableAdvancedControls(bool enable);
    void UpdateApplicationIcon();

    AppLaunchItem fields_;
    HICON icon_ = nullptr;
};

class CAppLaunchLinkConfiguration
    : public lk::com::ComObject<CAppLaunchLinkConfiguration, DestinationPageOf<AppLaunchPage>> {
  protected:
    PageResources Resources() const override;
    std::string_view LinkKeySuffix() const override;
    void LoadDefaults() override;
    void LoadLinkDefaults(const lk::RegKey& key) override;
    void LoadSettings(const lk::RegKey& key) override;
    bool SaveSettings(lk::RegKey& key) override { return SaveSettingsTo(key); }
    void ShowFields() override;
    bool EditsCount() const override { return Loaded(); }

  private:
    // The page shows the global settings: Apply must write them as the destination's own.
    bool newDestination_ = false;
};

class CAppLaunchLinkProperties
    : public lk::com::ComObject<CAppLaunchLinkProperties, LinkPropertiesPageOf<AppLaunchPage>> {
  protected:
    PageResources Resources() const override;
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    std::string_view LinkKeySuffix() const override;
    void ShowLinkSettings() override { ShowSettings(); }
    bool SaveLinkSettings(lk::RegKey& key) override { return SaveSettingsTo(key); }
};
