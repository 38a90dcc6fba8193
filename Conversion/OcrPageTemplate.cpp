// Dialog 300 of the OCR settings page, dialog 203 that names a new preset, the preset menu 202
// and the language tree's bitmap 201.
#include "Conversion/OcrConfigPage.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Menu.h"

namespace {

using lk::ui::DialogItem;

DialogItem CheckBox(const char16_t* text, int id, short y) {
    return {.text = text,
            .id = id,
            .windowClass = WC_BUTTON,
            .style = BS_AUTOCHECKBOX | WS_TABSTOP,
            .x = 150,
            .y = y,
            .cx = 150,
            .cy = 10};
}
DialogItem Label(const char16_t* text, short x, short y, short cx) {
    return {.text = text, .x = x, .y = y, .cx = cx, .cy = 8};
}

}  // namespace

lk::Resource OcrPageDialog() {
    static const lk::ui::DialogTemplate kPage{
        .style = WS_CHILD | DS_CONTROL,
        .cx = 310,
        .cy = 190,
        .items = {
            Label(u"Languages in document:", 7, 7, 130),
            {.id = IDC_OCR_LANGUAGES,
             .windowClass = WC_TREEVIEW,
             .style = TVS_CHECKBOXES | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP,
             .x = 7,
             .y = 18,
             .cx = 130,
             .cy = 145},
            {.id = IDC_OCR_LANGUAGE_TEXT,
             .windowClass = WC_EDIT,
             .style = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_TABSTOP,
             .x = 7,
             .y = 168,
             .cx = 130,
             .cy = 14},
            {.text = u"Presets",
             .windowClass = WC_BUTTON,
             .style = BS_GROUPBOX,
             .x = 143,
             .y = 7,
             .cx = 160,
             .cy = 176},
            {.id = IDC_OCR_FORMATS,
             .windowClass = WC_LISTVIEW,
             .style = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP,
             .x = 150,
             .y = 18,
             .cx = 146,
             .cy = 62},
            Label(u"Current preset:", 150, 86, 60),
            {.id = IDC_OCR_PRESET,
             .windowClass = WC_COMBOBOX,
             .style = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP,
             .x = 150,
             .y = 96,
             .cx = 100,
             .cy = 80},
            {.text = u">",
             .id = IDC_OCR_PRESET_MENU,
             .windowClass = WC_BUTTON,
             .style = WS_TABSTOP,
             .x = 254,
             .y = 95,
             .cx = 14,
             .cy = 14},
            {.text = u"Defaults",
             .id = IDC_OCR_DEFAULTS,
             .windowClass = WC_BUTTON,
             .style = WS_TABSTOP,
             .x = 271,
             .y = 95,
             .cx = 28,
             .cy = 14},
            CheckBox(u"Correct orientation", IDC_OCR_ORIENTATION, 114),
            CheckBox(u"Correct skew", IDC_OCR_SKEW, 125),
            CheckBox(u"Discard colors", IDC_OCR_DISCARD_COLORS, 136),
            CheckBox(u"Detect vertical text", IDC_OCR_VERTICAL, 147),
            CheckBox(u"Detect matrix printed and porous text", IDC_OCR_MATRIX, 158),
            Label(u"Recognition quality:", 150, 170, 70),
            Label(u"Fast", 222, 170, 16),
            {.id = IDC_OCR_QUALITY,
             .windowClass = TRACKBAR_CLASS,
             .style = WS_TABSTOP,
             .x = 238,
             .y = 168,
             .cx = 40,
             .cy = 12},
            Label(u"Accurate", 278, 170, 24),
        }};
    return lk::ui::Dialog(300, kPage);
}

lk::Resource OcrSavePresetDialog() {
    static const lk::ui::DialogTemplate kSavePreset{.cx = 200,
                                                    .cy = 62,
                                                    .caption = u"Save Preset",
                                                    .items = {
                                                        Label(u"Preset name:", 7, 9, 50),
                                                        {.id = IDC_OCR_PRESET_NAME,
                                                         .windowClass = WC_EDIT,
                                                         .style = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
                                                         .x = 60,
                                                         .y = 7,
                                                         .cx = 133,
                                                         .cy = 14},
                                                        {.text = u"OK",
                                                         .id = IDOK,
                                                         .windowClass = WC_BUTTON,
                                                         .style = BS_DEFPUSHBUTTON | WS_TABSTOP,
                                                         .x = 89,
                                                         .y = 40,
                                                         .cx = 50,
                                                         .cy = 14},
                                                        {.text = u"Cancel",
                                                         .id = IDCANCEL,
                                                         .windowClass = WC_BUTTON,
                                                         .style = WS_TABSTOP,
                                                         .x = 143,
                                                         .y = 40,
                                                         .cx = 50,
                                                         .cy = 14},
                                                    }};
    return lk::ui::Dialog(203, kSavePreset);
}

lk::Resource OcrPresetMenu() {
    static const lk::ui::MenuTemplate kMenu{
        .bar = {{.text = u"Preset",
                 .flags = MF_POPUP,
                 .items = {{.text = u"Save", .id = ID_PRESET_SAVE},
                           {.text = u"Save As ...", .id = ID_PRESET_SAVE_AS},
                           {.text = u"Delete", .id = ID_PRESET_DELETE}}}}};
    return lk::ui::Menu(202, kMenu);
}

lk::Resource OcrTreeBitmap() {
    // One 18 x 18 image for the tree's items.
    static const lk::ui::BitmapResource kTreeImages{18, 18};
    return lk::Resource::Of(201, kTreeImages);
}
