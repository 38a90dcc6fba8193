/*
 * Runs the OCR settings page and the small dialog that asks for a preset name. The page keeps two
 * kinds of pending change apart: the ticked languages and the preset assigned to each file format
 * go to the stored settings, while the check boxes and the quality go into the current preset.
 * Control events reach OnMessage, which passes them to handlers that update the controls and raise
 * the matching change flag; Apply later writes what the flags name. Saving or deleting a preset
 * acts on its file at once and then clicks the frame's Apply button, and pageApply_ tells Apply
 * that the click came from the page itself. Code that switches presets must offer to save the old
 * one before currentPreset_ changes.
 */
#include "Conversion/OcrConfigPage.h"

#include <algorithm>

#include "ConfigStore/ConfigEnums.h"
#include "Conversion/OcrInterfaces.h"
#include "Conversion/OcrSettings.h"
#include "LinkSupport/DestinationPage.h"
#include "LinkSupport/FieldChecks.h"
#include "LinkSupport/ResourceString.h"
#include "Platform/Base/Module.h"
#include "Platform/Base/Text.h"
#include "Platform/Files/FileOps.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/ImageList.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// Control id by which PressApply recognises the Apply button among the frame's buttons.
constexpr int kApplyButton = 12321;
// Upper end of the track bar, whose positions run from 0 to 3, and the position that the defaults
// button sets.
constexpr int kBestQuality = 3;
// A click on one of these marks the preset's options as changed, and the defaults button unticks
// them all. A further option box also needs a line in ShowPreset and in ControlOptions.
constexpr int kOptionBoxes[] = {IDC_OCR_ORIENTATION, IDC_OCR_SKEW, IDC_OCR_DISCARD_COLORS, IDC_OCR_VERTICAL,
                                IDC_OCR_MATRIX};

WString Wide(const std::string& ansi) {
    return AnsiToWide(ansi);
}

std::string Text(UINT id) {
    return LoadResourceString(id);
}

// The string with its one insert "%s" replaced by the text.
std::string TextWith(UINT id, const std::string& insert) {
    std::string text = Text(id);
    // A plain replacement instead of a format call, so percent signs within a preset name stay as
    // typed. A string without the placeholder comes back unchanged.
    if (const size_t at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, insert);
    return text;
}

int Ask(HWND owner, const std::string& text, UINT caption, UINT style) {
    return MessageBoxA(owner, text.c_str(), Text(caption).c_str(), style);
}

bool EqualNoCase(const std::string& a, const std::string& b) {
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

}  // namespace

// The index in this table is also the row in the format list: FillFormatList inserts in this
// order, and OnFormatSelected and Apply index back into it. Each entry holds the string id of the
// format's name, the setting that stores its preset, and the transfer type.
const CFREngine_OCRConfig::FormatRow CFREngine_OCRConfig::kFormatRows[7] = {
    {1003, "TXTPreset", LKTRANSFER_TXT},  {1004, "RTFPreset", LKTRANSFER_RTF},
    {1005, "DOCPreset", LKTRANSFER_DOC},  {1006, "DOCXPreset", LKTRANSFER_DOCX},
    {1007, "CSVPreset", LKTRANSFER_CSV},  {1008, "XLSPreset", LKTRANSFER_XLS},
    {1009, "PDFPreset", LKTRANSFER_SPDF},
};

CFREngine_OCRConfig::CFREngine_OCRConfig()
    : languages_(BuildLanguageTable()), defaultPreset_(DefaultPresetName()) {}

lk::ui::PropertyPageBase::PageResources CFREngine_OCRConfig::Resources() const {
    return {lk::this_module::Handle(), 300, 101, 0, 0};
}

INT_PTR CFREngine_OCRConfig::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            OnInit();
            return TRUE;
        case WM_NOTIFY:
            OnNotify(reinterpret_cast<const NMHDR*>(lParam));
            return TRUE;
        case WM_COMMAND:
            OnCommand(LOWORD(static_cast<DWORD>(wParam)), HIWORD(static_cast<DWORD>(wParam)));
            return TRUE;
        case WM_HSCROLL:  // the quality track bar moved
            MarkOptionsChanged();
            return TRUE;
        // Posted by OnNotify, so the tree has finished handling the click or key by the time it
        // arrives.
        case kLanguagesChangedMessage:
            OnLanguagesChanged();
            return TRUE;
        // Posted by Apply when language or format changes are still unsaved after a click that the
        // page made itself.
        case kChangedAgainMessage:
            MarkChanged();
            return TRUE;
        default:
            return FALSE;
    }
}

// Fills the page in a fixed order: the preset list comes first, because FillFormatList may append
// to it and pick the current preset, and the combo box is filled from the result.
void CFREngine_OCRConfig::OnInit() {
    ThemeDialog(Window());
    // The frame is two levels above the page window; PressApply takes the same path.
    SetWindowTextA(GetParent(GetParent(Window())), Text(1000).c_str());
    ComPtr<IOCRSettings> settings;
    // Without an object that offers IOCRSettings the controls stay unfilled, and Apply later
    // returns without writing.
    hasSettings_ = !Objects().empty() && Objects()[0] &&
                   SUCCEEDED(Objects()[0]->QueryInterface(IID_IOCRSettings, settings.AsOut()));
    if (!hasSettings_)
        return;
    SendDlgItemMessageW(Window(), IDC_OCR_QUALITY, TBM_SETRANGE, TRUE, MAKELONG(0, kBestQuality));
    VARIANT type;
    VariantInit(&type);
    // Any other variant type leaves transferType_ as it was. The value decides which format row
    // starts out selected.
    if (settings->GetSetting(2, &type) == S_OK && type.vt == VT_I4)
        transferType_ = type.lVal;
    std::string stored = ReadOcrSetting("Languages", "");
    if (stored.empty())
        stored = DefaultLanguage();
    presets_ = BuildPresetList();
    currentPreset_ = defaultPreset_;
    FillLanguageTree(SplitLanguages(stored));
    FillFormatList();
    FillPresetBox();
    SelectPreset(currentPreset_);
    // The starting point against which OnLanguagesChanged decides whether a click really altered a
    // tick.
    languagesText_ = TickedLanguages().first;
    SetDlgItemTextA(Window(), IDC_OCR_LANGUAGE_TEXT, TickedLanguages().second.c_str());
    ShowPreset(currentPreset_);
    // Cleared last, so that nothing done while filling the controls counts as a change by the
    // user.
    assignmentsChanged_ = optionsChanged_ = pageApply_ = false;
    SetDirty(false);
}

void CFREngine_OCRConfig::FillLanguageTree(const std::vector<std::string>& ticked) {
    const HWND tree = Item(IDC_OCR_LANGUAGES);
    HIMAGELIST images = ImageList_LoadImageW(lk::this_module::Handle(), MAKEINTRESOURCEW(201), 18, 0,
                                             RGB(255, 255, 255), IMAGE_BITMAP, 0);
    SendMessageW(tree, TVM_SETIMAGELIST, TVSIL_NORMAL, static_cast<LPARAM>(images));
    for (size_t k = 0; k < languages_.size(); ++k) {
        const WString text = Wide(languages_[k].displayText);
        TVINSERTSTRUCTW insert;
        insert.hParent = TVI_ROOT;
        insert.hInsertAfter = TVI_SORT;
        insert.item.mask = TVIF_TEXT | TVIF_PARAM;
        insert.item.pszText = const_cast<WCHAR*>(text.c_str());
        // The tree sorts by displayed text, so an item's position says nothing about its table
        // row. The item therefore carries its index into languages_.
        insert.item.lParam = static_cast<LPARAM>(k);
        const auto item = reinterpret_cast<HTREEITEM>(
            SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
        const bool on = std::find(ticked.begin(), ticked.end(), languages_[k].engineName) != ticked.end();
        TVITEMW state;
        state.mask = TVIF_STATE;
        state.hItem = item;
        state.stateMask = TVIS_STATEIMAGEMASK;
        // State image 2 is a ticked box and 1 an empty one. The macro shifts the index left by 12
        // bits, so a ticked item gets 0x2000.
        state.state = INDEXTOSTATEIMAGEMASK(on ? 2 : 1);
        SendMessageW(tree, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&state));
    }
}

// Returns the engine's names for storing and comparing, and the displayed names for the text
// field, both joined by commas in tree order. If German and English are shown as "Almanca" and
// "İngilizce", ticking both gives "German,English" and "Almanca,İngilizce".
std::pair<std::string, std::string> CFREngine_OCRConfig::TickedLanguages() const {
    const HWND tree = Item(IDC_OCR_LANGUAGES);
    std::string engine, shown;
    for (auto item = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0)); item;
         item = reinterpret_cast<HTREEITEM>(
             SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)))) {
        TVITEMW data;
        data.mask = TVIF_PARAM | TVIF_STATE;
        data.hItem = item;
        data.stateMask = TVIS_STATEIMAGEMASK;
        SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&data));
        LanguageRow row;
        // Undoes the shift: 0x2000 >> 12 is 2, a ticked box. Items whose index has no row in the
        // table are passed over as well.
        if ((data.state & TVIS_STATEIMAGEMASK) >> 12 != 2 ||
            !LanguageRowAt(languages_, static_cast<int>(data.lParam), row))
            continue;
        engine += (engine.empty() ? "" : ",") + row.engineName;
        shown += (shown.empty() ? "" : ",") + row.displayText;
    }
    return {engine, shown};
}

void CFREngine_OCRConfig::FillFormatList() {
    const HWND list = Item(IDC_OCR_FORMATS);
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    RECT client;
    GetClientRect(list, &client);
    // The two columns together fill this width: a client area of 310 gives 300, split into 160 for
    // the format and 140 for the preset.
    const int width = static_cast<int>(client.right - client.left) - 10;
    const std::pair<UINT, int> columns[] = {{1001, width / 2 + 10}, {1002, width / 2 - 10}};
    for (int k = 0; k < 2; ++k) {
        const WString title = Wide(Text(columns[k].first));
        LVCOLUMNW column;
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        column.cx = columns[k].second;
        column.pszText = const_cast<WCHAR*>(title.c_str());
        column.iSubItem = k;
        SendMessageW(list, LVM_INSERTCOLUMNW, k, reinterpret_cast<LPARAM>(&column));
    }
    for (int k = 0; k < static_cast<int>(std::size(kFormatRows)); ++k) {
        std::string preset = ReadOcrSetting(kFormatRows[k].value, defaultPreset_);
        if (!IsPresetName(preset))
            preset = defaultPreset_;  // a stored name no file can have stands for the default
        const WString name = Wide(Text(kFormatRows[k].nameString));
        LVITEMW item;
        item.mask = LVIF_TEXT;
        // Keeps the list row equal to the table index.
        item.iItem = k;
        item.pszText = const_cast<WCHAR*>(name.c_str());
        SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
        SetRowPreset(k, preset);
        // An assigned preset may have lost its file. It is created again and its name joins
        // presets_, since OnFormatSelected ignores a row whose preset is not in that list.
        if (!PathFileExistsA(PresetFile(preset).c_str())) {
            EnsurePresetFile(preset);
            if (std::find(presets_.begin(), presets_.end(), preset) == presets_.end())
                presets_.push_back(preset);
        }
        if (kFormatRows[k].transferType == transferType_) {
            // Set before the row is selected: the selection sends a notification to
            // OnFormatSelected, which then finds the preset already current and leaves the
            // controls alone.
            currentPreset_ = preset;
            LVITEMW selected;
            selected.stateMask = selected.state = LVIS_SELECTED | LVIS_FOCUSED;
            SendMessageW(list, LVM_SETITEMSTATE, k, reinterpret_cast<LPARAM>(&selected));
        }
    }
}

void CFREngine_OCRConfig::FillPresetBox() {
    // This also drops the box's selection, so callers follow up with SelectPreset.
    SendDlgItemMessageW(Window(), IDC_OCR_PRESET, CB_RESETCONTENT, 0, 0);
    for (const std::string& name : presets_)
        SendDlgItemMessageW(Window(), IDC_OCR_PRESET, CB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(Wide(name).c_str()));
}

void CFREngine_OCRConfig::SelectPreset(const std::string& name) {
    // The search covers the whole box and ignores case. A name that is not found gives -1, and
    // setting that as the selection leaves the box with none.
    const LRESULT index =
        SendDlgItemMessageW(Window(), IDC_OCR_PRESET, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                            reinterpret_cast<LPARAM>(Wide(name).c_str()));
    SendDlgItemMessageW(Window(), IDC_OCR_PRESET, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// The second column is itself the store of the assignments until Apply writes them; no separate
// list is kept. The buffer holds 259 characters and the terminator, enough for the 255 that the
// name dialog accepts.
std::string CFREngine_OCRConfig::RowPreset(int row) const {
    WCHAR buffer[260] = {};
    LVITEMW item;
    item.iSubItem = 1;
    item.pszText = buffer;
    item.cchTextMax = 260;
    SendDlgItemMessageW(Window(), IDC_OCR_FORMATS, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
    return WideToAnsi(buffer);
}

void CFREngine_OCRConfig::SetRowPreset(int row, const std::string& name) {
    // SelectedRow gives -1 when no format is selected, and callers pass that straight on.
    if (row < 0)
        return;
    const WString text = Wide(name);
    LVITEMW item;
    item.iSubItem = 1;
    item.pszText = const_cast<WCHAR*>(text.c_str());
    SendDlgItemMessageW(Window(), IDC_OCR_FORMATS, LVM_SETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
}

int CFREngine_OCRConfig::SelectedRow() const {
    return static_cast<int>(SendDlgItemMessageW(Window(), IDC_OCR_FORMATS, LVM_GETNEXTITEM,
                                                static_cast<WPARAM>(-1), LVNI_SELECTED));
}

// Overwrites the controls with the preset's stored options, so edits not yet saved are lost. It
// leaves optionsChanged_ alone; callers deal with pending edits beforehand.
void CFREngine_OCRConfig::ShowPreset(const std::string& name) {
    if (name.empty())
        return;
    const PresetOptions options = ReadPreset(name);
    const std::pair<int, bool> boxes[] = {{IDC_OCR_ORIENTATION, options.correctOrientation},
                                          {IDC_OCR_SKEW, options.correctSkew},
                                          {IDC_OCR_DISCARD_COLORS, options.discardColors},
                                          {IDC_OCR_VERTICAL, options.detectVerticalText},
                                          {IDC_OCR_MATRIX, options.detectMatrixPrinted}};
    for (const auto& [id, on] : boxes)
        CheckDlgButton(Window(), id, on ? BST_CHECKED : BST_UNCHECKED);
    SendDlgItemMessageW(Window(), IDC_OCR_QUALITY, TBM_SETPOS, TRUE, options.quality);
}

// The reverse of ShowPreset: collects what the controls show now, whether or not it has been
// saved.
PresetOptions CFREngine_OCRConfig::ControlOptions() const {
    auto checked = [this](int id) { return IsDlgButtonChecked(Window(), id) == BST_CHECKED; };
    PresetOptions options;
    options.correctOrientation = checked(IDC_OCR_ORIENTATION);
    options.correctSkew = checked(IDC_OCR_SKEW);
    options.discardColors = checked(IDC_OCR_DISCARD_COLORS);
    options.detectVerticalText = checked(IDC_OCR_VERTICAL);
    options.detectMatrixPrinted = checked(IDC_OCR_MATRIX);
    options.quality = static_cast<int>(SendDlgItemMessageW(Window(), IDC_OCR_QUALITY, TBM_GETPOS, 0, 0));
    return options;
}

void CFREngine_OCRConfig::OnNotify(const NMHDR* header) {
    if (header->idFrom == IDC_OCR_LANGUAGES &&
        (header->code == NM_CLICK ||
         (header->code == TVN_KEYDOWN && reinterpret_cast<const NMTVKEYDOWN*>(header)->wVKey == VK_SPACE))) {
        // The tick changes after this notification: its effect is read when the message comes.
        PostMessageW(Window(), kLanguagesChangedMessage, 0, 0);
    } else if (header->idFrom == IDC_OCR_FORMATS && header->code == LVN_ITEMCHANGED) {
        const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
        // Moving the selection also reports the row that loses it. Only the change from unselected
        // to selected counts.
        if ((change->uNewState & LVIS_SELECTED) && !(change->uOldState & LVIS_SELECTED))
            OnFormatSelected(change->iItem);
    }
}

void CFREngine_OCRConfig::OnLanguagesChanged() {
    const auto [engine, shown] = TickedLanguages();
    SetDlgItemTextA(Window(), IDC_OCR_LANGUAGE_TEXT, shown.c_str());
    if (engine == languagesText_)
        return;  // a click beside the check boxes
    languagesText_ = engine;
    assignmentsChanged_ = true;
    MarkChanged();
}

// Switches the page to the preset of the chosen format. A row outside the table, or one whose
// preset is not in presets_, changes nothing.
void CFREngine_OCRConfig::OnFormatSelected(int row) {
    if (row < 0 || row >= static_cast<int>(std::size(kFormatRows)))
        return;
    const std::string preset = RowPreset(row);
    if (std::find(presets_.begin(), presets_.end(), preset) == presets_.end())
        return;
    // Recorded even if the preset stays the same, as when two formats share one.
    transferType_ = kFormatRows[row].transferType;
    if (preset == currentPreset_)
        return;  // the controls keep what the person changed in this preset
    // Must run while currentPreset_ still names the old preset, because AskToSave writes the
    // controls under that name.
    if (optionsChanged_)
        AskToSave();
    currentPreset_ = preset;
    SelectPreset(preset);
    ShowPreset(preset);
}

void CFREngine_OCRConfig::OnCommand(int id, WORD code) {
    if (id == IDC_OCR_PRESET && code == CBN_SELCHANGE)
        OnPresetPicked();
    else if (code != BN_CLICKED)
        return;
    else if (std::find(std::begin(kOptionBoxes), std::end(kOptionBoxes), id) != std::end(kOptionBoxes))
        MarkOptionsChanged();
    else if (id == IDC_OCR_DEFAULTS) {
        // Only the controls change here; the preset's file waits for Save or Apply. Setting them
        // from code sends no click or scroll message, so the change is marked by hand below.
        for (int box : kOptionBoxes)
            CheckDlgButton(Window(), box, BST_UNCHECKED);
        SendDlgItemMessageW(Window(), IDC_OCR_QUALITY, TBM_SETPOS, TRUE, kBestQuality);
        MarkOptionsChanged();
    } else if (id == IDC_OCR_PRESET_MENU)
        OnPresetMenu();
}

// Makes the picked preset current and assigns it to the selected format. The offer to save comes
// first, while the controls still belong to the previous preset.
void CFREngine_OCRConfig::OnPresetPicked() {
    if (optionsChanged_)
        AskToSave();
    const std::string picked = ControlText(Window(), IDC_OCR_PRESET);
    if (picked.empty())
        return;
    currentPreset_ = picked;
    ShowPreset(currentPreset_);
    SetRowPreset(SelectedRow(), currentPreset_);
    assignmentsChanged_ = true;
    MarkChanged();
}

// Either answer clears the flag. With No the edits are dropped as soon as the caller loads another
// preset into the controls.
void CFREngine_OCRConfig::AskToSave() {
    if (Ask(Window(), Text(1012), 1016, MB_YESNO | MB_ICONQUESTION) == IDYES)
        WritePreset(currentPreset_, ControlOptions());
    optionsChanged_ = false;  // the controls show the next preset from now on
}

void CFREngine_OCRConfig::OnPresetMenu() {
    HMENU bar = LoadMenuW(lk::this_module::Handle(), MAKEINTRESOURCEW(202));
    HMENU menu = GetSubMenu(bar, 0);
    // The default preset cannot be deleted, since other presets' formats fall back to it.
    EnableMenuItem(menu, ID_PRESET_DELETE,
                   MF_BYCOMMAND | (currentPreset_ == defaultPreset_ ? MF_GRAYED : MF_ENABLED));
    RECT button;
    GetWindowRect(Item(IDC_OCR_PRESET_MENU), &button);
    // TPM_RETURNCMD returns the chosen command instead of posting it. Closing the menu without a
    // choice gives 0, which matches no branch below.
    const UINT command = static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN,
                                                          button.left, button.bottom, 0, Window(), nullptr));
    DestroyMenu(bar);
    if (command == ID_PRESET_SAVE)
        SavePreset();
    else if (command == ID_PRESET_SAVE_AS)
        SavePresetAs();
    else if (command == ID_PRESET_DELETE)
        DeletePreset();
}

void CFREngine_OCRConfig::SavePreset() {
    // The preset is written before the click because Apply, seeing pageApply_, only clears
    // optionsChanged_ and does not write the options.
    WritePreset(currentPreset_, ControlOptions());
    PressApply();
}

void CFREngine_OCRConfig::SavePresetAs() {
    CFREngine_SavePreset dialog(presets_);
    if (dialog.Run(Window()) != IDOK)
        return;
    const std::string name = dialog.Name();
    WritePreset(name, ControlOptions());
    // Names that differ only in case count as one preset. With "Invoice" in the list, typing
    // "invoice" adds no entry, and the listed spelling becomes current.
    auto known = std::find_if(presets_.begin(), presets_.end(),
                              [&](const std::string& p) { return EqualNoCase(p, name); });
    if (known == presets_.end()) {
        presets_.push_back(name);
        SendDlgItemMessageW(Window(), IDC_OCR_PRESET, CB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(Wide(name).c_str()));
        currentPreset_ = name;
        assignmentsChanged_ = true;
        MarkChanged();
    } else {
        currentPreset_ = *known;
    }
    SelectPreset(currentPreset_);
    SetRowPreset(SelectedRow(), currentPreset_);
    PressApply();
}

// After confirmation, removes the preset from the list, the box and the disk, then returns to the
// default preset. Edits pending in the controls go with it without a further question.
void CFREngine_OCRConfig::DeletePreset() {
    // A copy, because currentPreset_ is reassigned before the rows are compared with the deleted
    // name.
    const std::string name = currentPreset_;
    if (Ask(Window(), TextWith(1010, name), 1011, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    presets_.erase(std::remove(presets_.begin(), presets_.end(), name), presets_.end());
    FillPresetBox();
    DeleteFileA(PresetFile(name).c_str());
    currentPreset_ = defaultPreset_;
    SelectPreset(currentPreset_);
    ShowPreset(currentPreset_);
    // Other formats may use the deleted preset too: if it was assigned to both DOC and PDF, both
    // rows go to the default.
    for (int row = 0; row < static_cast<int>(std::size(kFormatRows)); ++row)
        if (row == SelectedRow() || RowPreset(row) == name)
            SetRowPreset(row, defaultPreset_);
    assignmentsChanged_ = true;
    MarkChanged();
    PressApply();
}

// Walks through the frame's direct child buttons and clicks the one with the Apply id. If there is
// none, nothing happens and pageApply_ keeps its value.
void CFREngine_OCRConfig::PressApply() {
    const HWND frame = GetParent(GetParent(Window()));
    for (HWND button = FindWindowExW(frame, nullptr, WC_BUTTON, nullptr); button;
         button = FindWindowExW(frame, button, WC_BUTTON, nullptr))
        if (GetDlgCtrlID(button) == kApplyButton) {
            // Set before the click, since SendMessageW returns only after the button has handled
            // it, and Apply reads the flag to recognise the page's own click.
            pageApply_ = true;
            SendMessageW(button, BM_CLICK, 0, 0);
            return;
        }
}

void CFREngine_OCRConfig::MarkChanged() {
    SetDirty(true);
}

// Stands for edits to the current preset's options. Changes to languages or format rows set
// assignmentsChanged_ instead and call MarkChanged directly.
void CFREngine_OCRConfig::MarkOptionsChanged() {
    optionsChanged_ = true;
    MarkChanged();
}

HRESULT CFREngine_OCRConfig::TranslateAccelerator(MSG* msg) {
    // On the quality track bar Up and Page Up lead to the accurate end, as the labels read.
    if (msg && msg->hwnd == Item(IDC_OCR_QUALITY) &&
        (msg->message == WM_KEYDOWN || msg->message == WM_KEYUP)) {
        const std::pair<WPARAM, WPARAM> swaps[] = {
            {VK_PRIOR, VK_NEXT}, {VK_NEXT, VK_PRIOR}, {VK_UP, VK_DOWN}, {VK_DOWN, VK_UP}};
        // Key releases are swapped like key presses, so the track bar sees matching pairs. The
        // break is needed: without it Up would become Down and the next entry would turn it back
        // into Up.
        for (const auto& [from, to] : swaps)
            if (msg->wParam == from) {
                msg->wParam = to;
                MarkOptionsChanged();
                break;
            }
    }
    return PropertyPageBase::TranslateAccelerator(msg);
}

// Writes only the groups whose flags are set. A failure leaves the page dirty, with its flags
// still raised.
HRESULT CFREngine_OCRConfig::Apply() {
    if (!hasSettings_)
        return S_OK;
    // The click came from PressApply, so the preset's file is already up to date. Languages and
    // format rows are not written here; if they are pending, a posted message marks the page
    // changed again once this call has returned.
    if (pageApply_) {
        pageApply_ = optionsChanged_ = false;
        if (assignmentsChanged_)
            PostMessageW(Window(), kChangedAgainMessage, 0, 0);
        return S_OK;
    }
    if (IsDirty()) {
        if (assignmentsChanged_) {
            const std::string languages = TickedLanguages().first;
            // Checked before the first write, so an empty choice of languages stores neither the
            // assignments nor the preset's options.
            if (languages.empty()) {
                Ask(Window(), Text(1015), 1016, MB_OK | MB_ICONWARNING);
                return E_FAIL;
            }
            WriteOcrSetting("Languages", languages);
            for (int row = 0; row < static_cast<int>(std::size(kFormatRows)); ++row)
                WriteOcrSetting(kFormatRows[row].value, RowPreset(row));
            assignmentsChanged_ = false;
        }
        if (optionsChanged_) {
            WritePreset(currentPreset_, ControlOptions());
            optionsChanged_ = false;
        }
    }
    SetDirty(false);
    return S_OK;
}

// ---- CFREngine_SavePreset -------------------------------------------------------------------

INT_PTR CFREngine_SavePreset::Run(HWND owner) {
    return DoModal(lk::this_module::Handle(), 203, owner);
}

// Reports the first problem found and returns false; a valid name shows nothing. It runs on each
// edit of the name and again when OK is clicked.
bool CFREngine_SavePreset::Validate(const std::string& name) {
    // Characters that Windows does not allow in file names, since a preset's name becomes that of
    // its file. The same text is inserted into the message, which also appears when IsPresetName
    // refuses a name for another reason.
    constexpr char kForbidden[] = "\\/:*?\"<>|";
    std::string problem;
    if (name.empty())
        problem = Text(1017);
    else if (name.size() >= 256)
        problem = Text(1018);
    else if (name.find_first_of(kForbidden) != std::string::npos || !IsPresetName(name))
        problem = TextWith(1019, kForbidden);
    if (problem.empty())
        return true;
    const WString text = Wide(problem);
    const WString title = Wide(Text(1020));
    EDITBALLOONTIP tip;
    tip.pszTitle = title.c_str();
    tip.pszText = text.c_str();
    tip.ttiIcon = TTI_ERROR;
    // The strings behind the tip are locals, which is enough because the call is synchronous. If
    // the balloon cannot be shown, a message box carries the same text.
    if (!SendDlgItemMessageW(Window(), IDC_OCR_PRESET_NAME, EM_SHOWBALLOONTIP, 0,
                             reinterpret_cast<LPARAM>(&tip)))
        MessageBoxW(Window(), text.c_str(), title.c_str(), MB_OK | MB_ICONERROR);
    return false;
}

INT_PTR CFREngine_SavePreset::OnMessage(UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        ThemeDialog(Window());
        return TRUE;
    }
    if (message != WM_COMMAND)
        return FALSE;
    const int id = LOWORD(static_cast<DWORD>(wParam));
    const WORD code = HIWORD(static_cast<DWORD>(wParam));
    const std::string name = ControlText(Window(), IDC_OCR_PRESET_NAME);
    if (id == IDC_OCR_PRESET_NAME && code == EN_CHANGE) {
        // The result is not needed here; the call only shows the hint while the user types.
        Validate(name);
    } else if (id == IDOK && code == BN_CLICKED && Validate(name)) {
        // Uses the same comparison as SavePresetAs, so the question about overwriting appears in
        // exactly the cases where that method reuses a listed preset. Any answer but Yes leaves
        // the dialog open for another name.
        const bool exists = std::any_of(presets_.begin(), presets_.end(),
                                        [&](const std::string& preset) { return EqualNoCase(preset, name); });
        if (exists && Ask(Window(), TextWith(1021, name), 1022, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return TRUE;
        // Stored only after the checks and the question have passed; cancelling leaves name_
        // untouched.
        name_ = name;
        EndDialog(IDOK);
    } else if (id == IDCANCEL && code == BN_CLICKED) {
        EndDialog(IDCANCEL);
    }
    return TRUE;
}
