// The strings of the application launch component and the dialogs of its pages: 103, the
// global settings; 108, one destination's.
#include "LinkAppLaunch/AppLaunchIds.h"
#include "LinkAppLaunch/AppLaunchPages.h"
#include "Platform/Base/Resources.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Language.h"
#include "Platform/Ui/Resources.h"

namespace {

using lk::ui::DialogItem;
using lk::ui::DialogTemplate;

constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_TABSTOP;

// One control of both dialogs, with its place in each.
struct Control {
    const char16_t* text;
    int id;
    const char16_t* windowClass;
    DWORD style;
    short at103[4];
    short at108[4];
};
constexpr Control kControls[] = {
    {u"#201", IDC_APPLAUNCH_ICON, WC_STATIC, SS_ICON, {7, 7, 20, 20}, {9, 1, 21, 20}},
    {u"Scans sent to this destination will launch the application you configure below.",
     -1,
     WC_STATIC,
     0,
     {34, 7, 175, 34},
     {36, 1, 198, 22}},
    {u"Application path:", -1, WC_STATIC, 0, {7, 43, 55, 8}, {12, 22, 55, 8}},
    {u"", IDC_APPLAUNCH_PATH, WC_EDIT, kEdit, {7, 53, 148, 12}, {11, 32, 180, 12}},
    {u"Browse...",
     IDC_APPLAUNCH_BROWSE,
     WC_BUTTON,
     BS_PUSHBUTTON | WS_TABSTOP,
     {159, 52, 50, 13},
     {193, 32, 50, 13}},
    {u"Configure advanced features",
     IDC_APPLAUNCH_ADVANCED,
     WC_BUTTON,
     kCheck,
     {7, 73, 158, 10},
     {11, 48, 158, 10}},
    {u"Launch application for every image",
     IDC_APPLAUNCH_EVERY_IMAGE,
     WC_BUTTON,
     kCheck,
     {17, 87, 192, 8},
     {21, 61, 192, 8}},
    {u"Generate metadata", IDC_APPLAUNCH_METADATA, WC_BUTTON, kCheck, {17, 99, 191, 8}, {21, 74, 192, 8}},
    {u"Append job status to arguments",
     IDC_APPLAUNCH_JOB_STATUS,
     WC_BUTTON,
     kCheck,
     {17, 111, 191, 8},
     {21, 87, 192, 8}},
    {u"Command line arguments:", IDC_APPLAUNCH_ARGS_LABEL, WC_STATIC, 0, {17, 124, 192, 8}, {21, 98, 192, 8}},
    {u"", IDC_APPLAUNCH_ARGS, WC_EDIT, kEdit, {17, 134, 192, 12}, {21, 108, 222, 12}},
    {u"Append scan filename(s) to arguments",
     IDC_APPLAUNCH_FILENAMES,
     WC_BUTTON,
     kRadio | WS_GROUP,
     {17, 151, 192, 8},
     {21, 125, 192, 8}},
    {u"Append job file to arguments",
     IDC_APPLAUNCH_JOBFILE,
     WC_BUTTON,
     kRadio,
     {17, 163, 192, 8},
     {21, 136, 192, 8}},
};

DialogTemplate PageDialog(bool properties) {
    DialogTemplate dialog{.style = WS_CHILD | DS_CONTROL,
                          .cx = static_cast<short>(properties ? 216 : 250),
                          .cy = static_cast<short>(properties ? 200 : 149)};
    for (const Control& c : kControls) {
        const short* at = properties ? c.at103 : c.at108;
        dialog.items.push_back({.text = c.text,
                                .id = c.id,
                                .windowClass = c.windowClass,
                                .style = c.style,
                                .x = at[0],
                                .y = at[1],
                                .cx = at[2],
                                .cy = at[3]});
    }
    return dialog;
}

const DialogTemplate kProperties = PageDialog(true);
const DialogTemplate kConfiguration = PageDialog(false);

const lk::ui::StringTable kEnglish{
    LANG_ENGLISH_US,
    {
        {IDS_APPLAUNCH_BROWSE_TITLE, u"Select the application to open scans"},
        {IDS_APPLAUNCH_FRAME_CAPTION, u"Larkspan 4.6 Link Properties"},
        {IDS_APPLAUNCH_PROPERTIES_HELPFILE, u"LinkHelp.chm::/HelpSample.htm>LinkHelp"},
        {IDS_APPLAUNCH_PROPERTIES_DOC, u"AppLaunchLinkProperties Help String"},
        {IDS_APPLAUNCH_NAME, u"App Launch"},
        {IDS_APPLAUNCH_CONFIGURATION_HELPFILE, u"LK4Help\\LK4Help.htm"},
        {IDS_APPLAUNCH_CONFIGURATION_DOC, u"lktwui_01.htm"},
    }};
const lk::ModuleResources kResources{lk::ui::Strings(kEnglish), lk::ui::Dialog(103, kProperties),
                                     lk::ui::Dialog(108, kConfiguration)};

}  // namespace

const void* AppLaunchPageResources() {
    return &kResources;
}
