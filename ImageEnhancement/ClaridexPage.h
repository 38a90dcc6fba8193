// The enhancement settings page, CLK4ClaridexConfig: edits the settings string of the active
// scan configuration. Its page objects are the host's configuration store objects, which also
// carry the configuration's string (IClaridexSettings); both are asked for with QueryInterface.
#pragma once

#include <array>
#include <string>

#include "ConfigStore/ILarkspanConfig.h"
#include "LinkSupport/PageHelp.h"
#include "LinkSupport/ThemedDlg.h"
#include "Platform/Base/Resources.h"
#include "Platform/Com/Object.h"
#include "Platform/Ui/PropertyPage.h"

// Controls of dialog 102.
enum ClaridexControl : int {
    IDC_CLARIDEX_AUTOCROP = 201,
    IDC_CLARIDEX_SKIP_BLANK = 204,
    IDC_CLARIDEX_STRAIGHTEN = 203,
    IDC_CLARIDEX_AUTOCOLOR = 205,
    IDC_CLARIDEX_EDGE_CLEANUP = 206,
    IDC_CLARIDEX_DESPECKLE = 207,
    IDC_CLARIDEX_ROTATION = 208,
    IDC_CLARIDEX_BIT_DEPTH = 209,
    IDC_CLARIDEX_MODE = 210,
    IDC_CLARIDEX_DROPOUT = 211,
    IDC_CLARIDEX_DROPOUT_COLOR = 212,
    IDC_CLARIDEX_ROTATE_LABEL = 213,
    IDC_CLARIDEX_BIT_DEPTH_LABEL = 214,
    IDC_CLARIDEX_FLIP = 215,
};

inline constexpr DWORD kClaridexPageIcon = 202;
// Sent to every window of the property frame after Apply: each page shows its settings again.
inline constexpr UINT ReloadSettingsMessage = 0x501;

// The page's dialog and string table, for the module's resources.
lk::Resource ClaridexPageDialog();
lk::Resource ClaridexPageStrings();
lk::Resource ClaridexPageFixedStrings();

class CLK4ClaridexConfig : public lk::com::ComObject<CLK4ClaridexConfig, lk::ui::PropertyPageBase>,
                           protected CThemedDlg {
  public:
    CLK4ClaridexConfig();

    HRESULT IsPageDirty() override;
    HRESULT Apply() override;
    HRESULT Help(LPCOLESTR helpFolder) override;
    HRESULT TranslateAccelerator(MSG* msg) override;

  protected:
    PageResources Resources() const override;
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void OnInit();
    void OnCommand(int id, WORD code);
    void OnAutoColor();

    void ParseSettings(const std::string& text);
    std::string ComposeSettings() const;
    void ShowSettings(std::string text, bool initialising);
    void ReadPageControls();
    void ResetPageFields();
    void EnablePageControls(bool enable);
    void SetPageDirty(int value);
    void ApplySettingsToObjects();

    // The active configuration record of the store object; null without one.
    _LKCONFIG* ActiveConfig() const;
    bool IsLocked() const;
    bool FlipPossible(const _LKCONFIG* config) const;

    bool Checked(int id) const;
    void Check(int id, bool on);
    void Enable(int id, bool on);
    int Selection(int id) const;
    void Select(int id, int position);

    // Feature flags.
    bool autoCrop_ = false, straighten_ = false, autoColor_ = false, blankPage_ = false, edgeCleanup_ = false,
         despeckle_ = false, dropout_ = false, flip_ = false, duplex_ = false;
    std::string colorThreshold_, blankThreshold_, despeckleRadius_, despeckleNumber_;
    int mode_ = 0, rotation_ = 0, dropoutPosition_ = -1, bitDepthType_ = -1;
    std::string dropoutTolerance_, customRed_, customGreen_, customBlue_, bitDepthThreshold_,
        bitDepthSensitivity_, dropThreshold_, dropBackground_;
    std::string current_, storedDefault_;
    ComPtr<ILarkspanConfig> store_;
    LONG colorMode_ = 1;
    std::array<std::string, 4> cropMargins_, edgeMargins_;
    bool changed_ = false;
    bool dirty_ = false;
    CPageHelp help_;
};
