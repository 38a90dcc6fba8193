// Dialog 102 of the enhancement settings page and the page's strings.
#include "ImageEnhancement/ClaridexLanguage.h"
#include "ImageEnhancement/ClaridexPage.h"
#include "Platform/Ui/Dialog.h"

namespace {

using lk::ui::DialogItem;

// BS_AUTOCHECKBOX flips its own mark on a click; plain BS_CHECKBOX would need a handler to do it.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

DialogItem CheckBox(const char16_t* text, int id, short x, short y, short cx = 110) {
    return {.text = text,
            .id = id,
            .windowClass = WC_BUTTON,
            .style = kCheck,
            .x = x,
            .y = y,
            .cx = cx,
            .cy = 10};
}
// For a drop-down combo box the height covers the opened list too, so 80 is room for the choices,
// not the height of the closed control.
DialogItem List(int id, short x, short y, short cx) {
    return {.id = id, .windowClass = WC_COMBOBOX, .style = kList, .x = x, .y = y, .cx = cx, .cy = 80};
}
// Window class and style stay at DialogItem's defaults. Labels stand 2 units below the top of a
// list beside them (92 against 90) to line up with its text.
DialogItem Label(const char16_t* text, int id, short x, short y, short cx) {
    return {.text = text, .id = id, .x = x, .y = y, .cx = cx, .cy = 8};
}

}  // namespace

// Lays out one dialog for every language; just the texts and two widths vary. The columns run from
// 14 to 124 and from 128 to 238, inside a group box from 7 to 243. Item order is tab order in a
// Win32 dialog, so moving an item here changes keyboard navigation.
lk::ui::DialogTemplate ClaridexDialog(const ClaridexDialogTexts& texts) {
    // The rotation list follows its label, the dropout colours their check box, each to the end
    // of its column.
    const short rotation = static_cast<short>(16 + texts.rotateWidth);
    // Both offsets are the left edge of the label or check box plus a gap of 2: 14 + 2 and 128 +
    // 2. With German widths 60 and 70, the rotation list starts at 76 and is 122 - 76 = 46 wide;
    // the colour list starts at 200 and is 38 wide. A rotateWidth of 106 or a dropoutWidth of 108
    // would leave no list at all.
    const short colours = static_cast<short>(130 + texts.dropoutWidth);
    return {.style = WS_CHILD | DS_CONTROL,
            .cx = 250,
            .cy = 149,
            .items = {
                {.text = u"#202", .style = SS_ICON, .x = 7, .y = 7, .cx = 20, .cy = 20},
                List(IDC_CLARIDEX_MODE, 34, 10, 209),
                {.text = texts.features,
                 .windowClass = WC_BUTTON,
                 .style = BS_GROUPBOX,
                 .x = 7,
                 .y = 30,
                 .cx = 236,
                 .cy = 112},
                CheckBox(texts.autoCrop, IDC_CLARIDEX_AUTOCROP, 14, 42),
                CheckBox(texts.straighten, IDC_CLARIDEX_STRAIGHTEN, 14, 54),
                CheckBox(texts.autoColor, IDC_CLARIDEX_AUTOCOLOR, 14, 66),
                CheckBox(texts.skipBlank, IDC_CLARIDEX_SKIP_BLANK, 14, 78),
                Label(texts.rotate, IDC_CLARIDEX_ROTATE_LABEL, 14, 92, texts.rotateWidth),
                List(IDC_CLARIDEX_ROTATION, rotation, 90, static_cast<short>(122 - rotation)),
                CheckBox(texts.edgeCleanup, IDC_CLARIDEX_EDGE_CLEANUP, 128, 42, 110),
                CheckBox(texts.despeckle, IDC_CLARIDEX_DESPECKLE, 128, 54, 110),
                CheckBox(texts.dropout, IDC_CLARIDEX_DROPOUT, 128, 66, texts.dropoutWidth),
                List(IDC_CLARIDEX_DROPOUT_COLOR, colours, 64, static_cast<short>(238 - colours)),
                Label(texts.bitDepth, IDC_CLARIDEX_BIT_DEPTH_LABEL, 128, 80, 110),
                List(IDC_CLARIDEX_BIT_DEPTH, 128, 90, 110),
                CheckBox(texts.flip, IDC_CLARIDEX_FLIP, 14, 110),
            }};
}

namespace {

// No widths are given, so the defaults in ClaridexDialogTexts apply. Designated initialisers must
// keep the order in which the struct declares its fields.
const ClaridexDialogTexts kEnglishDialog{
    .features = u"Features",
    .autoCrop = u"AutoCrop to original",
    .straighten = u"Straighten image",
    .autoColor = u"Auto detect color",
    .skipBlank = u"Skip blank originals",
    .rotate = u"Rotate image:",
    .edgeCleanup = u"Perform edge cleanup",
    .despeckle = u"Despeckle",
    .dropout = u"Color dropout:",
    .bitDepth = u"Bit depth reduction:",
    .flip = u"Flip back side",
};

}  // namespace

lk::Resource ClaridexPageDialog() {
    // The English dialog serves every language without its own (language neutral).
    static const lk::ui::DialogTemplate kDialog = ClaridexDialog(kEnglishDialog);
    return lk::ui::Dialog(102, kDialog);
}

// Ids 104 and 105 appear in no language table, so a translation must not be expected to supply
// them.
lk::Resource ClaridexPageFixedStrings() {
    // The page's help file and help string of its page information, the same in every language.
    static const lk::ui::StringTable kFixed{LANG_NEUTRAL,
                                            {{104, u"Help File Name"}, {105, u"Your Help String"}}};
    return lk::ui::Strings(kFixed);
}

// Each translation repeats these ids, so a new string has to be added to every table. The runs
// follow the setting codes: from 2002, RotateImage code 3 is 2005, "270 Degrees"; from 2010, BDR
// code 4 is 2014, "Halftone".
lk::Resource ClaridexPageStrings() {
    // The page's own language; the translations are Languages/*.cpp.
    static const lk::ui::StringTable kEnglish{LANG_ENGLISH_US,
                                              {{103, u"Claridex Settings"},
                                               {2000, u"Do not use Claridex image processing"},
                                               {2001, u"Default settings"},
                                               {2002, u"0 Degrees"},
                                               {2003, u"90 Degrees"},
                                               {2004, u"180 Degrees"},
                                               {2005, u"270 Degrees"},
                                               {2006, u"Automatic"},
                                               {2007, u"Red"},
                                               {2008, u"Green"},
                                               {2009, u"Blue"},
                                               {2010, u"Threshold"},
                                               {2011, u"Error diffusion"},
                                               {2012, u"Dynamic threshold"},
                                               {2013, u"Bayer"},
                                               {2014, u"Halftone"}}};
    return lk::ui::Strings(kEnglish);
}
