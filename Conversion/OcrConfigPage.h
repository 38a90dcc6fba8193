// The OCR settings page, CFREngine_OCRConfig: the recognition languages, the preset of each
// text output format and the current preset's recognition options. Its objects are OCR bridge
// objects, asked for IOCRSettings to learn the current output type. Apply writes the
// languages and the format presets to the OCR settings and the options to the current preset.
#pragma once

#include <string>
#include <vector>

#include "Conversion/OcrPresets.h"
#include "Conversion/RecognitionLanguages.h"
#include "LinkSupport/ThemedDlg.h"
#include "Platform/Base/Resources.h"
#include "Platform/Com/Object.h"
#include "Platform/Ui/PropertyPage.h"

// Controls of dialog 300 and 203, and the commands of menu 202.
enum OcrPageControl : int {
    IDC_OCR_ORIENTATION = 201,
    IDC_OCR_SKEW = 202,
    IDC_OCR_MATRIX = 203,
    IDC_OCR_DISCARD_COLORS = 204,
    IDC_OCR_VERTICAL = 205,
    IDC_OCR_PRESET = 207,
    IDC_OCR_PRESET_MENU = 208,
    IDC_OCR_DEFAULTS = 209,
    IDC_OCR_LANGUAGES = 210,
    IDC_OCR_FORMATS = 211,
    IDC_OCR_LANGUAGE_TEXT = 212,
    IDC_OCR_PRESET_NAME = 215,
    IDC_OCR_QUALITY = 309,
    ID_PRESET_SAVE_AS = 32769,
    ID_PRESET_DELETE = 32770,
    ID_PRESET_SAVE = 32771,
};

inline constexpr UINT kLanguagesChangedMessage = WM_USER + 291;
inline constexpr UINT kChangedAgainMessage = WM_USER + 292;

// The language tree's bitmap 201, for the module's resources (the dialogs and the menu are
// Conversion/OcrLanguage.h's).
lk::Resource OcrTreeBitmap();

class CFREngine_OCRConfig : public lk::com::ComObject<CFREngine_OCRConfig, lk::ui::PropertyPageBase>,
                            protected CThemedDlg {
  public:
    CFREngine_OCRConfig();

    HRESULT Apply() override;
    HRESULT TranslateAccelerator(MSG* msg) override;

  protected:
    PageResources Resources() const override;
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    struct FormatRow {
        UINT nameString;
        const char* value;
        LONG transferType;
    };
    static const FormatRow kFormatRows[7];

    void OnInit();
    void OnNotify(const NMHDR* header);
    void OnCommand(int id, WORD code);
    void OnFormatSelected(int row);
    void OnPresetPicked();
    void OnLanguagesChanged();
    void OnPresetMenu();
    void SavePreset();
    void SavePresetAs();
    void DeletePreset();

    void FillLanguageTree(const std::vector<std::string>& ticked);
    void FillFormatList();
    void FillPresetBox();
    // The engine names and display texts of the ticked languages, in the tree's order.
    std::pair<std::string, std::string> TickedLanguages() const;
    void ShowPreset(const std::string& name);
    PresetOptions ControlOptions() const;
    void AskToSave();
    void SelectPreset(const std::string& name);
    std::string RowPreset(int row) const;
    void SetRowPreset(int row, const std::string& name);
    int SelectedRow() const;
    void PressApply();
    void MarkChanged();
    void MarkOptionsChanged();

    std::vector<LanguageRow> languages_;
    std::string languagesText_;
    LONG transferType_ = 0;
    std::string currentPreset_;
    std::string defaultPreset_;
    std::vector<std::string> presets_;
    bool hasSettings_ = false;
    bool assignmentsChanged_ = false;
    bool optionsChanged_ = false;
    bool pageApply_ = false;
};

// Dialog 203: asks for a new preset's name, refusing names no file can have and asking before
// an existing preset is overwritten (names compared without regard to case, as the files are).
class CFREngine_SavePreset : public lk::ui::DialogBase, protected CThemedDlg {
  public:
    explicit CFREngine_SavePreset(std::vector<std::string> presets) : presets_(std::move(presets)) {}
    INT_PTR Run(HWND owner);
    const std::string& Name() const { return name_; }

  protected:
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    bool Validate(const std::string& name);

    std::vector<std::string> presets_;
    std::string name_;
};
