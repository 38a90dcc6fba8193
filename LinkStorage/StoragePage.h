// What the two Storage pages share: the "Storage layout" tree (radio choices, and check boxes
// for the CD notice), the location field with its checks, the three switches, the folder
// browser, and saving all of it into a settings key.
#pragma once

#include <string>
#include <vector>

#include "LinkSupport/PageHelp.h"
#include "LinkSupport/ThemedDlg.h"
#include "Platform/Registry/RegKey.h"
#include "Platform/Ui/PropertyPage.h"

// Control ids of the pages' dialogs.
enum StoragePageControl : int {
    IDC_BURN = 202,
    IDC_LAYOUT_TREE = 203,
    IDC_LOCATION = 204,
    IDC_BROWSE = 205,
    IDC_WAITING_TEXT = 207,
    IDC_OPEN_FOLDER = 208,
    IDC_SEPARATOR = 209,
    IDC_PROMPT = 219,
    IDC_FILE_LOCK = 220,
};

// The bitmap of the trees' images (check boxes, radio choices, group icons).
inline constexpr UINT kTreeImagesBitmap = 204;

class StoragePage : public lk::ui::PropertyPageBase, protected CThemedDlg {
  public:
    StoragePage();
    ~StoragePage() override;
    StoragePage(const StoragePage&) = delete;
    StoragePage& operator=(const StoragePage&) = delete;

    HRESULT Help(LPCOLESTR helpFolder) override;
    HRESULT TranslateAccelerator(MSG* msg) override;

  protected:
    struct TreeRecord {
        DWORD state;  // SwitchOn or SwitchOff
        int group;    // GroupCheck or GroupRadio
        std::string valueName;
        std::string text;
    };
    static constexpr int GroupCheck = 1;
    static constexpr int GroupRadio = 2;

    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // WM_INITDIALOG after theming: the page fills its tree and fields.
    virtual void OnInit() = 0;
    // Whether an invalid location puts the caret back where it was (the properties page does).
    virtual bool RestoresSelection() const = 0;

    // Empties the tree and inserts the root "Storage layout" group with the four layout choices
    // read from (and, when missing, written to) the key; the chosen one is the one whose text
    // is the stored text, compared without regard to case.
    void FillLayouts(lk::RegKey& key);
    // The "CD burner options" group with the 5-inch notice read from the key.
    void FillCdOptions(const lk::RegKey& key);
    // Sets the location field and the three switches.
    void ShowFields(const std::string& location, bool openFolder, bool prompt, bool fileLock);

    // Writes the tree's values, the location and the switches; false when a write failed.
    bool SaveRecords(lk::RegKey& key) const;
    // The location to store: the edited one made absolute and confirmed, else the loaded one
    // (which the field then shows).
    std::string ConfirmedLocation();
    bool SaveSwitches(lk::RegKey& key) const;
    bool SaveLocation(lk::RegKey& key, const std::string& location) const;

    void MarkDirty();
    std::string FieldText() const;

    std::vector<TreeRecord> records_;
    std::string edited_;
    std::string loaded_;
    bool openFolder_ = false;
    bool prompt_ = false;
    bool fileLock_ = false;

  private:
    // The tree's image list, from bitmap 204 (made with the first fill, kept by the page).
    void SetTreeImages();
    HTREEITEM InsertItem(HTREEITEM parent, const std::string& text, int image, LPARAM record);
    void OnTreeClick();
    void OnLocationChanged();
    void OnSwitch(int id, bool& value);
    void Browse();

    CPageHelp help_;
    HIMAGELIST images_{};
};
