// Dialog 300 of the OCR settings page, dialog 203 that names a new preset, the preset menu 202
// and the language tree's bitmap 201. One layout serves every language: the labels sit on
// lines of their own wherever a language's text runs longer than the English one.
#include "Conversion/OcrConfigPage.h"
#include "Conversion/OcrLanguage.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Menu.h"

namespace {

using lk::ui::DialogItem;

// The group box of the presets and the column of its controls.
constexpr short kGroupX = 128;
// The column lies 7 units inside the group box on both sides: it starts at 128 + 7 = 135 and ends
// at 135 + 161 = 296, while the box ends at 128 + 175 = 303. Some controls in Page have literal x
// values that must move along with these constants.
constexpr short kColumnX = 135;
constexpr short kColumnWidth = 161;

// Windows flips the check mark itself on a click, so no handler has to. The rows are placed 11
// units apart, leaving one unit between boxes 10 high.
DialogItem CheckBox(const char16_t* text, int id, short y) {
    return {.text = text,
            .id = id,
            .windowClass = WC_BUTTON,
            .style = BS_AUTOCHECKBOX | WS_TABSTOP,
            .x = kColumnX,
            .y = y,
            .cx = kColumnWidth,
            .cy = 10};
}
// A height of 8 holds one line of dialog text, so a text too long for cx wraps and its second line
// is cut off.
DialogItem Label(const char16_t* text, short x, short y, short cx, DWORD style = SS_LEFT) {
    return {.text = text, .style = style, .x = x, .y = y, .cx = cx, .cy = 8};
}
// The caller gives the whole style. WS_TABSTOP alone makes an ordinary push button, because
// BS_PUSHBUTTON is zero.
DialogItem Button(const char16_t* text, int id, DWORD style, short x, short y, short cx) {
    return {
        .text = text, .id = id, .windowClass = WC_BUTTON, .style = style, .x = x, .y = y, .cx = cx, .cy = 14};
}

// The order of the items is also the tab order, so a control moved on the page should move in this
// list too. DS_CONTROL lets the Tab key pass between the page and the frame around it. The preset
// box sorts its entries, so a position in it need not match a position in the list that filled it;
// its height of 80 includes the dropped-down part.
lk::ui::DialogTemplate Page(const OcrDialogTexts& texts) {
    return {.style = WS_CHILD | DS_CONTROL,
            .cx = 310,
            .cy = 197,
            .items = {
                Label(texts.languages, 7, 7, 115),
                {.id = IDC_OCR_LANGUAGES,
                 .windowClass = WC_TREEVIEW,
                 .style = TVS_CHECKBOXES | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP,
                 .x = 7,
                 .y = 18,
                 .cx = 115,
                 .cy = 152},
                {.id = IDC_OCR_LANGUAGE_TEXT,
                 .windowClass = WC_EDIT,
                 .style = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_TABSTOP,
                 .x = 7,
                 .y = 175,
                 .cx = 115,
                 .cy = 14},
                {.text = texts.presets,
                 .windowClass = WC_BUTTON,
                 .style = BS_GROUPBOX,
                 .x = kGroupX,
                 .y = 7,
                 .cx = 175,
                 .cy = 183},
                {.id = IDC_OCR_FORMATS,
                 .windowClass = WC_LISTVIEW,
                 .style = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP,
                 .x = kColumnX,
                 .y = 18,
                 .cx = kColumnWidth,
                 .cy = 62},
                Label(texts.currentPreset, kColumnX, 85, kColumnWidth),
                {.id = IDC_OCR_PRESET,
                 .windowClass = WC_COMBOBOX,
                 .style = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP,
                 .x = kColumnX,
                 .y = 95,
                 .cx = 85,
                 .cy = 80},
                Button(u">", IDC_OCR_PRESET_MENU, WS_TABSTOP, 223, 94, 14),
                Button(texts.defaults, IDC_OCR_DEFAULTS, WS_TABSTOP, 240, 94, 56),
                CheckBox(texts.orientation, IDC_OCR_ORIENTATION, 113),
                CheckBox(texts.skew, IDC_OCR_SKEW, 124),
                CheckBox(texts.discardColors, IDC_OCR_DISCARD_COLORS, 135),
                CheckBox(texts.vertical, IDC_OCR_VERTICAL, 146),
                CheckBox(texts.matrix, IDC_OCR_MATRIX, 157),
                Label(texts.quality, kColumnX, 170, kColumnWidth),
                Label(texts.fast, kColumnX, 181, 40),
                {.id = IDC_OCR_QUALITY,
                 .windowClass = TRACKBAR_CLASS,
                 .style = WS_TABSTOP,
                 .x = 176,
                 .y = 179,
                 .cx = 78,
                 .cy = 12},
                Label(texts.accurate, 256, 181, 40, SS_RIGHT),
            }};
}

// The standard ids IDOK and IDCANCEL let the dialog manager answer Enter and Esc. Without
// ES_AUTOHSCROLL the field would take no more characters than fit its visible width.
lk::ui::DialogTemplate SavePreset(const OcrDialogTexts& texts) {
    return {.cx = 200,
            .cy = 62,
            .caption = texts.savePreset,
            .items = {
                Label(texts.presetName, 7, 7, 186),
                {.id = IDC_OCR_PRESET_NAME,
                 .windowClass = WC_EDIT,
                 .style = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
                 .x = 7,
                 .y = 18,
                 .cx = 186,
                 .cy = 14},
                Button(texts.ok, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 89, 40, 50),
                Button(texts.cancel, IDCANCEL, WS_TABSTOP, 143, 40, 50),
            }};
}

}  // namespace

// The ids are the same for every language; only the texts differ.
LanguageResources::Dialogs OcrDialogs(const OcrDialogTexts& texts) {
    return {{300, Page(texts)}, {203, SavePreset(texts)}};
}

// The commands sit below a popup entry because Windows tracks a popup as a shortcut menu, not a
// menu bar. Code that shows it needs the bar's submenu 0.
LanguageResources::Menus OcrMenus(const OcrDialogTexts& texts) {
    return {{202,
             {.bar = {{.text = texts.presets,
                       .flags = MF_POPUP,
                       .items = {{.text = texts.save, .id = ID_PRESET_SAVE},
                                 {.text = texts.saveAs, .id = ID_PRESET_SAVE_AS},
                                 {.text = texts.remove, .id = ID_PRESET_DELETE}}}}}}};
}

lk::Resource OcrTreeBitmap() {
    // One 18 x 18 image for the tree's items.
    static const lk::ui::BitmapResource kTreeImages{18, 18};
    // The image is static, so it outlives the call and repeated calls refer to the same one.
    return lk::Resource::Of(201, kTreeImages);
}
