/*
 * Supplies the English status texts for the module's string table and turns a status number into
 * the finished message. StatusText loads the string from the module's resources, not from the list
 * here, which is how a translated text can take its place. It then fills the placeholders in
 * order.
 */
#include "Conversion/StatusTexts.h"

#include "Platform/Base/Module.h"
#include "Platform/Base/Text.h"
#include "Platform/Ui/Resources.h"

const std::vector<std::pair<UINT, const char16_t*>>& StatusStrings() {
    static const std::vector<std::pair<UINT, const char16_t*>> strings = {
        {IDS_STATUS_ENGINE_NOT_STARTED, u"The engine is not started"},
        {IDS_STATUS_PROFILE_NOT_LOADED, u"The engine cannot load the profile %s"},
        {IDS_STATUS_NO_PAGE_OR_OUTPUT, u"No page or output file is named"},
        {IDS_STATUS_DOCUMENT_RUNNING, u"A document is running"},
        {IDS_STATUS_TYPE_NOT_WRITTEN, u"The engine writes no documents of output type %s"},
        {IDS_STATUS_NO_ENGINE_DOCUMENT, u"The engine cannot make a document"},
        {IDS_STATUS_DOCUMENT_CANCELLED, u"The document was cancelled"},
        {IDS_STATUS_LANGUAGES_LINE_BREAK, u"The stored recognition languages hold a line break"},
        {IDS_STATUS_BAD_PRESET_NAME, u"The preset name \"%s\" cannot name a preset file"},
        {IDS_STATUS_PROFILE_NOT_COPIED, u"The profile %s cannot be copied to the temporary folder"},
        {IDS_STATUS_NO_PAGE, u"No page file is named"},
        {IDS_STATUS_ENGINE_START_FAILED, u"The OCR engine cannot be started"},
        {IDS_STATUS_NO_INPUT_OR_OUTPUT, u"No input or output file is named"},
        {IDS_STATUS_NO_LIST_OR_OUTPUT, u"No list or output file is named"},
        {IDS_STATUS_LIST_UNREADABLE, u"The list file %s cannot be read"},
        {IDS_STATUS_NO_PDF_WRITER, u"The PDF raster writer is not registered"},
        {IDS_STATUS_IMAGE_PDF_FAILED, u"The image PDF cannot be written: %s"},
        {IDS_STATUS_NO_INPUT_OR_FOLDER, u"No input file or output folder is named"},
        {IDS_STATUS_SPLIT_FAILED, u"The document cannot be split: %s"},
    };
    return strings;
}

std::string StatusText(UINT id, std::initializer_list<std::string_view> inserts) {
    const std::string text = WideToAnsi(lk::ui::ModuleString(lk::this_module::Handle(), id));
    // The inserts go in as plain text: a "%s" inside one is not filled again.
    std::string filled;
    // Marks how much of the text is already copied or replaced. For "The list file %s cannot be
    // read" the placeholder is found at 14, the 14 characters before it and the insert are
    // appended, and the search goes on from 16.
    size_t from = 0;
    for (std::string_view insert : inserts) {
        const size_t at = text.find("%s", from);
        // Inserts beyond the last placeholder are dropped.
        if (at == std::string::npos)
            break;
        filled.append(text, from, at - from).append(insert);
        from = at + 2;
    }
    // The rest is copied as it stands, so a placeholder that got no insert stays visible as "%s".
    return filled.append(text, from);
}
