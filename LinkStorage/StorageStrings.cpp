/*
 * Holds the component's fixed and English texts and hands them out as ANSI strings.
 * LoadStorageString goes through the module's string resources and so follows the user's language,
 * while the log functions search the English table first. Both tables are given to the module's
 * resources when the file's static objects are built.
 */
#include "LinkStorage/StorageStrings.h"

#include "LinkStorage/StorageIds.h"
#include "Platform/Base/Module.h"
#include "Platform/Base/Text.h"
#include "Platform/Ui/Resources.h"

namespace {

// The texts that the system fixes, the same in every language: the help file and its topic.
const lk::ui::StringTable kFixed{LANG_NEUTRAL,
                                 {
                                     {IDS_HELP_FILE, u"LK4Help\\LK4Help.htm"},
                                     {IDS_HELP_DOCUMENT, u"#transfer_to_storage.htm"},
                                 }};

// The component's own language; the translations are Languages/*.cpp. The destination names
// (1007, 1008) and the layout texts (101 to 107) are translated too: the link matches a stored
// layout against the texts of the user's language.
const lk::ui::StringTable kEnglish{
    LANG_ENGLISH_US,
    {
        {IDS_LAYOUT_ROOT, u"All documents are in the root"},
        {IDS_LAYOUT_WEEK, u"Documents are put in folders by week"},
        {IDS_LAYOUT_MONTH, u"Documents are put in folders by month"},
        {IDS_PROPERTIES_TITLE, u"Storage"},
        {IDS_LAYOUT_TYPE, u"Documents are put in folders by type"},
        {IDS_OPTIONS_TITLE, u"Storage Options"},
        {IDS_NOT_ENOUGH_SPACE,
         u"Not enough space remains to add all documents to the CD Image, "
         u"click OK to continue the operation"},
        {IDS_CD_BURN_CAPTION, u"CD Burn link"},
        {IDS_CD_FULL,
         u"Enough data is available to fill a CD-ROM, click OK to start the CD "
         u"writer wizard"},
        {IDS_LAYOUT_GROUP, u"Storage layout"},
        {IDS_SELECT_LOCATION, u"Select location for storing documents"},
        {IDS_CD_GROUP, u"CD burner options"},
        {IDS_CD_NOTICE, u"Show message when ready to burn 5\" CD (700 MB)"},
        {IDS_CD_LINK_NAME, u"Burn to CD-ROM  "},
        {IDS_FOLDER_LINK_NAME, u"Transfer to Storage"},
        {IDS_COULD_NOT_CREATE, u"Could not create %1!s!"},
        {IDS_FRAME_CAPTION, u"Larkspan 4.6 Link Properties"},
        {IDS_CREATE_CAPTION, u"Storage location"},
        {IDS_CREATE_QUESTION,
         u"The storage location \"%s\" does not exist. Would you like to "
         u"create it?"},
        {IDS_ERROR_CAPTION, u"Error"},
        {IDS_INVALID_CHARACTERS,
         u"A location cannot contain any of the following characters: "
         u"/ * ? \" < > |"},
    }};
// Must stand below the two tables it is built from, since objects at namespace scope in one file
// are initialised in the order they are written.
const lk::ModuleResources kStrings{lk::ui::Strings(kFixed), lk::ui::Strings(kEnglish)};

}  // namespace

std::string LoadStorageString(UINT id) {
    const WCHAR* text = nullptr;
    // With a buffer size of 0, LoadStringW copies nothing: it stores a pointer to the resource
    // text itself in the variable and returns the length. That text need not end in a zero, so the
    // length has to be passed on to the conversion.
    int length = LoadStringW(lk::this_module::Handle(), id, reinterpret_cast<LPWSTR>(&text), 0);
    if (length <= 0)
        return "NULL";
    return WideToAnsi(WStringView(text, static_cast<size_t>(length)));
}

// An id the English table lacks, such as the help file's, is left to LoadStorageString.
std::string LoadStorageLogString(UINT id) {
    for (const auto& [number, text] : kEnglish.strings)
        if (number == id)
            return WideToAnsi(WStringView(text));
    return LoadStorageString(id);
}

std::string FormatStorageLogString(UINT id, std::string_view argument) {
    std::string text = LoadStorageLogString(id);
    constexpr std::string_view insert = "%1!s!";
    // Plain replacement and no formatting call, so a percent sign in a path is harmless. Only the
    // first insert is filled, and a text without one comes back unchanged: "Could not create
    // %1!s!" with "C:\a.tif" gives "Could not create C:\a.tif".
    if (size_t at = text.find(insert); at != std::string::npos)
        text.replace(at, insert.size(), argument);
    return text;
}
