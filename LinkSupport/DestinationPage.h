// What the links' property pages share: the page base with its help (topic, F1, WM_HELP, the
// context popups) and its dirty mark, and the helpers of a destination page: the store behind
// the page, the destination key below the custom profile, the link engine's key path, the
// settings read from the key, the text of a control and the error balloon of a field.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ConfigStore/ILarkspanConfig.h"
#include "LinkSupport/PageHelp.h"
#include "LinkSupport/ThemedDlg.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Registry/RegKey.h"
#include "Platform/Ui/PropertyPage.h"
#include "Platform/Ui/Window.h"

// The store among the page's objects (the first one), or null; the objects keep it alive.
ILarkspanConfig* PageStore(const std::vector<ComPtr<IUnknown>>& objects);

// The destination key below the custom profile: profile + "\" + LinkConfig, naming a new
// "*GUID*" destination when the configuration has none yet; empty without a store.
std::string DestinationKeyPath(ILarkspanConfig* store, _LKCONFIG** config);

// The link engine's settings path + suffix + the signature's path part; E_UNEXPECTED when the
// signature names no engine that can be created.
HRESULT PageLinkKeyPath(std::string_view signature, std::string& path, std::string_view suffix);

// A string value as a page reads it: REG_SZ or REG_EXPAND_SZ (not expanded), whatever its
// length; anything else reads as empty.
std::string ReadSettingText(const lk::RegKey& key, WStringView name);

std::string ControlText(HWND dialog, int id);

// The error balloon of an edit field, title and text from the component's strings.
void ShowErrorBalloon(HWND dialog, int id, UINT titleId, UINT textId);

// Puts a corrected text back into a field, the caret where given; updating is set meanwhile so
// that the page does not take the change for the user's.
void PutBackText(HWND dialog, int id, const std::string& text, int caret, bool& updating);

// The page base of a link: LinkImpl is the link's class layers, each page keeps one.
template <class LinkImpl>
class LinkPage : public lk::ui::PropertyPageBase, protected CThemedDlg {
  public:
    using Impl = LinkImpl;

    HRESULT Help(LPCOLESTR) override {
        PageHelp().OpenTopic();
        if (const int focus = HelpFocus())
            SetFocus(Item(focus));
        return S_OK;
    }
    HRESULT TranslateAccelerator(MSG* msg) override { return PageHelp().TranslateAccelerator(Window(), msg); }

  protected:
    // Marks the page dirty; the site hears of it once.
    void MarkDirty() { SetDirty(true); }
    // WM_INITDIALOG of a page: the visual-style background, and the dialog a control parent.
    void InitPageDialog() {
        ThemeDialog(Window());
        SetWindowLongW(Window(), GWL_EXSTYLE, GetWindowLongW(Window(), GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
    }
    bool HandleHelp(UINT message, LPARAM lParam) {
        if (message != WM_HELP)
            return false;
        PageHelp().OnHelp(reinterpret_cast<const HELPINFO*>(lParam));
        return true;
    }
    // The page's help topic in the help file, and the popup topics of its controls.
    virtual const char* Anchor() const = 0;
    virtual std::span<const CPageHelp::Topic> Topics() const = 0;
    // The control that gets the focus once the help is open; 0 for none.
    virtual int HelpFocus() const { return 0; }

    LinkImpl impl_;

  private:
    CPageHelp& PageHelp() {
        if (!help_)
            help_ = std::make_unique<CPageHelp>("LK4Help\\LK4Help.htm", Anchor(), "LK4Help", Topics());
        return *help_;
    }
    std::unique_ptr<CPageHelp> help_;
};

// The strings of a field's balloons: the title, the text for a refused character and, for a
// port, the text for a number past 65535.
struct FieldBalloons {
    UINT title;
    UINT characters;
    UINT range = 0;
};

// Filters a host field as it changes: characters other than letters, digits, "-" and "." are
// taken out with a balloon; the text is cut to length.
void FilterHostField(HWND dialog, int id, size_t length, FieldBalloons balloons, bool& updating);

// Filters a number field as it changes: non-digits are taken out with a balloon, leading zeros
// dropped; a port past 65535 becomes 65535 with a balloon.
void FilterDigitsField(HWND dialog, int id, bool port, FieldBalloons balloons, bool& updating);
