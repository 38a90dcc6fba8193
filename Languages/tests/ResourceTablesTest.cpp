// Every component's translations against its English texts, read from the module's resource
// tables: each of the ten languages has every translatable string and every dialog, keeps the
// placeholders in number and order, leaves no English where a translation belongs, gives no
// accelerator twice in one dialog, and fits every text into its control.
#include <clocale>
#include <set>
#include <sstream>

#include "Languages/tests/Texts.h"
#include "Platform/Base/Resources.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Libraries.h"
#include "Platform/Testing/FreshRoot.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/Resources.h"

namespace {

using lk::ui::DialogItem;
using lk::ui::DialogTemplate;
using lk::ui::StringTable;
using namespace lk::languages;

// The modules whose texts are translated; a component joins with its first translation (a
// program with the library that holds its texts).
const char* const kModules[] = {"libStorage.so",        "libSMTP.so",      "libUploadLink.so",
                                "libLK4Claridex.so",    "libRegistry.so",  "libPlainPictures.so",
                                "libAppLaunchLink.so",  "libOcrBridge.so", "libLKPDFRaster.so",
                                "libqelbutton_texts.so"};
constexpr DWORD kLeftNoWordWrap = 0x000C;  // SS_LEFTNOWORDWRAP

std::string Narrow(std::u16string_view text) {
    return WideToUtf8(text);
}

// A table counts only when it carries the very language asked for. One found in another language
// becomes null, so a missing translation fails the test and is not judged by a fallback's texts.
const StringTable* TableOf(HMODULE module, LANGID language) {
    const auto* table = lk::FindResource<StringTable>(module, 1, language);
    return table && table->language == language ? table : nullptr;
}

// The same language check for a dialog. English templates are asked for with LANG_NEUTRAL, unlike
// the English string table, which is asked for with LANG_ENGLISH_US.
const DialogTemplate* DialogOf(HMODULE module, DWORD id, LANGID language) {
    const auto* dialog = lk::FindResource<DialogTemplate>(module, id, language);
    return dialog && dialog->language == language ? dialog : nullptr;
}

const char16_t* Find(const StringTable& table, UINT id) {
    for (const auto& [number, text] : table.strings)
        if (number == id)
            return text;
    return nullptr;
}

// Why the text does not fit its control, or nothing when it does.
std::optional<std::string> Misfit(const DialogItem& item) {
    if (item.text.empty() || item.text.starts_with(u"#"))
        return std::nullopt;
    const std::u16string_view cls(item.windowClass);
    double room = item.cx;
    int lines = 1;
    if (cls == WC_BUTTON) {
        // The low four bits hold the button's type; the flags above them would spoil the
        // comparisons.
        const DWORD kind = item.style & 0x0F;
        const bool mark = kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_RADIOBUTTON ||
                          kind == BS_AUTORADIOBUTTON || kind == BS_3STATE || kind == BS_AUTO3STATE;
        // What the frame or the mark takes from the width: a push button 50 units wide keeps 44
        // for its text, a check box of that width 38.
        room -= kind == BS_GROUPBOX ? 10 : mark ? 12 : 6;
    } else if (cls == WC_STATIC) {
        // A static control's type sits in the low five bits. SS_LEFT, SS_CENTER and SS_RIGHT are 0
        // to 2; of the higher values only the one without word wrap is measured.
        if ((item.style & 0x1F) > SS_RIGHT && (item.style & 0x1F) != kLeftNoWordWrap)
            return std::nullopt;  // pictures and frames
        // Eight units make a line: a height of 20 gives two lines, and one below 8 still counts as
        // one.
        lines = std::max(1, item.cy / 8);
    } else {
        return std::nullopt;
    }
    // For a single line the 2 means only "too wide" and is no count; wrapping is worked out just
    // where the control has room for more lines.
    const int needed = lines == 1 ? (TextWidth(item.text) <= room ? 1 : 2) : WrappedLines(item.text, room);
    if (needed <= lines)
        return std::nullopt;
    std::ostringstream why;
    why << '"' << Narrow(item.text) << "\" needs " << TextWidth(item.text) << " dialog units on " << lines
        << " line(s) of " << room;
    return why.str();
}

// Runs each test once per module of kModules, loaded from the bin folder of a fresh root. A failed
// load is fatal in SetUp, so the test body does not run after it.
class ResourceTables : public lk::testing::FreshRoot, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        FreshRoot::SetUp();
        std::setlocale(LC_CTYPE, "C.UTF-8");
        ASSERT_EQ(lk::com::LoadLibraryPinned(BinFolder() / GetParam(), &pin_), S_OK);
        module_ = pin_.Module();
    }
    lk::com::LibraryPin pin_;
    HMODULE module_ = nullptr;
};

TEST_P(ResourceTables, EveryLanguageHasEveryStringWithItsPlaceholders) {
    const StringTable* english = TableOf(module_, LANG_ENGLISH_US);
    ASSERT_NE(english, nullptr);
    for (LANGID language : kLanguages) {
        SCOPED_TRACE(::testing::Message() << "language " << std::hex << language);
        const StringTable* table = TableOf(module_, language);
        ASSERT_NE(table, nullptr);
        // Together with the search for each English id below, equal sizes show that the
        // translation holds no extra id either, as long as ids are unique.
        EXPECT_EQ(table->strings.size(), english->strings.size()) << "a string the English table lacks";
        for (const auto& [id, text] : english->strings) {
            const char16_t* translated = Find(*table, id);
            // A missing string is reported and skipped, so that one run lists all the gaps of a
            // language and null never reaches the checks below.
            if (!translated) {
                ADD_FAILURE() << "string " << id << " untranslated: " << Narrow(text);
                continue;
            }
            EXPECT_EQ(Placeholders(translated), Placeholders(text))
                << "string " << id << ": " << Narrow(translated);
            if (!MaySameAsEnglish(text, language)) {
                // Views compare the characters; bare pointers would compare addresses, which can
                // differ for equal texts.
                EXPECT_NE(std::u16string_view(translated), std::u16string_view(text)) << "string " << id;
            }
        }
    }
}

TEST_P(ResourceTables, EveryLanguageHasEveryDialogAndItFits) {  // a module may have none
    const std::vector<DWORD> ids = lk::ResourceIds(module_, DialogTemplate::resourceType);
    for (DWORD id : ids) {
        const DialogTemplate* english = DialogOf(module_, id, LANG_NEUTRAL);
        ASSERT_NE(english, nullptr) << "dialog " << id << " has no English template";
        // English comes first and passes the same checks for font, accelerators and fit; its
        // LANG_ENGLISH_US label keeps it from being reported as its own untranslated copy.
        std::vector<std::pair<LANGID, const DialogTemplate*>> all{{LANG_ENGLISH_US, english}};
        for (LANGID language : kLanguages)
            all.emplace_back(language, DialogOf(module_, id, language));
        for (const auto& [language, dialog] : all) {
            SCOPED_TRACE(::testing::Message() << "dialog " << id << " language " << std::hex << language);
            ASSERT_NE(dialog, nullptr);
            // TextWidth reckons in units of this font and size, so Misfit's verdict would mean
            // nothing for another.
            EXPECT_EQ(dialog->font, u"Tahoma");
            EXPECT_EQ(dialog->pointSize, 8);
            // Fatal, because the loop below pairs items by index, and a longer translation would
            // read past the English items.
            ASSERT_EQ(dialog->items.size(), english->items.size());
            // Fresh for each template: "&Save" and "&send" clash within one dialog, but not across
            // two.
            std::set<char16_t> accelerators;
            for (size_t i = 0; i < dialog->items.size(); ++i) {
                const DialogItem& item = dialog->items[i];
                const DialogItem& source = english->items[i];
                EXPECT_EQ(item.id, source.id);
                EXPECT_EQ(std::u16string_view(item.windowClass), std::u16string_view(source.windowClass));
                EXPECT_EQ(Placeholders(item.text), Placeholders(source.text)) << Narrow(item.text);
                if (language != LANG_ENGLISH_US && !MaySameAsEnglish(source.text, language)) {
                    EXPECT_NE(item.text, source.text) << "English left in item " << i;
                }
                if (std::optional<char16_t> key = Accelerator(item.text)) {
                    EXPECT_TRUE(accelerators.insert(*key).second)
                        << "accelerator twice: " << Narrow(item.text);
                }
                if (std::optional<std::string> misfit = Misfit(item)) {
                    ADD_FAILURE() << *misfit;
                }
            }
        }
    }
}

// The texts of a menu's entries, popups and their items alike, in order.
void MenuTexts(const std::vector<lk::ui::MenuEntry>& entries, std::vector<std::u16string>& texts) {
    // Each entry comes before its own items, to any depth: a popup "File" holding "Open", then
    // "Edit", gives File, Open, Edit. This fixed order lets the test pair two menus by index.
    for (const lk::ui::MenuEntry& entry : entries) {
        texts.push_back(entry.text);
        MenuTexts(entry.items, texts);
    }
}

TEST_P(ResourceTables, EveryLanguageHasEveryMenu) {  // a module may have none
    for (DWORD id : lk::ResourceIds(module_, lk::ui::MenuTemplate::resourceType)) {
        const auto* english = lk::FindResource<lk::ui::MenuTemplate>(module_, id, LANG_NEUTRAL);
        ASSERT_TRUE(english && english->language == LANG_NEUTRAL)
            << "menu " << id << " has no English template";
        std::vector<std::u16string> source;
        MenuTexts(english->bar, source);
        for (LANGID language : kLanguages) {
            SCOPED_TRACE(::testing::Message() << "menu " << id << " language " << std::hex << language);
            const auto* menu = lk::FindResource<lk::ui::MenuTemplate>(module_, id, language);
            ASSERT_TRUE(menu && menu->language == language);
            std::vector<std::u16string> texts;
            MenuTexts(menu->bar, texts);
            ASSERT_EQ(texts.size(), source.size());
            // One set serves the whole menu, so an item may not take the key of its popup's title,
            // nor that of an item in another popup.
            std::set<char16_t> accelerators;
            for (size_t i = 0; i < texts.size(); ++i) {
                if (!MaySameAsEnglish(source[i], language)) {
                    EXPECT_NE(texts[i], source[i]) << "English left in entry " << i;
                }
                if (std::optional<char16_t> key = Accelerator(texts[i])) {
                    EXPECT_TRUE(accelerators.insert(*key).second)
                        << "accelerator twice: " << Narrow(texts[i]);
                }
            }
        }
    }
}

// The framework takes only letters, digits and underscores in a test name, so the dot must go:
// "libqelbutton_texts.so" becomes "libqelbuttontextsso". Modules that differ only in punctuation
// would collide.
INSTANTIATE_TEST_SUITE_P(Components, ResourceTables, ::testing::ValuesIn(kModules), [](const auto& info) {
    std::string name = info.param;
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
});

}  // namespace
