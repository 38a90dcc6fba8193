// The dialogs of the Storage pages: 103, the Storage properties page, and 108, the
// scan-to-folder options of one configuration; and bitmap 204, the images of their trees.
#include "LinkStorage/StorageLanguage.h"
#include "LinkStorage/StoragePage.h"
#include "Platform/Base/Resources.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Resources.h"

namespace {

using lk::ui::DialogItem;
using lk::ui::DialogTemplate;

// Pages sit inside a parent window, hence WS_CHILD; DS_CONTROL lets Tab move between their
// controls and the parent's.
constexpr DWORD kPageStyle = WS_CHILD | DS_CONTROL;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// TVS_CHECKBOXES is absent because the check boxes and radio buttons come from the images of
// kTreeImages; adding it would bring in a second set of marks.
constexpr DWORD kTree = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | WS_BORDER | WS_TABSTOP;

// The location field, its Browse button and the three switches, from (x, y) across width.
std::vector<DialogItem> LocationAndSwitches(const StorageDialogTexts& texts, short x, short y, short width) {
    // The 52 units taken off are the 4 of the gap and the 48 of the Browse button. With x 7 and
    // width 202 the field is 150 wide, Browse starts at 161 and ends at 209, the right edge of the
    // texts and switches.
    const short edit = static_cast<short>(width - 52);
    // The rows end 64 units below y, and callers must leave that much free: from 114 they reach
    // 178, just above the separator at 182; from 74 they reach 138, inside the group box that ends
    // at 146.
    return {
        {.text = texts.location, .x = x, .y = y, .cx = width, .cy = 8},
        {.id = IDC_LOCATION,
         .windowClass = WC_EDIT,
         .style = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
         .x = x,
         .y = static_cast<short>(y + 10),
         .cx = edit,
         .cy = 14},
        {.text = texts.browse,
         .id = IDC_BROWSE,
         .windowClass = WC_BUTTON,
         .style = BS_PUSHBUTTON | WS_TABSTOP,
         .x = static_cast<short>(x + edit + 4),
         .y = static_cast<short>(y + 10),
         .cx = 48,
         .cy = 14},
        {.text = texts.prompt,
         .id = IDC_PROMPT,
         .windowClass = WC_BUTTON,
         .style = kCheck,
         .x = x,
         .y = static_cast<short>(y + 30),
         .cx = width,
         .cy = 10},
        {.text = texts.openFolder,
         .id = IDC_OPEN_FOLDER,
         .windowClass = WC_BUTTON,
         .style = kCheck,
         .x = x,
         .y = static_cast<short>(y + 42),
         .cx = width,
         .cy = 10},
        {.text = texts.fileLock,
         .id = IDC_FILE_LOCK,
         .windowClass = WC_BUTTON,
         .style = kCheck,
         .x = x,
         .y = static_cast<short>(y + 54),
         .cx = width,
         .cy = 10},
    };
}

// Appends to its own copy of first and keeps the order of both lists. The order matters, since Tab
// reaches the items of a dialog template in the order they are listed.
std::vector<DialogItem> Join(std::vector<DialogItem> first, const std::vector<DialogItem>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The separator, the waiting text and the Burn button start hidden, so the strip below the
// switches stays blank until other code reveals them. Burn is disabled as well and needs enabling
// separately.
DialogTemplate Properties(const StorageDialogTexts& texts) {
    // An SS_ICON static takes its text as the name of an icon resource, and #201 means the
    // resource with number 201.
    return {.style = kPageStyle,
            .cx = 216,
            .cy = 223,
            .items = Join(Join({{.text = u"#201", .style = SS_ICON, .x = 7, .y = 7, .cx = 20, .cy = 20},
                                {.text = texts.intro, .x = 34, .y = 7, .cx = 175, .cy = 20},
                                {.id = IDC_LAYOUT_TREE,
                                 .windowClass = WC_TREEVIEW,
                                 .style = kTree,
                                 .x = 7,
                                 .y = 30,
                                 .cx = 202,
                                 .cy = 80}},
                               LocationAndSwitches(texts, 7, 114, 202)),
                          {{.id = IDC_SEPARATOR,
                            .style = SS_ETCHEDHORZ,
                            .x = 7,
                            .y = 182,
                            .cx = 202,
                            .cy = 1,
                            .visible = false},
                           {.text = texts.waiting,
                            .id = IDC_WAITING_TEXT,
                            .x = 7,
                            .y = 188,
                            .cx = 140,
                            .cy = 20,
                            .visible = false},
                           {.text = texts.burn,
                            .id = IDC_BURN,
                            .windowClass = WC_BUTTON,
                            .style = BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED,
                            .x = 151,
                            .y = 190,
                            .cx = 58,
                            .cy = 14,
                            .visible = false}})};
}

// Uses the same control IDs as Properties for the tree, the location and the switches, so code
// that finds these controls by ID works on either page.
DialogTemplate Options(const StorageDialogTexts& texts) {
    return {.style = kPageStyle,
            .cx = 250,
            .cy = 149,
            .items = Join({{.text = texts.optionsGroup,
                            .windowClass = WC_BUTTON,
                            .style = BS_GROUPBOX,
                            .x = 4,
                            .y = 2,
                            .cx = 242,
                            .cy = 144},
                           {.id = IDC_LAYOUT_TREE,
                            .windowClass = WC_TREEVIEW,
                            .style = kTree,
                            .x = 10,
                            .y = 14,
                            .cx = 230,
                            .cy = 56}},
                          LocationAndSwitches(texts, 10, 74, 230))};
}

// Eleven images of 16 x 15 pixels, in the order of the tree's image numbers.
const lk::ui::BitmapResource kTreeImages{176,
                                         15,
                                         {"check box on", "check box off", "radio on", "radio off",
                                          "layout group", "", "", "", "", "", "CD group"}};

// Stands above kProperties and kOptions because objects of one file are initialised in the order
// they are written, and both read these texts.
const StorageDialogTexts kEnglish{
    .intro = u"Documents scanned to the Storage links are kept in the folders chosen here.",
    .location = u"Storage location",
    .browse = u"Browse",
    .prompt = u"Prompt for destination folder",
    .openFolder = u"Open storage folder when scan is complete",
    .fileLock = u"File lock",
    .waiting = u"Documents transferred to the 'Burn to CD' link are waiting to be written to CD...",
    .burn = u"Burn to CD ...",
    .optionsGroup = u"Select folder and transfer options",
};

// The English dialogs serve every language without its own (language neutral).
const DialogTemplate kProperties = Properties(kEnglish);
const DialogTemplate kOptions = Options(kEnglish);

const lk::ModuleResources kDialogs{lk::ui::Dialog(103, kProperties), lk::ui::Dialog(108, kOptions),
                                   lk::Resource::Of(kTreeImagesBitmap, kTreeImages)};

}  // namespace

// Language tables call this while they are being initialised, which may happen before the objects
// of this file are. It works because it reads only the texts passed in and compile-time constants;
// using kProperties or kOptions here would risk reading them unbuilt.
LanguageResources::Dialogs StorageDialogs(const StorageDialogTexts& texts) {
    return {{103, Properties(texts)}, {108, Options(texts)}};
}

// Referenced by the pages, so that the table is linked wherever they are.
const void* StoragePageTemplates() {
    return &kDialogs;
}
