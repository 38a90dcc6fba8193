/*
 * Keeps the English message texts as a table keyed by the ButtonString ids and hands it to the
 * module's string resources through a namespace-scope object, so no explicit setup call is needed
 * here. ButtonText never reads the table itself: it asks the module's resources by id, which is
 * how a text in another language can be returned instead.
 */
#include "QelButton/ButtonStrings.h"

#include "Platform/Base/Module.h"
#include "Platform/Ui/Resources.h"

namespace lk::qelbutton {
namespace {

// The tool's own language; the translations are Languages/*.cpp, in this library with it.
const lk::ui::StringTable kEnglish{
    LANG_ENGLISH_US,
    {
        {IDS_USAGE,
         u"QelButton\r\n\tprint out this usage message\r\n"
         u"QelButton list\r\n\tprint a list of known scanner models\r\n"
         u"QelButton installed\r\n\tprint a list of installed scanner models\r\n"
         u"QelButton buttons <MODEL>\r\n\tprint a list of button commands for a given model\r\n"
         u"QelButton do <MODEL> command \r\n\tissue the given button event for the given model\r\n"
         u"QelButton do \"<FriendlyName>\" <ButtonName> Configure\r\n\tinvoke LK4 configuration for this "
         u"button\r\n"
         u"QelButton release \"<FriendlyName>\" <ButtonName> \"<FolderPath>\"\r\n"
         u"\tinvoke LK4 to release the files from <FolderPath>"},
        {IDS_USAGE_CAPTION, u"QelButton - Usage"},
        {IDS_UNKNOWN_COMMAND, u"Unknown command"},
        {IDS_UNKNOWN_MODEL, u"Unknown scanner model"},
        {IDS_PARSE_FAILED, u"Can't parse command line arguments"},
        {IDS_NO_HWSTATUS, u"Can't create HWStatus object"},
        {IDS_NO_TRAY_HANDLER, u"Can't create Tray Handler object"},
        {IDS_NO_BUTTON_EVENT, u"Can't raise the button event"},
        {IDS_NO_DRIVER,
         u"Failed to Create Scanner Instance.\r\nLarkspan and the scanner driver for the chosen model\r\n"
         u"must be installed to use QelButton"},
        {IDS_BUTTON_EVENTS, u"QelButton - Button Events for %s"},
        {IDS_EVENTS_FAILED, u"Exception getting events"},
        {IDS_KNOWN_MODELS, u"QelButton - known scanner models"},
        {IDS_NO_INSTALLED, u"No Installed Scanners"},
        {IDS_INSTALLED, u"Installed Scanners"},
        {IDS_BAD_NAME, u"The scanner name and the button name may not hold \"!\" or \"##\"."},
    }};
// Must stay below kEnglish: objects of one source file are initialized in the order they are
// defined, so above it this would be built from a table not yet constructed.
const lk::ModuleResources kStrings{lk::ui::Strings(kEnglish)};

}  // namespace

WString ButtonText(UINT id) {
    // No argument for a placeholder is passed, so filling the "%s" of IDS_BUTTON_EVENTS is left to
    // the caller.
    return lk::ui::ModuleString(lk::this_module::Handle(), id);
}

}  // namespace lk::qelbutton
