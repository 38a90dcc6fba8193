/*
 * Opens property frames around a test page class and checks when pages are activated, marked
 * dirty, applied and closed. The class is registered under its own CLSID, so the frame creates the
 * pages itself and the tests never hold them; the pages report through a shared record instead.
 * Opening a frame blocks, so each test first hands the responder a function that acts on the open
 * frame, then opens it and reads the record. The last test creates a page directly and checks its
 * answers without any frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Base/Module.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ClassTable.h"
#include "Platform/Com/Memory.h"
#include "Platform/Com/Object.h"
#include "Platform/Ui/Driver.h"
#include "Platform/Ui/PropertyFrame.h"
#include "Platform/Ui/Responder.h"

namespace {

using namespace lk::ui;
namespace drive = lk::ui::driver;

constexpr int kLocation = 204, kOpenFolder = 208;
constexpr CLSID kPageClass = MakeGuid("{5F3A9D3E-0D1C-4E55-9B7A-6C2D8E1F4A10}");

const DialogTemplate kPageDialog{WS_CHILD | DS_CONTROL,
                                 0,
                                 0,
                                 216,
                                 120,
                                 u"",
                                 u"Tahoma",
                                 8,
                                 {{u"", kLocation, WC_EDIT, WS_TABSTOP | ES_AUTOHSCROLL, 7, 7, 150, 12},
                                  {u"Open storage folder when scan is complete", kOpenFolder, WC_BUTTON,
                                   WS_TABSTOP | BS_AUTOCHECKBOX, 7, 25, 200, 10}}};
// The page names these by id: 104 is its title and 105 its help file.
const StringTable kStrings{LANG_NEUTRAL, {{104, u"Storage"}, {105, u"LK4Help.chm"}}};
const lk::ModuleResources kResources{Dialog(103, kPageDialog), Strings(kStrings)};

struct ITestObject : IUnknown {
    static constexpr IID iid = MakeGuid("{0B6B1E9A-7C55-4E0B-A1E4-2B3F5A6C7D80}");
    virtual int Number() = 0;
};

class TestObject : public lk::com::ComObject<TestObject, ITestObject> {
  public:
    int Number() override { return 7; }
};

// What the pages did, for the tests to read.
struct PageRecord {
    std::string applied;
    int applies = 0;
    // Set by a test before the frame opens; the other fields are written by the page.
    bool refuse = false;
    bool sawF1 = false;
    std::string help;
    size_t objects = 0;
    bool deactivated = false;
};
// Shared by all pages of a frame, so with two pages the counts add up. SetUp replaces it for each
// test.
PageRecord g_page;

class TestPage : public lk::com::ComObject<TestPage, PropertyPageBase> {
  public:
    // Counts and records the text before it may refuse, so a refused attempt is seen as well. The
    // dirty mark is cleared only on success; a refused page stays dirty.
    HRESULT Apply() override {
        ++g_page.applies;
        g_page.applied = drive::ReadText(Window(), kLocation);
        if (g_page.refuse)
            return E_FAIL;
        SetDirty(false);
        return S_OK;
    }
    HRESULT Deactivate() override {
        g_page.deactivated = true;
        return PropertyPageBase::Deactivate();
    }
    // Notes the key without consuming it: the base still gets the message, and the help request
    // can follow.
    HRESULT TranslateAccelerator(MSG* msg) override {
        if (msg->message == WM_KEYDOWN && msg->wParam == VK_F1)
            g_page.sawF1 = true;
        return PropertyPageBase::TranslateAccelerator(msg);
    }

  protected:
    // Module, dialog, title, help file and doc string, in that order. The 0 means no doc string,
    // which GetPageInfo reports as null.
    PageResources Resources() const override { return {lk::this_module::Handle(), 103, 104, 105, 0}; }

    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
            case WM_INITDIALOG:
                // Read during WM_INITDIALOG, so a count of 1 shows that the frame passed its
                // objects before it activated the page.
                g_page.objects = Objects().size();
                // The page's parent is a window inside the frame, so the frame itself is two
                // levels up.
                SetWindowTextW(GetParent(GetParent(Window())), u"Larkspan 4.6 Link Properties");
                return TRUE;
            case WM_COMMAND:
                // Typing in the edit arrives as EN_CHANGE; for the check box any notification
                // counts as a change.
                if (HIWORD(static_cast<DWORD>(wParam)) == EN_CHANGE ||
                    LOWORD(static_cast<DWORD>(wParam)) == kOpenFolder)
                    SetDirty(true);
                return TRUE;
            case WM_HELP:
                g_page.help = std::to_string(reinterpret_cast<const HELPINFO*>(lParam)->iCtrlId);
                return TRUE;
            default:
                return FALSE;
        }
    }
};

const lk::com::ClassEntry kClasses[] = {lk::com::Class<TestPage>(kPageClass)};

class PropertyFrameTest : public ::testing::Test {
  protected:
    // Runs once for the whole suite, before the first test, so that creating an object by this
    // CLSID finds the table above.
    static void SetUpTestSuite() {
        lk::com::AddBuiltInClass(kPageClass, [](REFIID riid, void** object) {
            return lk::com::module_local::GetClassObject(kClasses, kPageClass, riid, object);
        });
    }
    void SetUp() override {
        CoInitialize(nullptr);
        g_page = PageRecord{};
        // Attach takes over the reference that MakeObject returns, without adding another.
        object_.Attach(lk::com::MakeObject<TestObject>());
    }
    void TearDown() override {
        // The object is released while COM is still initialised, so this comes before
        // CoUninitialize.
        object_.Reset();
        CoUninitialize();
    }

    // Returns only when the frame has closed. The array holds the same class twice, so pageCount
    // may be 1 or 2, and each page is an object of its own.
    HRESULT OpenFrame(ULONG pageCount = 1) {
        IUnknown* objects[] = {object_.Get()};
        CLSID pages[] = {kPageClass, kPageClass};
        return OleCreatePropertyFrame(nullptr, 0, 0, u"Link", 1, objects, pageCount, pages, 0x0409, 0,
                                      nullptr);
    }

    ScriptedResponder responder_;
    ComPtr<TestObject> object_;
};

TEST_F(PropertyFrameTest, APageIsShownEditedAndApplied) {
    responder_.OnNextDialog([](HWND frame) {
        HWND page = PropertyFramePage(frame);
        ASSERT_TRUE(page);
        EXPECT_EQ(GetParent(GetParent(page)), frame);
        EXPECT_EQ(drive::ReadText(frame), "Larkspan 4.6 Link Properties");
        EXPECT_FALSE(drive::IsEnabled(frame, kPropertyFrameApply));
        // Typing sends EN_CHANGE, the page marks itself dirty, and the frame then enables its
        // Apply button.
        drive::Type(page, kLocation, "C:\\Scans");
        EXPECT_TRUE(drive::IsEnabled(frame, kPropertyFrameApply));
        drive::PressF1(page, kLocation);
        drive::Click(frame, IDOK);
    });
    EXPECT_EQ(OpenFrame(), S_OK);
    EXPECT_EQ(g_page.objects, 1u);
    EXPECT_EQ(g_page.applies, 1);
    EXPECT_EQ(g_page.applied, "C:\\Scans");
    EXPECT_TRUE(g_page.sawF1);  // the frame handed the key to the page first
    EXPECT_EQ(g_page.help, "204");
    EXPECT_TRUE(g_page.deactivated);
    EXPECT_EQ(responder_.dialogs(), (std::vector<WString>{u"Larkspan 4.6 Link Properties"}));
}

TEST_F(PropertyFrameTest, ARefusedApplyKeepsTheFrameOpen) {
    // Set after SetUp has replaced the record and before the frame opens. OK then calls Apply once
    // and the frame stays; Cancel closes it without a second call, so the count is 1.
    g_page.refuse = true;
    responder_.OnNextDialog([](HWND frame) {
        HWND page = PropertyFramePage(frame);
        drive::Click(page, kOpenFolder);
        drive::Click(frame, IDOK);
        EXPECT_TRUE(IsWindow(frame));
        EXPECT_TRUE(IsWindowVisible(page));
        drive::Click(frame, IDCANCEL);
    });
    EXPECT_EQ(OpenFrame(), S_OK);
    EXPECT_EQ(g_page.applies, 1);
}

TEST_F(PropertyFrameTest, EveryDirtyPageIsApplied) {
    responder_.OnNextDialog([](HWND frame) {
        HWND first = PropertyFramePage(frame);
        drive::Type(first, kLocation, "D:\\First");
        ASSERT_TRUE(SelectPropertyPage(frame, 1));
        HWND second = PropertyFramePage(frame);
        EXPECT_NE(second, first);
        EXPECT_FALSE(IsWindowVisible(first));
        drive::Click(second, kOpenFolder);
        // Two pages have the indexes 0 and 1, so 2 is refused.
        EXPECT_FALSE(SelectPropertyPage(frame, 2));
        // The first page is hidden but still dirty, so one click applies both pages and the count
        // reaches 2. Cancel afterwards adds nothing.
        drive::Click(frame, kPropertyFrameApply);
        EXPECT_FALSE(drive::IsEnabled(frame, kPropertyFrameApply));  // all clean again
        drive::Click(frame, IDCANCEL);
    });
    EXPECT_EQ(OpenFrame(2), S_OK);
    EXPECT_EQ(g_page.applies, 2);
}

TEST_F(PropertyFrameTest, ACleanPageIsNotApplied) {
    responder_.OnNextDialog([](HWND frame) { drive::Click(frame, IDOK); });
    EXPECT_EQ(OpenFrame(), S_OK);
    EXPECT_EQ(g_page.applies, 0);
    // No class is registered under this id, so the frame has no page to create and the call fails.
    CLSID missing = MakeGuid("{00000000-1111-2222-3333-444444444444}");
    OCPFIPARAMS params;
    params.cPages = 1;
    params.lpPages = &missing;
    EXPECT_TRUE(FAILED(OleCreatePropertyFrameIndirect(&params)));
}

TEST_F(PropertyFrameTest, ThePageBaseFollowsThePropertyPageRules) {
    ComPtr<IPropertyPage> page;
    ASSERT_EQ(CoCreateInstance(kPageClass, nullptr, CLSCTX_INPROC_SERVER, IID_IPropertyPage, page.AsOut()),
              S_OK);
    PROPPAGEINFO info;
    ASSERT_EQ(page->GetPageInfo(&info), S_OK);
    EXPECT_EQ(WStringView(info.pszTitle), u"Storage");
    EXPECT_EQ(WStringView(info.pszHelpFile), u"LK4Help.chm");
    EXPECT_EQ(info.pszDocString, nullptr);
    // The template's width of 216 dialog units becomes 324 pixels, at 6 pixels for 4 units.
    EXPECT_EQ(info.size.cx, 216 * 6 / 4);
    // The page allocates these strings with the COM allocator and the caller owns them.
    CoTaskMemFree(info.pszTitle);
    CoTaskMemFree(info.pszHelpFile);
    EXPECT_EQ(page->Activate(nullptr, nullptr, TRUE), E_POINTER);
    EXPECT_EQ(page->IsPageDirty(), S_FALSE);
    EXPECT_EQ(page->SetObjects(1, nullptr), E_POINTER);
    EXPECT_EQ(page->Show(SW_SHOW), E_UNEXPECTED);  // no window before Activate
}

}  // namespace
