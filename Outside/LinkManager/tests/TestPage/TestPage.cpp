// A COM server with one property page for the tests of `lkhost page`: an edit, a check box, a
// drop-down list, the number of objects it was given and a button that asks before it clears the edit. Apply
// stores them under kTestPageKey and refuses (E_FAIL) an empty text; a '?' in the text gets a balloon tip.
#include "Outside/LinkManager/tests/TestPage/TestPage.h"
#include "LinkSupport/ServerModule.h"
#include "Platform/Base/Module.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Object.h"
#include "Platform/Registry/Registry.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/PropertyPage.h"
#include "Platform/Ui/Resources.h"

namespace {

using namespace lk::ui;

// Takes the length from the call's result, so an empty control gives an empty string. The buffer
// holds 255 characters and the terminator; a longer text is cut.
WString TextOf(HWND dialog, int id) {
    WCHAR text[256];
    return WString(text, static_cast<size_t>(GetDlgItemTextW(dialog, id, text, 256)));
}

class CTestPage : public lk::com::ComObject<CTestPage, PropertyPageBase> {
  public:
    // The text is checked before the key is created, so a refused Apply leaves the registry as it
    // was and the page still dirty.
    HRESULT Apply() override {
        HWND page = Window();
        WString text = TextOf(page, kTestPageText);
        if (text.empty())
            return E_FAIL;
        HKEY key = nullptr;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, kTestPageKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                            nullptr) != ERROR_SUCCESS)
            return E_FAIL;
        // The comparison yields exactly 1 or 0, the number that the tests read back as "1" or "0".
        DWORD check = IsDlgButtonChecked(page, kTestPageCheck) == BST_CHECKED;
        WString choice = TextOf(page, kTestPageChoice);
        // The size is in bytes and includes the terminator: "abc" is stored as (3 + 1) * 2 = 8
        // bytes.
        RegSetValueExW(key, u"Text", 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                       static_cast<DWORD>((text.size() + 1) * sizeof(WCHAR)));
        RegSetValueExW(key, u"Checked", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&check), sizeof(check));
        RegSetValueExW(key, u"Choice", 0, REG_SZ, reinterpret_cast<const BYTE*>(choice.c_str()),
                       static_cast<DWORD>((choice.size() + 1) * sizeof(WCHAR)));
        RegCloseKey(key);
        // Only a successful Apply reaches this line; from here Apply has nothing to do until
        // another control changes.
        SetDirty(false);
        return S_OK;
    }

  protected:
    // 103 is the dialog and 104 the title string; both must match the ids in kResources.
    PageResources Resources() const override { return {lk::this_module::Handle(), 103, 104, 0, 0}; }

    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM) override {
        if (message == WM_INITDIALOG) {
            // "Daily" is added first and so gets index 0, which is selected below. Selecting by
            // message sends no CBN_SELCHANGE, so the page does not turn dirty by opening.
            for (const char16_t* item : {u"Daily", u"Weekly"})
                SendDlgItemMessageW(Window(), kTestPageChoice, CB_ADDSTRING, 0,
                                    reinterpret_cast<LPARAM>(item));
            SendDlgItemMessageW(Window(), kTestPageChoice, CB_SETCURSEL, 0, 0);
            // Shows how many objects the frame passed, 0 without any and 1 with lkhost's --store,
            // which is how a test can see them from outside.
            SetDlgItemTextW(Window(), kTestPageObjects, Utf8ToWide(std::to_string(Objects().size())).c_str());
            return TRUE;
        }
        if (message != WM_COMMAND)
            return FALSE;
        // WM_COMMAND carries the control's id in the low word and the notification in the high
        // word; both are needed to tell a change from, say, a mere focus move.
        WORD id = LOWORD(static_cast<DWORD>(wParam)), code = HIWORD(static_cast<DWORD>(wParam));
        if (id == kTestPageText && code == EN_CHANGE) {
            // The whole text is searched at each change. The tip only warns: the '?' stays in the
            // edit and Apply would store it.
            if (TextOf(Window(), kTestPageText).find(u'?') != WString::npos) {
                EDITBALLOONTIP tip{sizeof(EDITBALLOONTIP), u"Unacceptable character",
                                   u"A text cannot contain ?", TTI_ERROR};
                SendDlgItemMessageW(Window(), kTestPageText, EM_SHOWBALLOONTIP, 0,
                                    reinterpret_cast<LPARAM>(&tip));
            }
            SetDirty(true);
        } else if ((id == kTestPageCheck && code == BN_CLICKED) ||
                   (id == kTestPageChoice && code == CBN_SELCHANGE)) {
            SetDirty(true);
        } else if (id == kTestPageClear && code == BN_CLICKED &&
                   MessageBoxW(Window(), u"Clear the text?", u"Test page", MB_YESNO | MB_ICONQUESTION) ==
                       IDYES) {
            // Emptying the edit raises EN_CHANGE, so the branch above marks the page dirty and
            // none of that is repeated here. With any answer but Yes the text and the dirty state
            // stay as they are.
            SetDlgItemTextW(Window(), kTestPageText, u"");
        }
        return TRUE;
    }
};

// The controls are created in this order, which is also the tab order. The drop-down list's height
// of 40 includes its opened list.
const DialogTemplate kPageDialog{
    WS_CHILD | DS_CONTROL,
    0,
    0,
    200,
    80,
    u"",
    u"Tahoma",
    8,
    {{u"", kTestPageText, WC_EDIT, WS_TABSTOP | ES_AUTOHSCROLL, 7, 7, 150, 12},
     {u"Remember the text", kTestPageCheck, WC_BUTTON, WS_TABSTOP | BS_AUTOCHECKBOX, 7, 25, 150, 10},
     {u"Clear", kTestPageClear, WC_BUTTON, WS_TABSTOP, 7, 40, 50, 14},
     {u"", kTestPageChoice, WC_COMBOBOX, WS_TABSTOP | CBS_DROPDOWNLIST, 7, 58, 100, 40},
     {u"", kTestPageObjects, WC_STATIC, 0, 120, 40, 20, 10}}};
const StringTable kStrings{LANG_NEUTRAL, {{104, u"Test"}}};

// NoRemove keeps the shared AppID key when the server is unregistered.
const lk::com::RegistryScript kAppIdScript{
    uR"(HKCR
{
  NoRemove AppID
  {
    '%APPID%' = s 'LkTestPage'
  }
})"};

// The class id is spelled out here and has to stay equal to CLSID_LkTestPage. NoRemove protects
// the CLSID key that all classes share, while ForceRemove clears this class's own key before
// writing it anew.
const lk::com::RegistryScript kPageScript{
    uR"(HKCR
{
  LkTest.Page.1 = s 'TestPage Class'
  {
    CLSID = s '{7C1E4A52-3B9D-4F06-8E2A-5D4C3B2A1908}'
  }
  NoRemove CLSID
  {
    ForceRemove {7C1E4A52-3B9D-4F06-8E2A-5D4C3B2A1908} = s 'TestPage Class'
    {
      ProgID = s 'LkTest.Page.1'
      InprocServer32 = s '%MODULE%'
      {
        val ThreadingModel = s 'Apartment'
      }
    }
  }
})"};

// Ties the class id to the C++ class and to registry script 102.
const lk::com::ClassEntry kClasses[] = {lk::com::Class<CTestPage>(CLSID_LkTestPage, 102)};
const lk::ModuleResources kResources{lk::Resource::Of(101, kAppIdScript), lk::Resource::Of(102, kPageScript),
                                     Dialog(103, kPageDialog), Strings(kStrings)};

class CTestPageModule : public lk::link::ServerModule {
  public:
    CTestPageModule() : ServerModule({u"{7C1E4A52-3B9D-4F06-8E2A-5D4C3B2A1909}", kClasses}) {}
};
// Defined after kClasses and kResources, since objects in one source file are initialized in order
// and the constructor uses kClasses.
CTestPageModule _Module;

}  // namespace

LK_SERVER_EXPORTS(_Module)
