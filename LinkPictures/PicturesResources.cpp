// The resources of the picture links component: its strings, the context menu 202, the page's
// dialog 108 and the add-application dialog 114 with the bitmap 207 they show. The other
// languages are LinkPictures/Languages/*.cpp (PicturesLanguage.h).
#include "LinkPictures/PicturesIds.h"
#include "LinkPictures/PicturesLanguage.h"
#include "Platform/Base/Resources.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/Resources.h"

namespace {

using lk::ui::DialogItem;
using lk::ui::DialogTemplate;

// The texts that the system fixes, the same in every language: the name of the paint program's
// entry (a registry key's name).
const lk::ui::StringTable kFixed{LANG_NEUTRAL, {{IDS_PAINT, u"Microsoft Paint"}}};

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

const PicturesDialogTexts kEnglishTexts{
    .pageText = u"The applications in this group are designed to work with image documents only.",
    .deleteApplication = u"Delete application",
    .addApplication = u"Add application",
    .addCaption = u"Add Plain Picture Link",
    .intro = u"Here you can define a custom application that can accept an image document.",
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

constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;

DialogItem Button(const char16_t* text, int id, DWORD style, short x, short y, short cx) {
    return {
        .text = text, .id = id, .windowClass = WC_BUTTON, .style = style, .x = x, .y = y, .cx = cx, .cy = 14};
}
DialogItem Label(const char16_t* text, short y) {
    return {.text = text, .x = 7, .y = y, .cx = 243, .cy = 8};
}

lk::ui::MenuTemplate Menu(const PicturesDialogTexts& texts) {
    return {{{u"", 0, MF_POPUP, {{texts.sendTo, ID_SEND_TO}, {texts.properties, ID_PROPERTIES}}}}};
}

DialogTemplate Page(const PicturesDialogTexts& texts) {
    return {
        .style = WS_CHILD | DS_CONTROL,
        .cx = 215,
        .cy = 200,
        .items = {{.text = u"#207", .style = SS_BITMAP, .x = 7, .y = 7, .cx = 20, .cy = 20},
                  {.text = texts.pageText, .id = IDC_PAGE_TEXT, .x = 34, .y = 7, .cx = 174, .cy = 20},
                  {.id = IDC_APPLICATIONS,
                   .windowClass = WC_LISTVIEW,
                   .style = LVS_REPORT | LVS_SINGLESEL | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS | WS_BORDER |
                            WS_TABSTOP,
                   .x = 7,
                   .y = 30,
                   .cx = 201,
                   .cy = 90},
                  Button(texts.deleteApplication, IDC_DELETE_APPLICATION, kButton | WS_DISABLED, 7, 124, 98),
                  Button(texts.addApplication, IDC_ADD_APPLICATION, kButton, 110, 124, 98),
                  {.id = IDC_OPTIONS,
                   .windowClass = WC_TREEVIEW,
                   .style = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | WS_BORDER | WS_TABSTOP,
                   .x = 7,
                   .y = 144,
                   .cx = 201,
                   .cy = 49}}};
}

DialogTemplate AddApplication(const PicturesDialogTexts& texts) {
    return {.cx = 257,
            .cy = 273,
            .caption = texts.addCaption,
            .items = {{.text = u"#207", .style = SS_BITMAP, .x = 7, .y = 7, .cx = 20, .cy = 20},
                      {.text = texts.intro, .x = 34, .y = 7, .cx = 216, .cy = 20},
                      Label(texts.step1, 32),
                      {.id = IDC_PATH,
                       .windowClass = WC_EDIT,
                       .style = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
                       .x = 7,
                       .y = 43,
                       .cx = 190,
                       .cy = 14},
                      Button(texts.browse, IDC_BROWSE, kButton, 201, 43, 49),
                      Label(texts.step2, 64),
                      {.id = IDC_NAME,
                       .windowClass = WC_EDIT,
                       .style = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
                       .x = 7,
                       .y = 75,
                       .cx = 243,
                       .cy = 14},
                      Label(texts.step3, 96),
                      {.id = IDC_ICONS,
                       .windowClass = WC_LISTVIEW,
                       .style = LVS_ICON | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP,
                       .x = 7,
                       .y = 107,
                       .cx = 243,
                       .cy = 50},
                      Label(texts.step4, 164),
                      {.id = IDC_FORMATS,
                       .windowClass = WC_LISTVIEW,
                       .style = LVS_REPORT | LVS_NOCOLUMNHEADER | WS_BORDER | WS_TABSTOP,
                       .x = 7,
                       .y = 175,
                       .cx = 243,
                       .cy = 70},
                      Button(texts.cancel, IDCANCEL, kButton, 92, 252, 50),
                      Button(texts.add, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_DISABLED, 146, 252, 50),
                      Button(texts.help, IDHELP, kButton, 200, 252, 50)}};
}

const lk::ui::BitmapResource kBanner{32, 32};
const lk::ui::MenuTemplate kMenu = Menu(kEnglishTexts);
const DialogTemplate kPage = Page(kEnglishTexts);
const DialogTemplate kAdd = AddApplication(kEnglishTexts);

const lk::ModuleResources kResources{lk::ui::Strings(kFixed),
                                     lk::ui::Strings(kEnglish),
                                     lk::ui::Menu(IDR_LINK_MENU, kMenu),
                                     lk::Resource::Of(207, kBanner),
                                     lk::ui::Dialog(IDD_LINK_PROPERTIES, kPage),
                                     lk::ui::Dialog(IDD_ADD_APPLICATION, kAdd)};

}  // namespace

// Referenced by the link and the pages, so that the table is linked wherever they are.
const void* PicturesResources() {
    return &kResources;
}

LanguageResources PicturesLanguage(LANGID language, std::vector<std::pair<UINT, const char16_t*>> strings,
                                   const PicturesDialogTexts& texts) {
    return LanguageResources(
        language, std::move(strings),
        {{IDD_LINK_PROPERTIES, Page(texts)}, {IDD_ADD_APPLICATION, AddApplication(texts)}},
        {{IDR_LINK_MENU, Menu(texts)}});
}
