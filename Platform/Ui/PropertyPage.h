// Property pages: IPropertyPage and IPropertyPageSite with their Windows IIDs and slot order,
// PROPPAGEINFO and the PROPPAGESTATUS_* values, and PropertyPageBase, the standard behaviour of
// a page in the manner of the class libraries' page implementation: a page is a COM object and
// a child dialog made from its template.
//
//     class CStorageProperties : public lk::com::ComObject<CStorageProperties, lk::ui::PropertyPageBase> {
//         PageResources Resources() const override { return {lk::this_module::Handle(), 103, 104, 105, 106};
//         } INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override; HRESULT Apply() override;
//         // and Activate, Help, TranslateAccelerator where the page differs
//     };
#pragma once

#include <vector>

#include "Platform/Com/Automation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Ui/DialogBase.h"

struct PROPPAGEINFO {
    ULONG cb = sizeof(PROPPAGEINFO);
    LPOLESTR pszTitle = nullptr;  // task-allocator blocks that the caller frees
    SIZE size;
    LPOLESTR pszDocString = nullptr;
    LPOLESTR pszHelpFile = nullptr;
    DWORD dwHelpContext = 0;
};

inline constexpr DWORD PROPPAGESTATUS_DIRTY = 0x01;
inline constexpr DWORD PROPPAGESTATUS_VALIDATE = 0x02;
inline constexpr DWORD PROPPAGESTATUS_CLEAN = 0x04;

struct IPropertyPageSite : IUnknown {
    static constexpr IID iid = MakeGuid("{B196B28C-BAB4-101A-B69C-00AA00341D07}");
    virtual HRESULT OnStatusChange(DWORD flags) = 0;
    virtual HRESULT GetLocaleID(LCID* locale) = 0;
    virtual HRESULT GetPageContainer(IUnknown** container) = 0;
    virtual HRESULT TranslateAccelerator(MSG* msg) = 0;
};

struct IPropertyPage : IUnknown {
    static constexpr IID iid = MakeGuid("{B196B28D-BAB4-101A-B69C-00AA00341D07}");
    virtual HRESULT SetPageSite(IPropertyPageSite* site) = 0;
    virtual HRESULT Activate(HWND parent, LPCRECT rect, BOOL modal) = 0;
    virtual HRESULT Deactivate() = 0;
    virtual HRESULT GetPageInfo(PROPPAGEINFO* info) = 0;
    virtual HRESULT SetObjects(ULONG count, IUnknown** objects) = 0;
    virtual HRESULT Show(UINT command) = 0;
    virtual HRESULT Move(LPCRECT rect) = 0;
    virtual HRESULT IsPageDirty() = 0;
    virtual HRESULT Apply() = 0;
    virtual HRESULT Help(LPCOLESTR helpFolder) = 0;
    virtual HRESULT TranslateAccelerator(MSG* msg) = 0;
};
inline constexpr IID IID_IPropertyPage = IPropertyPage::iid;
inline constexpr IID IID_IPropertyPageSite = IPropertyPageSite::iid;

namespace lk::ui {

// The standard page. IUnknown comes from the COM object the page class is
// (lk::com::ComObject<Page, PropertyPageBase>).
class PropertyPageBase : public IPropertyPage, public DialogBase {
  public:
    using Base = IPropertyPage;

    // The page's module, dialog template and the string numbers of its title, help file and
    // document text (0: none).
    struct PageResources {
        HINSTANCE module = nullptr;
        DWORD dialog = 0;
        UINT title = 0;
        UINT helpFile = 0;
        UINT docString = 0;
    };

    ~PropertyPageBase() override;

    // A site may be set once, and cleared (E_UNEXPECTED for a second site).
    HRESULT SetPageSite(IPropertyPageSite* site) override;
    // Makes the dialog as a child of parent and moves it to rect: E_POINTER without a rectangle,
    // E_FAIL when the dialog cannot be made.
    HRESULT Activate(HWND parent, LPCRECT rect, BOOL modal) override;
    HRESULT Deactivate() override;
    // Title, document text and help file from the module's strings; the size is the dialog's.
    HRESULT GetPageInfo(PROPPAGEINFO* info) override;
    // Keeps the objects (E_POINTER for a count without objects).
    HRESULT SetObjects(ULONG count, IUnknown** objects) override;
    HRESULT Show(UINT command) override;
    HRESULT Move(LPCRECT rect) override;
    HRESULT IsPageDirty() override;
    // Clears the dirty state; pages that save anything override it.
    HRESULT Apply() override;
    HRESULT Help(LPCOLESTR helpFolder) override;
    // Keyboard and mouse messages go through the dialog's keyboard handling: S_OK when it took
    // the message, S_FALSE otherwise and for every other message.
    HRESULT TranslateAccelerator(MSG* msg) override;

  protected:
    virtual PageResources Resources() const = 0;

    IPropertyPageSite* PageSite() const { return site_.Get(); }
    const std::vector<ComPtr<IUnknown>>& Objects() const { return objects_; }
    bool IsDirty() const { return dirty_; }
    // Changes the dirty state and, when it changes, tells the site (PROPPAGESTATUS_DIRTY, or
    // PROPPAGESTATUS_CLEAN).
    void SetDirty(bool dirty);

  private:
    ComPtr<IPropertyPageSite> site_;
    std::vector<ComPtr<IUnknown>> objects_;
    bool dirty_ = false;
};

}  // namespace lk::ui
