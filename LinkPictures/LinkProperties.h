// The picture links' property page CLinkProperties (dialog 108): the destinations with their
// icons, the user's own applications added (dialog 114, CAddApplication) and deleted, and the
// two bitmap conversion options.
#pragma once

#include <string>
#include <vector>

#include "LinkSupport/PageHelp.h"
#include "LinkSupport/ThemedDlg.h"
#include "Platform/Com/Object.h"
#include "Platform/Ui/PropertyPage.h"

class CAddApplication : public lk::ui::DialogBase {
  public:
    explicit CAddApplication(std::string entriesPath);
    // IDOK once an entry was written, else IDCANCEL.
    INT_PTR Run(HWND owner);

  protected:
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void OnInit();
    void Browse();
    void FillIcons(const std::string& program);
    void UpdateAddButton();
    // Checks the fields and writes the entry; false (after saying why) when it cannot.
    bool Add();
    std::string SelectedFormats() const;
    int SelectedIcon() const;

    std::string entriesPath_;
    HIMAGELIST icons_ = nullptr;
};

class CLinkProperties : public lk::com::ComObject<CLinkProperties, lk::ui::PropertyPageBase>,
                        protected CThemedDlg {
  public:
    CLinkProperties();

    HRESULT SetObjects(ULONG count, IUnknown** objects) override;
    HRESULT Activate(HWND parent, LPCRECT rect, BOOL modal) override;
    HRESULT Apply() override;
    HRESULT Help(LPCOLESTR helpFolder) override;
    HRESULT TranslateAccelerator(MSG* msg) override;

  protected:
    PageResources Resources() const override;
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    struct Option {
        DWORD value;  // OptionOn or OptionOff
        bool changed;
        const char* valueName;
    };

    void FillApplications();
    void FillOptions();
    void OnSelectApplication();
    void OnDelete();
    void OnAdd();
    void OnListChanged();
    void OnOptionClick();

    std::string entriesPath_;
    std::vector<Option> options_;
    bool listChanged_ = false;
    HIMAGELIST icons_ = nullptr;
    CPageHelp help_;
};
