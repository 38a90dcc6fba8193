// The resources of the picture links component: its strings, the context menu 202, the page's
// dialog 108 and the add-application dialog 114 with the bitmap 207 they show.
#include "LinkPictures/PicturesIds.h"
#include "Platform/Base/Resources.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/Resources.h"

namespace {

using lk::ui::DialogTemplate;

const lk::ui::StringTable kEnglish{
    LANG_ENGLISH_US,
    {
        {IDS_SELECT_APPLICATION, u"Select Application to Add"},
        {IDS_OPTIONS_ROOT, u"Color document handling"},
        {IDS_OPTION_SCREEN_DPI, u"Convert Bitmaps using Screen Resolution"},
        {IDS_OPTION_JPEG, u"Convert Bitmaps to JPEG"},
        {IDS_FRAME_CAPTION, u"Larkspan 4.6 Link Properties"},
        {IDS_PAINT, u"Microsoft Paint"},
        {IDS_PAGE_TITLE, u"Image Documents"},
        {IDS_NAME_EMPTY, u"Please name the application."},
        {IDS_NAME_INVALID, u"The name of the application may not hold a backslash (\\)."},
        {IDS_NAME_TOO_LONG, u"The name of the application may hold at most 63 characters."},
        {IDS_NAME_EXISTS, u"An application of this name is listed already. Please choose another name."},
        {IDS_PATH_INVALID, u"Please select an application that exists (a path of at most 259 characters)."},
        {IDS_ADD_CAPTION, u"Add Plain Picture Link"},
        {IDS_ADD_FAILED, u"The application could not be added."},
    }};

const lk::ui::MenuTemplate kMenu{
    {{u"", 0, MF_POPUP, {{u"Send To", ID_SEND_TO}, {u"Properties", ID_PROPERTIES}}}}};

const lk::ui::BitmapResource kBanner{32, 32};

constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;

const DialogTemplate kPage{
    .style = WS_CHILD | DS_CONTROL,
    .cx = 215,
    .cy = 200,
    .items = {{.text = u"#207", .style = SS_BITMAP, .x = 7, .y = 7, .cx = 20, .cy = 20},
              {.text = u"The applications in this group are designed to work with image documents only.",
               .id = IDC_PAGE_TEXT,
               .x = 34,
               .y = 7,
               .cx = 174,
               .cy = 20},
              {.id = IDC_APPLICATIONS,
               .windowClass = WC_LISTVIEW,
               .style = LVS_REPORT | LVS_SINGLESEL | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS | WS_BORDER |
                        WS_TABSTOP,
               .x = 7,
               .y = 30,
               .cx = 201,
               .cy = 90},
              {.text = u"Delete application",
               .id = IDC_DELETE_APPLICATION,
               .windowClass = WC_BUTTON,
               .style = kButton | WS_DISABLED,
               .x = 7,
               .y = 124,
               .cx = 80,
               .cy = 14},
              {.text = u"Add application",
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

const DialogTemplate kAdd{
    .cx = 257,
    .cy = 273,
    .caption = u"Add Plain Picture Link",
    .items = {{.text = u"#207", .style = SS_BITMAP, .x = 7, .y = 7, .cx = 20, .cy = 20},
              {.text = u"Here you can define a custom application that can accept an image document.",
               .x = 34,
               .y = 7,
               .cx = 216,
               .cy = 20},
              {.text = u"Step 1: Select the path to the application", .x = 7, .y = 32, .cx = 243, .cy = 8},
              {.id = IDC_PATH,
               .windowClass = WC_EDIT,
               .style = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
               .x = 7,
               .y = 43,
               .cx = 190,
               .cy = 14},
              {.text = u"Browse",
               .id = IDC_BROWSE,
               .windowClass = WC_BUTTON,
               .style = kButton,
               .x = 201,
               .y = 43,
               .cx = 49,
               .cy = 14},
              {.text = u"Step 2: Name the application", .x = 7, .y = 64, .cx = 243, .cy = 8},
              {.id = IDC_NAME,
               .windowClass = WC_EDIT,
               .style = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
               .x = 7,
               .y = 75,
               .cx = 243,
               .cy = 14},
              {.text = u"Step 3: Select an icon for this application", .x = 7, .y = 96, .cx = 243, .cy = 8},
              {.id = IDC_ICONS,
               .windowClass = WC_LISTVIEW,
               .style = LVS_ICON | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP,
               .x = 7,
               .y = 107,
               .cx = 243,
               .cy = 50},
              {.text = u"Step 4: Select the image formats supported by this application",
               .x = 7,
               .y = 164,
               .cx = 243,
               .cy = 8},
              {.id = IDC_FORMATS,
               .windowClass = WC_LISTVIEW,
               .style = LVS_REPORT | LVS_NOCOLUMNHEADER | WS_BORDER | WS_TABSTOP,
               .x = 7,
               .y = 175,
               .cx = 243,
               .cy = 70},
              {.text = u"Cancel",
               .id = IDCANCEL,
               .windowClass = WC_BUTTON,
               .style = kButton,
               .x = 92,
               .y = 252,
               .cx = 50,
               .cy = 14},
              {.text = u"Add",
               .id = IDOK,
               .windowClass = WC_BUTTON,
               .style = BS_DEFPUSHBUTTON | WS_TABSTOP | WS_DISABLED,
               .x = 146,
               .y = 252,
               .cx = 50,
               .cy = 14},
              {.text = u"Help",
               .id = IDHELP,
               .windowClass = WC_BUTTON,
               .style = kButton,
               .x = 200,
               .y = 252,
               .cx = 50,
               .cy = 14}}};

const lk::ModuleResources kResources{
    lk::ui::Strings(kEnglish), lk::ui::Menu(IDR_LINK_MENU, kMenu), lk::Resource::Of(207, kBanner),
    lk::ui::Dialog(IDD_LINK_PROPERTIES, kPage), lk::ui::Dialog(IDD_ADD_APPLICATION, kAdd)};

}  // namespace

// Referenced by the link and the pages, so that the table is linked wherever they are.
const void* PicturesResources() {
    return &kResources;
}
