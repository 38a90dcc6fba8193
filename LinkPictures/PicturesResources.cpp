// The resources of the picture links component: its strings, the context menu 202, the page's
// dialog 108 and the add-application dialog 114 with the bitmap 207 they show.
#include "LinkPictures/PicturesIds.h"
#include "LinkPictures/PicturesLanguage.h"
#include "Platform/Base/Resources.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/Resources.h"

namespace {

using lk::ui::DialogTemplate;

// The texts that the system fixes, the same in every language: the name of the application the
// links always offer.
const lk::ui::StringTable kFixed{LANG_NEUTRAL, {{IDS_PAINT, u"Microsoft Paint"}}};

// The component's own language; the translations are Languages/*.cpp.
const lk::ui::StringTable kEnglish{
    LANG_ENGLISH_US,
    {
        {IDS_SELECT_APPLICATION, u"Select Application to Add"},
        {IDS_OPTIONS_ROOT, u"Color document handling"},
        {IDS_OPTION_SCREEN_DPI, u"Convert Bitmaps using Screen Resolution"},
        {IDS_OPTION_JPEG, u"Convert Bitmaps to JPEG"},
        {IDS_FRAME_CAPTION, u"Larkspan 4.6 Link Properties"},
        {IDS_PAGE_TITLE, u"Image Documents"},
        {IDS_NAME_EMPTY, u"Please name the application."},
        {IDS_NAME_INVALID, u"The name of the application may not hold a backslash (\\)."},
        {IDS_NAME_TOO_LONG, u"The name of the application may hold at most 63 characters."},
        {IDS_NAME_EXISTS, u"An application of this name is listed already. Please choose another name."},
        {IDS_PATH_INVALID, u"Please select an application that exists (a path of at most 259 characters)."},
        {IDS_ADD_CAPTION, u"Add Plain Picture Link"},
        {IDS_ADD_FAILED, u"The application could not be added."},
    }};

// The outer menu has a single untitled entry, whose popup holds the two commands; ShowContextMenu
// takes that popup with GetSubMenu(menu, 0). A further entry placed before it would be shown in
// its stead. The command numbers are the ones ShowContextMenu compares the choice with.
lk::ui::MenuTemplate Menu(const PicturesTexts& texts) {
    return {{{u"", 0, MF_POPUP, {{texts.sendTo, ID_SEND_TO}, {texts.properties, ID_PROPERTIES}}}}};
}

// Registered below as number 207, which both dialogs name in the text "#207" of their first item;
// the two have to change together.
const lk::ui::BitmapResource kBanner{32, 32};

// For the ordinary buttons. The Add button of the second dialog spells out its style, because it
// is the default button and a dialog has only one.
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;

// The page as a child without a frame of its own, placed inside the property frame; DS_CONTROL
// lets the Tab key pass between the frame's controls and these. Everything keeps a margin of 7
// units: the list ends at 7 + 201 = 208 = 215 - 7, the right button at 128 + 80 = 208, and the
// tree at 144 + 49 = 193 = 200 - 7. The order of the items is also the Tab order. The delete
// button starts disabled, since nothing is selected yet.
DialogTemplate Page(const PicturesTexts& texts) {
    return {.style = WS_CHILD | DS_CONTROL,
            .cx = 215,
            .cy = 200,
            .items = {{.text = u"#207", .style = SS_BITMAP, .x = 7, .y = 7, .cx = 20, .cy = 20},
                      {.text = texts.pageText, .id = IDC_PAGE_TEXT, .x = 34, .y = 7, .cx = 174, .cy = 20},
                      {.id = IDC_APPLICATIONS,
                       .windowClass = WC_LISTVIEW,
                       .style = LVS_REPORT | LVS_SINGLESEL | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS |
                                WS_BORDER | WS_TABSTOP,
                       .x = 7,
                       .y = 30,
                       .cx = 201,
                       .cy = 90},
                      {.text = texts.deleteApplication,
                       .id = IDC_DELETE_APPLICATION,
                       .windowClass = WC_BUTTON,
                       .style = kButton | WS_DISABLED,
                       .x = 7,
                       .y = 124,
                       .cx = 80,
                       .cy = 14},
                      {.text = texts.addApplication,
                       .id = IDC_ADD_APPLICATION,
                       .windowClass = WC_BUTTON,
                       .style = kButton,
                       .x = 128,
                       .y = 124,
                       .cx = 80,
                       .cy = 14},
                      {.id = IDC_OPTIONS,
                       .windowClass = WC_TREEVIEW,
                       .style = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | WS_BORDER | WS_TABSTOP,
                       .x = 7,
                       .y = 144,
                       .cx = 201,
                       .cy = 49}}};
}

// A dialog of its own, with the steps from top to bottom and in Tab order. The right edge is 250 =
// 257 - 7 throughout: the path field ends at 7 + 190 = 197 and Browse runs from 201 to 250. The
// icon list takes a single selection, the format list several. The Add button starts disabled and
// carries IDOK, so Enter reaches it once it is enabled, and Escape reaches Cancel through
// IDCANCEL. IDC_FORMATS has the same number as IDC_OPTIONS, which works because the two sit in
// different dialogs.
DialogTemplate Add(const PicturesTexts& texts) {
    return {.cx = 257,
            .cy = 273,
            .caption = texts.addCaption,
            .items = {{.text = u"#207", .style = SS_BITMAP, .x = 7, .y = 7, .cx = 20, .cy = 20},
                      {.text = texts.addIntro, .x = 34, .y = 7, .cx = 216, .cy = 20},
                      {.text = texts.step1, .x = 7, .y = 32, .cx = 243, .cy = 8},
                      {.id = IDC_PATH,
                       .windowClass = WC_EDIT,
                       .style = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
                       .x = 7,
                       .y = 43,
                       .cx = 190,
                       .cy = 14},
                      {.text = texts.browse,
                       .id = IDC_BROWSE,
                       .windowClass = WC_BUTTON,
                       .style = kButton,
                       .x = 201,
                       .y = 43,
                       .cx = 49,
                       .cy = 14},
                      {.text = texts.step2, .x = 7, .y = 64, .cx = 243, .cy = 8},
                      {.id = IDC_NAME,
                       .windowClass = WC_EDIT,
                       .style = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
                       .x = 7,
                       .y = 75,
                       .cx = 243,
                       .cy = 14},
                      {.text = texts.step3, .x = 7, .y = 96, .cx = 243, .cy = 8},
                      {.id = IDC_ICONS,
                       .windowClass = WC_LISTVIEW,
                       .style = LVS_ICON | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP,
                       .x = 7,
                       .y = 107,
                       .cx = 243,
                       .cy = 50},
                      {.text = texts.step4, .x = 7, .y = 164, .cx = 243, .cy = 8},
                      {.id = IDC_FORMATS,
                       .windowClass = WC_LISTVIEW,
                       .style = LVS_REPORT | LVS_NOCOLUMNHEADER | WS_BORDER | WS_TABSTOP,
                       .x = 7,
                       .y = 175,
                       .cx = 243,
                       .cy = 70},
                      {.text = texts.cancel,
                       .id = IDCANCEL,
                       .windowClass = WC_BUTTON,
                       .style = kButton,
                       .x = 92,
                       .y = 252,
                       .cx = 50,
                       .cy = 14},
                      {.text = texts.add,
                       .id = IDOK,
                       .windowClass = WC_BUTTON,
                       .style = BS_DEFPUSHBUTTON | WS_TABSTOP | WS_DISABLED,
                       .x = 146,
                       .y = 252,
                       .cx = 50,
                       .cy = 14},
                      {.text = texts.help,
                       .id = IDHELP,
                       .windowClass = WC_BUTTON,
                       .style = kButton,
                       .x = 200,
                       .y = 252,
                       .cx = 50,
                       .cy = 14}}};
}

// The initialisers have to follow the order of the members in PicturesTexts. A member left out
// would compile and be a null pointer, so a new text must be added here and in each translation.
const PicturesTexts kEnglishTexts{
    .pageText = u"The applications in this group are designed to work with image documents only.",
    .deleteApplication = u"Delete application",
    .addApplication = u"Add application",
    .addCaption = u"Add Plain Picture Link",
    .addIntro = u"Here you can define a custom application that can accept an image document.",
    .step1 = u"Step 1: Select the path to the application",
    .browse = u"Browse",
    .step2 = u"Step 2: Name the application",
    .step3 = u"Step 3: Select an icon for this application",
    .step4 = u"Step 4: Select the image formats supported by this application",
    .cancel = u"Cancel",
    .add = u"Add",
    .help = u"Help",
    .sendTo = u"Send To",
    .properties = u"Properties",
};

// The English dialogs and menu serve every language without its own (language neutral).
const lk::ui::MenuTemplate kMenu = Menu(kEnglishTexts);
// Built once when the module loads. It has to stand below kEnglishTexts, which must be initialised
// before its pointers are read.
const DialogTemplate kPage = Page(kEnglishTexts);
// Made from the same texts as the page, so the English wording is kept in one place.
const DialogTemplate kAdd = Add(kEnglishTexts);

// Comes after all the tables and templates it names, for the same reason of order. The numbers
// given here are the ones the menu and the dialogs are loaded by.
const lk::ModuleResources kResources{lk::ui::Strings(kFixed),
                                     lk::ui::Strings(kEnglish),
                                     lk::ui::Menu(IDR_LINK_MENU, kMenu),
                                     lk::Resource::Of(207, kBanner),
                                     lk::ui::Dialog(IDD_LINK_PROPERTIES, kPage),
                                     lk::ui::Dialog(IDD_ADD_APPLICATION, kAdd)};

}  // namespace

// A translation passes through the same two builders as the English, so sizes, styles and control
// numbers cannot differ between languages. It also means that longer words get no more room: a
// button text on the page must fit in 80 units, Browse in 49. The dialogs keep their numbers, so
// code that loads one need not know the language.
LanguageResources::Dialogs PicturesDialogs(const PicturesTexts& texts) {
    return {{IDD_LINK_PROPERTIES, Page(texts)}, {IDD_ADD_APPLICATION, Add(texts)}};
}

// The commands keep their numbers in each language; only the two words change, and ShowContextMenu
// works on unaltered.
LanguageResources::Menus PicturesMenus(const PicturesTexts& texts) {
    return {{IDR_LINK_MENU, Menu(texts)}};
}

// Referenced by the link and the pages, so that the table is linked wherever they are.
const void* PicturesResources() {
    // The address serves only as something to refer to. The object is static, so the caller must
    // not free it.
    return &kResources;
}
