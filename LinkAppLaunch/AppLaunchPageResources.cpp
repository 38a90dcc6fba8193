// The strings of the application launch component and the dialogs of its pages: 103, the
// global settings; 108, one destination's.
#include "LinkAppLaunch/AppLaunchIds.h"
#include "LinkAppLaunch/AppLaunchLanguage.h"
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

// One control of both dialogs, with its text (none for the icon and the fields) and its place in
// each.
struct Control {
    const char16_t* AppLaunchDialogTexts::*text;
    int id;
    const char16_t* windowClass;
    DWORD style;
    short at103[4];
    short at108[4];
};
constexpr Control kControls[] = {
    {nullptr, IDC_APPLAUNCH_ICON, WC_STATIC, SS_ICON, {7, 7, 20, 20}, {9, 1, 21, 20}},
    {&AppLaunchDialogTexts::explanation, -1, WC_STATIC, 0, {34, 7, 175, 34}, {36, 1, 198, 22}},
    {&AppLaunchDialogTexts::pathLabel, -1, WC_STATIC, 0, {7, 43, 148, 8}, {12, 22, 180, 8}},
    {nullptr, IDC_APPLAUNCH_PATH, WC_EDIT, kEdit, {7, 53, 148, 12}, {11, 32, 180, 12}},
    {&AppLaunchDialogTexts::browse,
     IDC_APPLAUNCH_BROWSE,
     WC_BUTTON,
     BS_PUSHBUTTON | WS_TABSTOP,
     {159, 52, 50, 13},
     {193, 32, 50, 13}},
    {&AppLaunchDialogTexts::advanced,
     IDC_APPLAUNCH_ADVANCED,
     WC_BUTTON,
     kCheck,
     {7, 73, 158, 10},
     {11, 48, 158, 10}},
    {&AppLaunchDialogTexts::everyImage,
     IDC_APPLAUNCH_EVERY_IMAGE,
     WC_BUTTON,
     kCheck,
     {17, 87, 192, 8},
     {21, 61, 192, 8}},
    {&AppLaunchDialogTexts::metadata,
     IDC_APPLAUNCH_METADATA,
     WC_BUTTON,
     kCheck,
     {17, 99, 191, 8},
     {21, 74, 192, 8}},
    {&AppLaunchDialogTexts::jobStatus,
     IDC_APPLAUNCH_JOB_STATUS,
     WC_BUTTON,
     kCheck,
     {17, 111, 191, 8},
     {21, 87, 192, 8}},
    {&AppLaunchDialogTexts::argumentsLabel,
     IDC_APPLAUNCH_ARGS_LABEL,
     WC_STATIC,
     0,
     {17, 124, 192, 8},
     {21, 98, 192, 8}},
    {nullptr, IDC_APPLAUNCH_ARGS, WC_EDIT, kEdit, {17, 134, 192, 12}, {21, 108, 222, 12}},
    {&AppLaunchDialogTexts::fileNames,
     IDC_APPLAUNCH_FILENAMES,
     WC_BUTTON,
     kRadio | WS_GROUP,
     {17, 151, 192, 8},
     {21, 125, 192, 8}},
    {&AppLaunchDialogTexts::jobFile,
     IDC_APPLAUNCH_JOBFILE,
     WC_BUTTON,
     kRadio,
     {17, 163, 192, 8},
     {21, 136, 192, 8}},
};

DialogTemplate PageDialog(bool properties, const AppLaunchDialogTexts& texts) {
    DialogTemplate dialog{.style = WS_CHILD | DS_CONTROL,
                          .cx = static_cast<short>(properties ? 216 : 250),
                          .cy = static_cast<short>(properties ? 200 : 149)};
    for (const Control& c : kControls) {
        const short* at = properties ? c.at103 : c.at108;
        const char16_t* text = c.text ? texts.*c.text : c.id == IDC_APPLAUNCH_ICON ? u"#201" : u"";
        dialog.items.push_back({.text = text,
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

const AppLaunchDialogTexts kEnglishDialogs{
    .explanation = u"Scans sent to this destination will launch the application you configure below.",
    .pathLabel = u"Application path:",
    .browse = u"Browse...",
    .advanced = u"Configure advanced features",
    .everyImage = u"Launch application for every image",
    .metadata = u"Generate metadata",
    .jobStatus = u"Append job status to arguments",
    .argumentsLabel = u"Command line arguments:",
    .fileNames = u"Append scan filename(s) to arguments",
    .jobFile = u"Append job file to arguments",
};

// The English dialogs serve every language without its own (language neutral).
const DialogTemplate kProperties = PageDialog(true, kEnglishDialogs);
const DialogTemplate kConfiguration = PageDialog(false, kEnglishDialogs);

// The texts that the system fixes, the same in every language: the help files and strings and
// the destination's name, which the host knows it by.
const lk::ui::StringTable kFixed{
    LANG_NEUTRAL,
    {
        {IDS_APPLAUNCH_PROPERTIES_HELPFILE, u"LinkHelp.chm::/HelpSample.htm>LinkHelp"},
        {IDS_APPLAUNCH_PROPERTIES_DOC, u"AppLaunchLinkProperties Help String"},
        {IDS_APPLAUNCH_NAME, u"App Launch"},
        {IDS_APPLAUNCH_CONFIGURATION_HELPFILE, u"LK4Help\\LK4Help.htm"},
        {IDS_APPLAUNCH_CONFIGURATION_DOC, u"lktwui_01.htm"},
    }};

// The component's own language; the translations are Languages/*.cpp.

const lk::ui::StringTable kEnglish{LANG_ENGLISH_US,
                                   {
                                       {IDS_APPLAUNCH_BROWSE_TITLE, u"Select the application to open scans"},
                                       {IDS_APPLAUNCH_FRAME_CAPTION, u"Larkspan 4.6 Link Properties"},
                                   }};
const lk::ModuleResources kResources{lk::ui::Strings(kFixed), lk::ui::Strings(kEnglish),
                                     lk::ui::Dialog(103, kProperties), lk::ui::Dialog(108, kConfiguration)};

}  // namespace

LanguageResources::Dialogs AppLaunchDialogs(const AppLaunchDialogTexts& texts) {
    return {{103, PageDialog(true, texts)}, {108, PageDialog(false, texts)}};
}

const void* AppLaunchPageResources() {
    return &kResources;
}
