// The picture links object: its registration, its destinations from the entries key, and the
// detection of installed applications.
#include <gtest/gtest.h>

#include "LinkPictures/Detection.h"
#include "LinkPictures/tests/PicturesFixture.h"
#include "Platform/Files/KnownFolders.h"
#include "Platform/Files/Paths.h"

namespace {

using pictures::testing::kEntries;
using pictures::testing::PicturesTest;

// The first destination the link offers has this id, so with one entry loaded kBase + 1 already
// lies past the end of the list. The error checks below count on that.
constexpr ULONG kBase = LinkIdBasePictures;

// Opening is the whole test: values are not looked at, and a failure of any kind to open the key
// counts as "not there".
bool ClassesKeyExists(const char* key) {
    lk::RegKey k;
    return k.Open(HKEY_CLASSES_ROOT, AnsiToWide(key)) == ERROR_SUCCESS;
}

// Reads a value of a key; the empty default name reads the key's default value. The result of
// ReadString is dropped, so a key that is not there, a value that is not there and an empty text
// all come back as "". Where the presence of a key matters, the tests ask ClassesKeyExists
// instead.
std::string ClassesText(const char* key, const char16_t* name = u"") {
    lk::RegKey k;
    WString text;
    if (k.Open(HKEY_CLASSES_ROOT, AnsiToWide(key)) == ERROR_SUCCESS)
        k.ReadString(name, text);
    return WideToAnsi(text);
}

// The fixture has already run "lkhost register" in a process of its own, so this test reads what
// that run left in the registry, then unregisters the same way and looks again.
TEST_F(PicturesTest, RegistersBothClassesAndTheLinkLibraryWithoutAnAppId) {
    EXPECT_EQ(ClassesText("PicdockXP.Images\\CurVer"), "PicdockXP.Images.1");
    EXPECT_EQ(ClassesText("PicdockXP.Images.1\\CLSID"), "{E23F42FF-F9AD-4E18-B055-1CE57681F592}");
    const char* link = "CLSID\\{E23F42FF-F9AD-4E18-B055-1CE57681F592}";
    EXPECT_EQ(ClassesText(link), "PicdockLink Class");
    EXPECT_EQ(ClassesText((std::string(link) + "\\TypeLib").c_str()),
              "{3D9FD6DE-605D-40A2-A484-4A95E74B4883}");
    EXPECT_TRUE(ClassesKeyExists((std::string(link) + "\\Programmable").c_str()));
    EXPECT_EQ(ClassesText((std::string(link) + "\\InprocServer32").c_str(), u"ThreadingModel"), "Apartment");
    // An empty answer here covers both an AppID key that does not exist and one without a text.
    EXPECT_EQ(ClassesText((std::string(link) + "\\AppID").c_str()), "");
    const char* page = "CLSID\\{3D4C0CB6-DB9D-4E30-B4A3-0703466B31B8}";
    EXPECT_EQ(ClassesText("LinkFrameWork.LinkProperties\\CurVer"), "LinkFrameWork.LinkProperties.1");
    EXPECT_TRUE(ClassesKeyExists((std::string(page) + "\\Programmable").c_str()));
    // The properties page has a name with a CurVer, yet its CLSID key does not point back to a
    // ProgID or to the type library. This differs from the link class above, whose TypeLib key is
    // filled.
    EXPECT_FALSE(ClassesKeyExists((std::string(page) + "\\ProgID").c_str()));
    EXPECT_FALSE(ClassesKeyExists((std::string(page) + "\\TypeLib").c_str()));
    EXPECT_TRUE(ClassesKeyExists("TypeLib\\{3D9FD6DE-605D-40A2-A484-4A95E74B4883}\\1.0"));

    // Unregistering takes the classes and the library, and leaves the CLSID key itself.
    link_.Reset();
    // The link object is released before COM is closed here, and the unregistering runs in lkhost.
    // COM is then opened again because TearDown closes it once more, and the calls must stay in
    // pairs.
    CoUninitialize();
    const Run unreg = RunProgram("lkhost", {"unregister", (BinFolder() / "libPlainPictures.so").string()});
    ASSERT_EQ(unreg.exitCode, 0) << unreg.err;
    CoInitialize(nullptr);
    for (const char* gone : {"PicdockXP.Images", "PicdockXP.Images.1", "LinkFrameWork.LinkProperties", link,
                             page, "TypeLib\\{3D9FD6DE-605D-40A2-A484-4A95E74B4883}"})
        EXPECT_FALSE(ClassesKeyExists(gone)) << gone;
    EXPECT_TRUE(ClassesKeyExists("CLSID"));
}

// With nothing to offer, GetFirstLink still succeeds and gives kBase, so its success does not
// prove that a destination exists. Names() gets its empty list in this case from GetLinkName,
// which refuses the id.
TEST_F(PicturesTest, WithoutEntriesTheFirstIdIsStillGiven) {
    // Both start at 7 so that an id the link did not write would show in the comparison with
    // kBase.
    ULONG id = 7, next = 7;
    EXPECT_EQ(link_->GetFirstLink(static_cast<ILinkTransferSource*>(host_.Get()), &id), S_OK);
    EXPECT_EQ(id, kBase);
    // The id decides the error: kBase with no destination after it gives E_INVALIDARG, while 5, an
    // id the link never handed out here, gives E_FAIL.
    EXPECT_EQ(link_->GetNextLink(kBase, &next), E_INVALIDARG);
    EXPECT_EQ(link_->GetNextLink(5, &next), E_FAIL);
    BSTR name = nullptr;
    EXPECT_EQ(link_->GetLinkName(kBase, &name), E_INVALIDARG);
    // The host object must be a link manager.
    EXPECT_EQ(link_->GetFirstLink(link_.Get(), &id), E_UNEXPECTED);
    // A null host gets the same answer as an object of the wrong kind; a null place for the id,
    // with a proper host, is told apart by E_POINTER.
    EXPECT_EQ(link_->GetFirstLink(nullptr, &id), E_UNEXPECTED);
    EXPECT_EQ(link_->GetFirstLink(static_cast<ILinkTransferSource*>(host_.Get()), nullptr), E_POINTER);
}

TEST_F(PicturesTest, AnswersFromTheEntries) {
    Entry("Viewer", {{"ExecutablePath", "C:\\Viewer\\viewer.exe"},
                     {"SupportedFormats", "BMP,JPG,GIF,TIF"},
                     {"SupportStacks", 1u},
                     {"SimpleInvoke", 1u}});
    // Names() goes through GetFirstLink, which loads the entries. It has to come after the entry
    // is written and before the getters are asked about kBase.
    ASSERT_EQ(Names(), std::vector<std::string>{"Viewer"});
    // Getters with the answer expected for the entry above. From "BMP,JPG,GIF,TIF" the TIFF, JPEG
    // and GIF flags are 1 and the text flags 0; SupportStacks = 1 gives AcceptStack 1, while
    // AcceptAll stays 0.
    const struct {
        HRESULT (IPicdockLink::*get)(ULONG, LONG*);
        LONG value;
    } flags[] = {{&IPicdockLink::get_Image_TIFF_G4, 1}, {&IPicdockLink::get_Image_JPEG, 1},
                 {&IPicdockLink::get_Image_GIF, 1},     {&IPicdockLink::get_Text_HTML, 0},
                 {&IPicdockLink::get_Text_ASCII, 0},    {&IPicdockLink::get_Text_RTL, 0},
                 {&IPicdockLink::get_AcceptAll, 0},     {&IPicdockLink::get_AcceptStack, 1}};
    for (const auto& flag : flags) {
        // 9 is neither of the two possible answers, so a getter that returns S_OK without writing
        // its result is caught.
        LONG value = 9;
        EXPECT_EQ((link_.Get()->*flag.get)(kBase, &value), S_OK);
        EXPECT_EQ(value, flag.value);
        // One argument is bad at a time, which keeps the two errors apart: an id past the list
        // with a good pointer, then a good id with a null pointer.
        EXPECT_EQ((link_.Get()->*flag.get)(kBase + 1, &value), E_INVALIDARG);
        EXPECT_EQ((link_.Get()->*flag.get)(kBase, nullptr), E_POINTER);
    }
    // The list of formats comes back exactly as the entry spells it, in the same order. The caller
    // owns the string and frees it.
    BSTR extensions = nullptr;
    EXPECT_EQ(link_->get_NativeExtensions(kBase, &extensions), S_OK);
    EXPECT_EQ(WString(extensions), u"BMP,JPG,GIF,TIF");
    SysFreeString(extensions);
    ULONG type = 0, version = 0;
    EXPECT_EQ(link_->GetLinkType(&type), S_OK);
    EXPECT_EQ(type, 0xF001u);
    EXPECT_EQ(link_->GetVersion(&version), S_OK);
    EXPECT_EQ(version, 0x10000u);
    GUID guid{};
    EXPECT_EQ(link_->GetPropertiesGUID(&guid), S_OK);
    EXPECT_EQ(guid, CLSID_LinkProperties);
    // There is a class for the properties page but none for a configuration, and
    // GetLinkPreferences succeeds even when both its arguments are null.
    EXPECT_EQ(link_->GetConfigurationGUID(&guid), E_NOTIMPL);
    EXPECT_EQ(link_->GetLinkPreferences(nullptr, nullptr), S_OK);
    // A program of no icon has no picture.
    IPicture* picture = nullptr;
    EXPECT_EQ(link_->GetLinkPresentation(kBase, &picture), E_FAIL);
    // A null pointer is E_INVALIDARG in this method, not the E_POINTER that the flag getters
    // return.
    EXPECT_EQ(link_->GetLinkPresentation(kBase, nullptr), E_INVALIDARG);
    // StartTransfer hands the work back to the host, whose counter shows that it was called
    // exactly once.
    EXPECT_EQ(link_->StartTransfer(static_cast<ILinkTransferSource*>(host_.Get())), S_OK);
    EXPECT_EQ(host_->transfersStarted, 1);
}

// A destination's picture is made once and kept while its entry names the same icon.
TEST_F(PicturesTest, PicturesAreKeptWhileTheEntryNamesTheSameIcon) {
    // The entry needs a file that really holds an icon, under its Windows path; this library from
    // the build folder is one.
    const std::string iconic = lk::WindowsPath(BinFolder() / "libSMTP.so");
    ProgramEntry("Mail", iconic);
    ASSERT_EQ(Names(), std::vector<std::string>{"Mail"});
    // The first picture stays referenced until the end. Equal pointers therefore mean the same
    // object, not a new one that happens to reuse a freed address.
    ComPtr<IPicture> first, second;
    ASSERT_EQ(link_->GetLinkPresentation(kBase, first.ReleaseAndGetAddressOf()), S_OK);
    // Listing again makes the link read the entries anew, and the picture has to survive that.
    ASSERT_EQ(Names(), std::vector<std::string>{"Mail"});
    ASSERT_EQ(link_->GetLinkPresentation(kBase, second.ReleaseAndGetAddressOf()), S_OK);
    EXPECT_EQ(first.Get(), second.Get());
    // Another program in the same place: its own icon, or none.
    ProgramEntry("Mail", "C:\\Apps\\mail.exe");
    // Name and id are as before and only ExecutablePath has changed. Were the picture kept by name
    // or by id alone, the old icon would come back here; instead the new path, which has no file
    // behind it, gives E_FAIL.
    ASSERT_EQ(Names(), std::vector<std::string>{"Mail"});
    EXPECT_EQ(link_->GetLinkPresentation(kBase, second.ReleaseAndGetAddressOf()), E_FAIL);
}

// The loop writes "App 00" to "App 51", two more than the link offers, so the list must end at
// "App 49".
TEST_F(PicturesTest, OffersTheFirstFiftyAndClearsRecordsOnEachRebuild) {
    for (int k = 0; k < 52; ++k) {
        char name[16];
        // Two digits keep the order of the names equal to the order of the numbers; with plain
        // numbers "App 10" would sort before "App 9", and the last name expected below would be
        // another.
        std::snprintf(name, sizeof name, "App %02d", k);
        ProgramEntry(name, std::string("C:\\Apps\\") + name + ".exe");
    }
    std::vector<std::string> names = Names();
    ASSERT_EQ(names.size(), 50u);
    EXPECT_EQ(names.back(), "App 49");

    // An entry without values of its own inherits nothing from the record it replaces.
    lk::RegKey entries;
    ASSERT_EQ(entries.Open(HKEY_CURRENT_USER, AnsiToWide(kEntries), KEY_ALL_ACCESS), ERROR_SUCCESS);
    // With a null subkey RegDeleteTreeW empties the key but leaves the key itself, so this drops
    // the entries in one call.
    ASSERT_EQ(RegDeleteTreeW(entries.Handle(), nullptr), ERROR_SUCCESS);
    Entry("Bare", {});
    ASSERT_EQ(Names(), std::vector<std::string>{"Bare"});
    BSTR extensions = nullptr;
    // "Bare" now stands where "App 00" stood with the formats "BMP,TIF,JPG". Any text here would
    // be left over from that record.
    EXPECT_EQ(link_->get_NativeExtensions(kBase, &extensions), S_OK);
    // SysStringLen gives 0 for a null BSTR as well as for an empty one, so either form of "no
    // formats" passes.
    EXPECT_EQ(SysStringLen(extensions), 0u);
    SysFreeString(extensions);
    LONG stack = 9;
    EXPECT_EQ(link_->get_AcceptStack(kBase, &stack), S_OK);
    EXPECT_EQ(stack, 0);
}

// Versions are grouped, not matched one by one. On the Windows 9x platform 3.10 and 4.0 are both
// "95"; on NT everything tried from 5.1 up is "XP", 6.1 and 10.0 included. A platform that is
// neither gives an empty code.
TEST_F(PicturesTest, OperatingSystemCodes) {
    const struct {
        DWORD platform, major, minor;
        const char* code;
    } cases[] = {{VER_PLATFORM_WIN32_WINDOWS, 4, 0, "95"},  {VER_PLATFORM_WIN32_WINDOWS, 3, 10, "95"},
                 {VER_PLATFORM_WIN32_WINDOWS, 4, 10, "98"}, {VER_PLATFORM_WIN32_WINDOWS, 4, 90, "ME"},
                 {VER_PLATFORM_WIN32_NT, 4, 0, "NT"},       {VER_PLATFORM_WIN32_NT, 5, 0, "2K"},
                 {VER_PLATFORM_WIN32_NT, 5, 1, "XP"},       {VER_PLATFORM_WIN32_NT, 6, 1, "XP"},
                 {VER_PLATFORM_WIN32_NT, 10, 0, "XP"},      {VER_PLATFORM_WIN32s, 3, 1, ""}};
    for (const auto& c : cases) {
        OSVERSIONINFOA version{};
        version.dwPlatformId = c.platform;
        version.dwMajorVersion = c.major;
        version.dwMinorVersion = c.minor;
        EXPECT_EQ(OsCodeOf(version), c.code) << c.major << "." << c.minor;
    }
    std::string code;
    // This is the code of the system the tests run on. The detection compares it with the systems
    // a table row lists, so a row for "98,2K,NT" is passed over in the detection test below.
    EXPECT_TRUE(GetOsCode(code));
    EXPECT_EQ(code, "XP");
}

// A program in quotes keeps its case and may contain spaces. One without quotes comes out in lower
// case and ends before the arguments: "C:\Prog\App.exe /x" gives "c:\prog\app.exe". Text after a
// comma stays with the path, as in "viewer.dll,show", unless the command is a rundll one.
TEST_F(PicturesTest, ProgramsOfCommandTexts) {
    // The Windows folder is asked for, not spelled out, because two results contain it. It is
    // lowered where %SystemRoot% was expanded in an unquoted command, and keeps its case in the
    // rundll program's path.
    const std::string windows = lk::KnownFolderPath(CSIDL_WINDOWS);
    const struct {
        const char* command;
        DetectedProgram program;
    } cases[] = {
        {"C:\\Prog\\App.exe /x \"%1\"", {"c:\\prog\\app.exe", "", ""}},
        {"\"C:\\Program Files\\App\\App.exe\" \"%1\"", {"C:\\Program Files\\App\\App.exe", "", ""}},
        {"\"C:\\Program Files\\App\\App.exe\"", {"C:\\Program Files\\App\\App.exe", "", ""}},
        {"C:\\Apps\\Viewer.DLL,Show %1", {"c:\\apps\\viewer.dll,show", "", ""}},
        {"%SystemRoot%\\notepad.exe %1", {ToLower(windows) + "\\notepad.exe", "", ""}},
        {"C:\\Tools\\tool", {"c:\\tools\\tool", "", ""}},
        // The library is split off before the text is cut.
        {"rundll32.exe C:\\WINDOWS\\System32\\shimgvw.dll,ImageView_Fullscreen %1",
         {"c:\\windows\\system32\\shimgvw.dll", windows + "\\rundll32.exe", "imageview_fullscreen %1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const DetectedProgram program = ProgramOfCommand(c.command);
        EXPECT_EQ(program.executablePath, c.program.executablePath);
        EXPECT_EQ(program.rundllProgram, c.program.rundllProgram);
        EXPECT_EQ(program.entryPoint, c.program.entryPoint);
    }
}

// The folder comes back in upper case with its closing backslash, ready for a file name to be
// added. The quoted path after -f decides, not the folder of the uninstaller: IsUninst.exe in
// C:\WINDOWS gives "C:\PROGRAM FILES\TB\".
TEST_F(PicturesTest, FoldersOfUninstallTexts) {
    const struct {
        const char* text;
        // std::nullopt means that the text names no folder. The last row shows that IsUninst.exe
        // without -f does not fall back to C:\WINDOWS.
        std::optional<std::string> folder;
    } cases[] = {
        {"C:\\WINDOWS\\IsUninst.exe -f\"C:\\Program Files\\TB\\Uninst.isu\"", "C:\\PROGRAM FILES\\TB\\"},
        {"C:\\Setup\\setup.exe -f\"C:\\Apps\\TB 10\\uninst.ins\"", "C:\\APPS\\TB 10\\"},
        {"C:\\Apps\\TB\\UNWISE.EXE C:\\Apps\\TB\\INSTALL.LOG", "C:\\APPS\\TB\\"},
        {"MsiExec.exe /X{52E81B85-08F4-4400-B3E6-A270A96FB88C}", std::nullopt},
        {"C:\\WINDOWS\\IsUninst.exe -a", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FolderOfUninstallText(c.text), c.folder) << c.text;
}

// Each application the machine has is found once, through the first row of its name that finds
// it, and written as an entry with its nine values.
TEST_F(PicturesTest, DetectsApplicationsThroughBothTables) {
    // Row 4 ("98,2K,NT") is not tried on this system; row 1 is.
    Value("Paint.Picture\\shell\\open\\command", "", "C:\\Old\\pbrush.exe \"%1\"");
    // A later version named by the current-version key.
    Value("Photoshop.Image\\CurVer", "", "Photoshop.Image.13");
    // The open command exists only under the versioned class, so Photoshop can be found only by
    // following CurVer.
    Value("Photoshop.Image.13\\shell\\open\\command", "", "\"C:\\Adobe\\Photoshop.exe\" \"%1\"");
    // A versioned format: the number is found counting down from 25.
    Value("MGIPS7_PZP\\shell\\open\\command", "", "C:\\MGI\\PhotoSuite.exe %1");
    // The command missing, the value named by the alternate column stands in.
    Value("psfFile\\shell\\open\\command", "AppName", "C:\\ArcSoft\\PhotoImpression.exe");
    // DDE: the execute command and "application,topic".
    Value("TIFImage.Document\\shell\\Open With FineReader\\Command", "",
          "\"C:\\ABBYY\\FineReader.exe\" \"%1\"");
    Value("TIFImage.Document\\shell\\Open With FineReader\\ddeexec", "", "[Open(\"%1\")]");
    Value("TIFImage.Document\\shell\\Open With FineReader\\ddeexec\\Application", "", "FineReader");
    Value("TIFImage.Document\\shell\\Open With FineReader\\ddeexec\\Topic", "", "System");
    // A command whose program keeps a stray quote is not taken.
    Value("WinZip\\shell\\open\\command", "", "\"C:\\WinZip\\winzip32.exe");
    // The uninstall table.
    const std::string uninstall = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
    // This one lies below HKEY_LOCAL_MACHINE, and the version in its key name does not reach the
    // entry, which is called "TextBridge Pro".
    Value(uninstall + "TextBridge Pro 10.0", "UninstallString",
          "C:\\WINDOWS\\IsUninst.exe -f\"C:\\Program Files\\TB\\Uninst.isu\"", HKEY_LOCAL_MACHINE);

    // Asking for the names is what runs the detection: no entry was written by this test. The
    // names come in alphabetical order, not in the order of the values above, and WinZip is not
    // among them.
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"ABBYY FineReader", "Adobe PhotoShop", "ArcSoft PhotoImpression",
                                        "MGI PhotoSuite", "TextBridge Pro"}));
    EXPECT_EQ(EntryText("Adobe PhotoShop", u"ExecutablePath"), "C:\\Adobe\\Photoshop.exe");
    // The case of a path tells how it was found: quoted commands keep theirs, unquoted ones are
    // lowered, and TextBridge has the upper-case folder of its uninstall text with a file name
    // added.
    EXPECT_EQ(EntryText("MGI PhotoSuite", u"ExecutablePath"), "c:\\mgi\\photosuite.exe");
    EXPECT_EQ(EntryText("ArcSoft PhotoImpression", u"ExecutablePath"), "c:\\arcsoft\\photoimpression.exe");
    EXPECT_EQ(EntryText("TextBridge Pro", u"ExecutablePath"), "C:\\PROGRAM FILES\\TB\\TextBridge.exe");
    EXPECT_EQ(EntryNumber("TextBridge Pro", u"SimpleInvoke"), 1u);
    EXPECT_EQ(EntryText("ABBYY FineReader", u"ExecutablePath"), "C:\\ABBYY\\FineReader.exe");
    // For DDE, Invokeparam1 holds the command to execute and Invokeparam2 the application and
    // topic joined by a comma. SimpleInvoke 0 with DDEInvoke 1 marks the entry as one of this
    // kind.
    EXPECT_EQ(EntryText("ABBYY FineReader", u"Invokeparam1"), "[Open(\"%1\")]");
    EXPECT_EQ(EntryText("ABBYY FineReader", u"Invokeparam2"), "FineReader,System");
    EXPECT_EQ(EntryNumber("ABBYY FineReader", u"SimpleInvoke"), 0u);
    EXPECT_EQ(EntryNumber("ABBYY FineReader", u"DDEInvoke"), 1u);
    EXPECT_EQ(EntryNumber("ABBYY FineReader", u"SupportStacks"), 1u);
    EXPECT_EQ(EntryText("ABBYY FineReader", u"SupportedFormats"), "BMP,JPG,GIF,TIF,PDF,SPDF,IPDF");
    EXPECT_EQ(EntryNumber("ABBYY FineReader", u"CustomLink"), 0u);

    // The values stand in their stored order.
    lk::RegKey key;
    ASSERT_EQ(key.Open(HKEY_CURRENT_USER, AnsiToWide(kEntries + "\\Adobe PhotoShop")), ERROR_SUCCESS);
    std::vector<lk::RegValue> values;
    // The values are listed, not read by name, because their order is the point. Photoshop has no
    // ddeexec key here, yet its entry still carries both parameters and DDEInvoke.
    ASSERT_EQ(key.Values(values), ERROR_SUCCESS);
    std::vector<std::string> order;
    for (const lk::RegValue& v : values)
        order.push_back(WideToAnsi(v.name));
    EXPECT_EQ(order, (std::vector<std::string>{"ExecutablePath", "PresentationID", "SimpleInvoke",
                                               "Invokeparam1", "Invokeparam2", "SupportStacks",
                                               "SupportedFormats", "CustomLink", "DDEInvoke"}));
}

// The same two parameters serve another purpose for rundll commands: Invokeparam2 is the path of
// rundll32.exe and Invokeparam1 the entry point with its arguments, while ExecutablePath is the
// library. SimpleInvoke 1 sets this form apart from DDE.
TEST_F(PicturesTest, ARundllCommandGivesItsLibraryAndEntryPoint) {
    Value("Paint.Picture\\shell\\edit\\command", "",
          "rundll32.exe C:\\WINDOWS\\System32\\shimgvw.dll,ImageView_Fullscreen %1");
    ASSERT_EQ(Names(), std::vector<std::string>{"Microsoft Paint"});
    EXPECT_EQ(EntryText("Microsoft Paint", u"ExecutablePath"), "c:\\windows\\system32\\shimgvw.dll");
    EXPECT_EQ(EntryText("Microsoft Paint", u"Invokeparam2"),
              lk::KnownFolderPath(CSIDL_WINDOWS) + "\\rundll32.exe");
    EXPECT_EQ(EntryText("Microsoft Paint", u"Invokeparam1"), "imageview_fullscreen %1");
    EXPECT_EQ(EntryNumber("Microsoft Paint", u"SimpleInvoke"), 1u);
}

TEST_F(PicturesTest, AnEntryOfTheSameNameWinsOverTheDetection) {
    Value("Paint.Picture\\shell\\edit\\command", "", "\"C:\\Windows\\mspaint.exe\" \"%1\"");
    // The user's entry, its name in other case, as keys compare.
    ProgramEntry("microsoft paint", "C:\\Mine\\paint.exe");
    // Paint can be detected here, but only the user's spelling is listed, so no second entry was
    // added.
    EXPECT_EQ(Names(), std::vector<std::string>{"microsoft paint"});
    // The detection's spelling opens the user's key, since registry key names ignore case, and the
    // path in it is untouched.
    EXPECT_EQ(EntryText("Microsoft Paint", u"ExecutablePath"), "C:\\Mine\\paint.exe");
    // The two OmniPage entries are detected afresh each time.
    Value("Omnipage.Document\\shell\\open\\command", "", "\"C:\\Nuance\\OmniPage.exe\" \"%1\"");
    ProgramEntry("Nuance OmniPage", "C:\\Old\\OmniPage.exe");
    EXPECT_EQ(Names(), (std::vector<std::string>{"microsoft paint", "Nuance OmniPage"}));
    // Unlike Paint, the old OmniPage path has been replaced by the detected one.
    EXPECT_EQ(EntryText("Nuance OmniPage", u"ExecutablePath"), "C:\\Nuance\\OmniPage.exe");
}

}  // namespace
