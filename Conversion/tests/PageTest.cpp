// The OCR settings page as the OCR host shows it (ShowOcrSettings of a bridge object) and a
// person uses it: scripted answers drive the frame, the preset dialog and the questions; the
// OCR settings and the preset files are what is judged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ConfigStore/ConfigEnums.h"
#include "Conversion/OcrInterfaces.h"
#include "Conversion/tests/OcrTestPages.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Files/KnownFolders.h"
#include "Platform/Registry/RegKey.h"
#include "Platform/Testing/InstalledRoot.h"
#include "Platform/Ui/Driver.h"
#include "Platform/Ui/PropertyFrame.h"
#include "Platform/Ui/Responder.h"

namespace {

namespace fs = std::filesystem;
namespace drive = lk::ui::driver;

// Control ids of the settings page; kPresetName is the name field of the Save As dialog.
constexpr int kQuality = 309, kPresetBox = 207, kPresetMenu = 208, kFormats = 211, kLanguages = 210;
constexpr int kOrientation = 201, kPresetName = 215;
// Commands of the preset menu, given to the responder as the scripted choice.
constexpr UINT kSaveAs = 32769, kDelete = 32770;

class OcrPage : public lk::testing::InstalledRoot {
  protected:
    // The bridge is registered for the user inside the fresh root first, since CoCreateInstance
    // finds the class through the registry. CoInitialize has to come before the object is made.
    void SetUp() override {
        InstalledRoot::SetUp();
        const Run reg =
            RunProgram("lkhost", {"register", "--user", (BinFolder() / "libOcrBridge.so").string()});
        ASSERT_EQ(reg.exitCode, 0) << reg.err;
        CoInitialize(nullptr);
        ASSERT_EQ(CoCreateInstance(CLSID_FREngineGlue, nullptr, CLSCTX_INPROC_SERVER, IID_IOCRConversion,
                                   bridge_.AsOut()),
                  S_OK);
        // The native path of the preset folder. Nothing is created here; the folder appears when
        // the page is first shown.
        presets_ = Native(lk::KnownFolderPath(CSIDL_LOCAL_APPDATA) + "\\Qelvane\\FR11SDK");
    }
    void TearDown() override {
        // The object must be released while COM is still up, and the base class takes the root
        // away last.
        bridge_.Reset();
        CoUninitialize();
        InstalledRoot::TearDown();
    }

    // Shows the page for the output type; `use` acts on it inside the frame, whose page it gets.
    void Show(LONG transferType, std::function<void(HWND frame, HWND page)> use) {
        // The answer is queued before the call, because ShowOcrSettings returns once the dialog
        // has ended. The callback therefore has to close the frame itself, with OK or Cancel. Both
        // ways are expected to give S_OK.
        answers_.OnNextDialog([use](HWND frame) { use(frame, lk::ui::PropertyFramePage(frame)); });
        ASSERT_EQ(bridge_->ShowOcrSettings(nullptr, transferType), S_OK);
    }

    static std::string Setting(const char16_t* name) {
        lk::RegKey key;
        WString text;
        if (key.Open(HKEY_CURRENT_USER, u"SOFTWARE\\Qelvane\\FR11SDK") != ERROR_SUCCESS ||
            key.ReadString(name, text) != ERROR_SUCCESS)
            return "<none>";
        return WideToUtf8(text);
    }
    // Puts a setting in place before the page is shown, as if an earlier visit had stored it.
    static void Store(const char16_t* name, const char16_t* text) {
        lk::RegKey key;
        ASSERT_EQ(key.Create(HKEY_CURRENT_USER, u"SOFTWARE\\Qelvane\\FR11SDK"), ERROR_SUCCESS);
        ASSERT_EQ(key.WriteString(name, text), ERROR_SUCCESS);
    }
    std::string PresetKey(const std::string& preset, const std::string& key) const {
        const std::string file = ocrtest::ReadFile(presets_ / (preset + ".ini"));
        // The leading line break ties the match to the start of a line. Without it a search for
        // FastMode= would also hit SuperFastMode=.
        const size_t at = file.find("\n" + key + "=");
        if (at == std::string::npos)
            return "<none>";
        // Skips the line break, the key and the equals sign: for FastMode, 8 letters long, the
        // value starts at at + 10. It runs to the next line end, or to the end of the file when
        // there is none.
        const size_t start = at + key.size() + 2;
        return file.substr(start, file.find_first_of("\r\n", start) - start);
    }
    static int Position(HWND page) {
        return static_cast<int>(SendDlgItemMessageW(page, kQuality, TBM_GETPOS, 0, 0));
    }

    lk::ui::ScriptedResponder answers_;
    ComPtr<IOCRConversion> bridge_;
    fs::path presets_;
};

TEST_F(OcrPage, OpensOnTheRowOfTheOutputTypeWithTheDefaultPreset) {
    // Two flags are passed, and the PDF/A one must not keep the searchable PDF row from being
    // selected.
    Show(LKTRANSFER_SPDF | LKTRANSFER_PDFA, [](HWND frame, HWND page) {
        EXPECT_EQ(drive::ReadText(frame), "OCR Properties");
        EXPECT_TRUE(drive::ListItemSelected(page, kFormats, 6)) << "Searchable PDF";
        EXPECT_EQ(drive::ListItemText(page, kFormats, 6, 1), "Global");
        EXPECT_EQ(drive::ReadText(page, kPresetBox), "Global");
        // State image 2 is the ticked box of a tree view with check boxes; 1 is the empty one.
        EXPECT_EQ(
            drive::TreeItemStateImage(page, kLanguages, drive::FindTreeItem(page, kLanguages, "English")), 2);
        EXPECT_EQ(drive::ReadText(page, 212), "English");
        // TVGN_ROOT gives the topmost item, so this one look shows where the sorting starts.
        EXPECT_EQ(drive::TreeItemText(page, kLanguages,
                                      reinterpret_cast<HTREEITEM>(SendDlgItemMessageW(
                                          page, kLanguages, TVM_GETNEXTITEM, TVGN_ROOT, 0))),
                  "Abkhaz")
            << "sorted by display text";
        EXPECT_EQ(Position(page), 3);
        drive::Click(frame, IDCANCEL);
    });
    EXPECT_TRUE(fs::exists(presets_ / "Global.ini")) << "the default preset gets its file";
    // Cancel stores no languages, although the preset file was already written when the page
    // opened.
    EXPECT_EQ(Setting(u"Languages"), "<none>");
}

TEST_F(OcrPage, StoredLanguagesTickExactNamesAndApplyWritesEveryRow) {
    // Language names are matched with their case, so "German" ticks its row and "english" ticks
    // none.
    Store(u"Languages", u"German,english");
    Show(LKTRANSFER_TXT, [](HWND frame, HWND page) {
        EXPECT_EQ(drive::ReadText(page, 212), "German") << "\"english\" names no row";
        drive::ClickTreeItem(page, kLanguages, drive::FindTreeItem(page, kLanguages, "Russian and English"),
                             drive::TreePart::stateIcon);
        drive::Click(frame, IDOK);
    });
    // The row shown as "Russian and English" is stored as Mixed, and the unmatched "english" is
    // dropped from the list.
    EXPECT_EQ(Setting(u"Languages"), "German,Mixed");
    // The page was opened for txt and just a language was changed, yet the xls row is stored too.
    EXPECT_EQ(Setting(u"XLSPreset"), "Global");
}

TEST_F(OcrPage, NoLanguageTickedBlocksApply) {
    Show(LKTRANSFER_TXT, [this](HWND frame, HWND page) {
        // English is the one language ticked by default, so this click leaves none.
        drive::ClickTreeItem(page, kLanguages, drive::FindTreeItem(page, kLanguages, "English"),
                             drive::TreePart::stateIcon);
        drive::Click(frame, IDOK);
        EXPECT_FALSE(lk::ui::DialogEnded(frame)) << "the page stays open";
        // Fatal, because the next lines read element 0.
        ASSERT_EQ(answers_.messageBoxes().size(), 1u);
        EXPECT_EQ(WideToUtf8(answers_.messageBoxes()[0].caption), "Warning");
        EXPECT_EQ(
            WideToUtf8(answers_.messageBoxes()[0].text),
            "No languages are selected. At least one option must be selected under 'Languages in document'");
        // OK was refused, so the frame has to be closed by Cancel for Show to return.
        drive::Click(frame, IDCANCEL);
    });
    EXPECT_EQ(Setting(u"Languages"), "<none>");
}

TEST_F(OcrPage, OptionsGoToThePresetFileAlone) {
    Show(LKTRANSFER_TXT, [](HWND frame, HWND page) {
        drive::Click(page, kOrientation);
        // The slider starts at 3, and Down takes it to 2. The Up and Down that follow go to 3 and
        // back, so 2 is what OK saves.
        drive::PressKey(page, kQuality, VK_DOWN);  // toward "Fast"
        EXPECT_EQ(Position(page), 2);
        drive::PressKey(page, kQuality, VK_UP);
        drive::PressKey(page, kQuality, VK_DOWN);
        drive::Click(frame, IDOK);
    });
    EXPECT_EQ(PresetKey("Global", "CorrectOrientation"), "TRUE");
    EXPECT_EQ(PresetKey("Global", "KeepOriginalCoordinatesInfo"), "FALSE");
    // Position 2 stands for BalancedMode, and the test also checks that FastMode stays off.
    EXPECT_EQ(PresetKey("Global", "BalancedMode"), "TRUE");
    EXPECT_EQ(PresetKey("Global", "FastMode"), "FALSE");
    EXPECT_EQ(Setting(u"TXTPreset"), "<none>") << "no assignment changed";
    // A second visit shows that the options are read back from the preset file, and that Defaults
    // followed by OK overwrites them there.
    Show(LKTRANSFER_TXT, [](HWND frame, HWND page) {
        EXPECT_TRUE(drive::IsChecked(page, kOrientation));
        EXPECT_EQ(Position(page), 2);
        drive::Click(page, 209);  // Defaults
        drive::Click(frame, IDOK);
    });
    EXPECT_EQ(PresetKey("Global", "CorrectOrientation"), "FALSE");
    EXPECT_EQ(PresetKey("Global", "BalancedMode"), "FALSE");
    EXPECT_EQ(PresetKey("Global", "SuperFastMode"), "FALSE");
}

TEST_F(OcrPage, SaveAsChecksTheNameAndAsksBeforeOverwritingInAnyCase) {
    Show(LKTRANSFER_CSV, [this](HWND frame, HWND page) {
        // The menu choice and the dialog's callback are queued before the click on the preset
        // button, because the click runs both before it returns.
        answers_.AnswerNextMenu(kSaveAs);
        answers_.OnNextDialog([this](HWND dialog) {
            // The colon is what the balloon complains about; the ampersand is not in its list.
            drive::Replace(dialog, kPresetName, "R&D: 2026");
            EXPECT_EQ(WideToUtf8(drive::Balloon(dialog, kPresetName).text),
                      "File name cannot contain the following characters: \\/:*?\"<>|");
            EXPECT_EQ(WideToUtf8(drive::Balloon(dialog, kPresetName).title), "Invalid Input");
            // Differs from the existing preset Global in case alone and still has to raise the
            // overwrite question. The answer No is queued before the click that asks.
            drive::Replace(dialog, kPresetName, "global");
            answers_.AnswerNextMessageBox(IDNO);
            drive::Click(dialog, IDOK);
            EXPECT_FALSE(lk::ui::DialogEnded(dialog)) << "No keeps the dialog open";
            drive::Replace(dialog, kPresetName, "Scans! fi-7160");
            drive::Click(dialog, IDOK);
        });
        drive::Click(page, kPresetMenu);
        // The new preset is taken up at once, in the box and in the csv row, before OK stores it.
        EXPECT_EQ(drive::ReadText(page, kPresetBox), "Scans! fi-7160");
        EXPECT_EQ(drive::ListItemText(page, kFormats, 4, 1), "Scans! fi-7160");
        drive::Click(frame, IDOK);
    });
    ASSERT_FALSE(answers_.messageBoxes().empty());
    // The balloon is not a message box, so the first entry is the overwrite question. It quotes
    // the name as typed, "global".
    EXPECT_EQ(WideToUtf8(answers_.messageBoxes()[0].text), "Do you wish to ovewrite preset \"global\"?");
    EXPECT_EQ(WideToUtf8(answers_.messageBoxes()[0].caption), "Overwrite Preset?");
    EXPECT_TRUE(fs::exists(presets_ / "Scans! fi-7160.ini"));
    EXPECT_EQ(Setting(u"CSVPreset"), "Scans! fi-7160");
}

TEST_F(OcrPage, ChangedOptionsAreOfferedForSavingWhenAnotherPresetComesUp) {
    Show(LKTRANSFER_TXT,
         [](HWND frame, HWND) { drive::Click(frame, IDCANCEL); });  // the folder and Global.ini
    // The copy starts with the same options as Global, so a later difference between the two files
    // comes from the test's own clicks.
    fs::copy_file(presets_ / "Global.ini", presets_ / "Invoices.ini");
    Store(u"CSVPreset", u"Invoices");
    Show(LKTRANSFER_TXT, [this](HWND frame, HWND page) {
        drive::Click(page, kOrientation);
        drive::ClickListItem(page, kFormats, 1);  // Rich Text Format: Global too
        EXPECT_TRUE(answers_.messageBoxes().empty()) << "the same preset";
        // Queued after the quiet move between two Global rows, so that the answer is there for the
        // click that does ask.
        answers_.AnswerNextMessageBox(IDYES);
        drive::ClickListItem(page, kFormats, 4);  // Comma Delimited: Invoices
        ASSERT_EQ(answers_.messageBoxes().size(), 1u);
        EXPECT_EQ(WideToUtf8(answers_.messageBoxes()[0].text),
                  "You have made changes to the current settings.\nWould you like to save these changes?");
        EXPECT_EQ(drive::ReadText(page, kPresetBox), "Invoices");
        // The changed option went into Global and was not carried over to the preset that came up.
        EXPECT_FALSE(drive::IsChecked(page, kOrientation)) << "Invoices' own options";
        drive::Click(frame, IDCANCEL);
    });
    // The frame was closed with Cancel, so Yes must have saved the file on the spot. Invoices
    // keeps the old value.
    EXPECT_EQ(PresetKey("Global", "CorrectOrientation"), "TRUE") << "saved on Yes";
    EXPECT_EQ(PresetKey("Invoices", "CorrectOrientation"), "FALSE");
}

TEST_F(OcrPage, DeletingAPresetGivesItsFormatsTheDefault) {
    Show(LKTRANSFER_TXT,
         [](HWND frame, HWND) { drive::Click(frame, IDCANCEL); });  // the folder and Global.ini
    fs::copy_file(presets_ / "Global.ini", presets_ / "Invoices.ini");
    // Two formats share the preset, so the test can see that deleting it from the txt row also
    // changes the xls row.
    Store(u"TXTPreset", u"Invoices");
    Store(u"XLSPreset", u"Invoices");
    Show(LKTRANSFER_TXT, [this](HWND frame, HWND page) {
        EXPECT_EQ(drive::ReadText(page, kPresetBox), "Invoices");
        // Both answers are queued first: the click opens the menu, and choosing Delete asks for
        // confirmation before the click returns.
        answers_.AnswerNextMenu(kDelete);
        answers_.AnswerNextMessageBox(IDYES);
        drive::Click(page, kPresetMenu);
        EXPECT_EQ(drive::ReadText(page, kPresetBox), "Global");
        EXPECT_EQ(drive::ListItemText(page, kFormats, 5, 1), "Global") << "the other row too";
        drive::Click(frame, IDOK);
    });
    ASSERT_FALSE(answers_.messageBoxes().empty());
    // Takes the last message box shown, which is the question about deleting.
    EXPECT_EQ(WideToUtf8(answers_.messageBoxes().back().text),
              "Are you sure you want to delete the preset 'Invoices'?");
    EXPECT_FALSE(fs::exists(presets_ / "Invoices.ini"));
    // The two formats are stored as Global by name, so no setting is left pointing at the deleted
    // file.
    EXPECT_EQ(Setting(u"TXTPreset"), "Global");
    EXPECT_EQ(Setting(u"XLSPreset"), "Global");
    // Proves that the button really opened a menu.
    ASSERT_FALSE(answers_.menuRequests().empty());
}

}  // namespace
