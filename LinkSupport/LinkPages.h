// The two kinds of link page, on a link's page base (LinkPage of DestinationPage.h):
// DestinationPageOf, the configuration page of one destination, which reads its settings key
// once per activation (a new destination starts from the link key's) and writes it in Apply;
// LinkPropertiesPageOf, the link-wide page that finds the link key, shows and writes its
// settings where the link has any, and starts the log viewer.
#pragma once

#include <string>
#include <string_view>

#include "LinkSupport/DestinationPage.h"
#include "LinkSupport/LogViewer.h"
#include "Platform/Base/Text.h"
#include "Platform/Ui/MessageBox.h"

template <class Page>
class DestinationPageOf : public Page {
  public:
    HRESULT Activate(HWND parent, LPCRECT rect, BOOL modal) override {
        loaded_ = false;
        _LKCONFIG* config = nullptr;
        const std::string path = DestinationKeyPath(PageStore(this->Objects()), &config);
        HRESULT hr = Page::Activate(parent, rect, modal);
        if (FAILED(hr))
            return hr;
        lk::RegKey key;
        // Without a destination key (or without a store) the page shows the defaults.
        if (!path.empty() && key.Open(HKEY_CURRENT_USER, AnsiToWide(path)) == ERROR_SUCCESS) {
            LoadSettings(key);
        } else {
            LoadDefaults();
            // The link engine is asked for its key only when a configuration names one; without
            // a store there is none, and the page opens on its defaults all the same.
            std::string linkKey;
            if (config)
                hr = PageLinkKeyPath(config->LinkSignature, linkKey, LinkKeySuffix());
            if (config && SUCCEEDED(hr) && key.Open(HKEY_CURRENT_USER, AnsiToWide(linkKey)) == ERROR_SUCCESS)
                LoadLinkDefaults(key);
        }
        ShowFields();
        loaded_ = true;
        return hr;
    }

    HRESULT Apply() override {
        if (!this->IsDirty())
            return S_OK;
        _LKCONFIG* config = nullptr;
        const std::string path = DestinationKeyPath(PageStore(this->Objects()), &config);
        lk::RegKey key;
        // Nothing saved must not look saved: the page stays dirty and says so.
        if (path.empty() ||
            key.Create(HKEY_CURRENT_USER, AnsiToWide(path), KEY_READ | KEY_WRITE) != ERROR_SUCCESS ||
            !SaveSettings(key))
            return E_FAIL;
        config->flags |= LKCNFGFLAG_SAVE;
        config->HasLinkConfig = 1;
        this->SetDirty(false);
        return S_OK;
    }

  protected:
    virtual std::string_view LinkKeySuffix() const = 0;
    virtual void LoadDefaults() = 0;
    // A new destination's start from the link key's settings (the link-wide ones); none here.
    virtual void LoadLinkDefaults(const lk::RegKey&) {}
    virtual void LoadSettings(const lk::RegKey& key) = 0;
    // Takes the fields over and writes every value; false when one could not be written.
    virtual bool SaveSettings(lk::RegKey& key) = 0;
    virtual void ShowFields() = 0;

    // Whether the fields show what was read: before, a change is the page's own.
    bool Loaded() const { return loaded_; }

  private:
    bool loaded_ = false;
};

template <class Page>
class LinkPropertiesPageOf : public Page {
  public:
    HRESULT Activate(HWND parent, LPCRECT rect, BOOL modal) override {
        const HRESULT hr = Page::Impl::GetLinkKeyPath(
            this->Objects().empty() ? nullptr : this->Objects()[0].Get(), linkKey_, LinkKeySuffix());
        if (FAILED(hr))
            return hr;
        if (HRESULT activated = Page::Activate(parent, rect, modal); FAILED(activated))
            return activated;
        lk::RegKey key;
        if (key.Open(HKEY_CURRENT_USER, AnsiToWide(linkKey_)) == ERROR_SUCCESS)
            this->impl_.LoadLinkItemsFromKey(key.Handle());
        ShowLinkSettings();
        return S_OK;
    }

    HRESULT Apply() override {
        if (!this->IsDirty())
            return S_OK;
        lk::RegKey key;
        if (linkKey_.empty() ||
            key.Open(HKEY_CURRENT_USER, AnsiToWide(linkKey_), KEY_READ | KEY_WRITE) != ERROR_SUCCESS)
            return S_FALSE;
        // Nothing saved must not look saved: the page stays dirty.
        if (!SaveLinkSettings(key))
            return E_FAIL;
        this->SetDirty(false);
        return S_OK;
    }

  protected:
    virtual std::string_view LinkKeySuffix() const = 0;
    // The link-wide settings, for a link that has them: shown once the link key is read, written
    // by Apply into the key (which Apply never creates); false when a value could not be written.
    virtual void ShowLinkSettings() {}
    virtual bool SaveLinkSettings(lk::RegKey&) { return true; }

    // A click of the "View log file" button starts the log viewer, or says it is missing.
    bool HandleViewLog(UINT message, WPARAM wParam, int button, const char* missing) {
        if (message != WM_COMMAND || LOWORD(static_cast<DWORD>(wParam)) != button ||
            HIWORD(static_cast<DWORD>(wParam)) != BN_CLICKED)
            return false;
        if (!LaunchLogViewer("Links\\LinkLogViewer.exe"))
            MessageBoxA(this->Window(), missing, "Larkspan 4 Link Failure", MB_OK);
        return true;
    }

  private:
    std::string linkKey_;
};
