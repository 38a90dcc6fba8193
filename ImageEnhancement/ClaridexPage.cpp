/*
 * Runs the settings page as a round trip between one settings string and the dialog's controls.
 * OnInit reads the string from the first object that offers it; ShowSettings parses it into the
 * fields, resolves combinations that exclude each other and updates the controls. User commands
 * adjust the controls and mark the page dirty, and Apply reads them back, composes a new string
 * and hands it to the objects. These steps share the current string, the stored default, the mode
 * and the fields, so the colour mode has to be known before parsing and the controls read before
 * composing.
 */
#include "ImageEnhancement/ClaridexPage.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "ConfigStore/IScannerDriver.h"
#include "ImageEnhancement/ILK4ClaridexCOM.h"
#include "ImageEnhancement/SettingsString.h"
#include "LinkSupport/ResourceString.h"
#include "Platform/Base/Module.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Window.h"

namespace {

constexpr int kAutomatic = 4;  // rotation code and list position of "Automatic"

const CPageHelp::Topic kTopics[] = {
    {IDC_CLARIDEX_MODE, 12400},         {IDC_CLARIDEX_DROPOUT_COLOR, 12401}, {IDC_CLARIDEX_ROTATION, 12402},
    {IDC_CLARIDEX_BIT_DEPTH, 12403},    {IDC_CLARIDEX_AUTOCROP, 12404},      {IDC_CLARIDEX_STRAIGHTEN, 12405},
    {IDC_CLARIDEX_EDGE_CLEANUP, 12406}, {IDC_CLARIDEX_DESPECKLE, 12407},     {IDC_CLARIDEX_DROPOUT, 12408},
    {IDC_CLARIDEX_SKIP_BLANK, 12409},   {IDC_CLARIDEX_AUTOCOLOR, 12410},     {IDC_CLARIDEX_FLIP, 12411}};

// The lists and the strings that fill them.
struct ListStrings {
    int id;
    UINT first;
    UINT last;
};
// The entries are added in id order and their positions serve as setting codes: ids 2002 to 2006
// become rotation 0 to 4, so 2006 has to be the entry for kAutomatic.
constexpr ListStrings kLists[] = {{IDC_CLARIDEX_MODE, 2000, 2001},
                                  {IDC_CLARIDEX_ROTATION, 2002, 2006},
                                  {IDC_CLARIDEX_DROPOUT_COLOR, 2007, 2009},
                                  {IDC_CLARIDEX_BIT_DEPTH, 2010, 2014}};

std::string Flag(bool on) {
    return on ? "1" : "0";
}

// The key's fields from the first of the sources whose value has all `count` of them
// non-empty (the last field is the rest of the value).
std::optional<std::vector<std::string>> FieldsOf(std::string_view key, size_t count,
                                                 std::initializer_list<std::string_view> sources) {
    for (std::string_view source : sources) {
        std::string rest = GetSettingValue(source, key);
        std::vector<std::string> fields(count);
        for (size_t k = 0; k + 1 < count; ++k)
            SplitSettingValue(fields[k], rest, ':');
        fields[count - 1] = rest;
        bool complete = true;
        for (const std::string& field : fields)
            complete = complete && !field.empty();
        // A source with an empty field is passed over whole, so the result never mixes two
        // sources. For a count of 3, "1:5:10" is complete, while "1::10" is not.
        if (complete)
            return fields;
    }
    return std::nullopt;
}

// The fields as one value, ":" between them.
std::string Join(std::initializer_list<std::string> fields) {
    std::string value;
    for (auto field = fields.begin(); field != fields.end(); ++field)
        value += (field == fields.begin() ? "" : ":") + *field;
    return value;
}

// A null BSTR counts as empty text, which covers a call that succeeded without giving a string.
std::string Ansi(BSTR text) {
    return text ? WideToAnsi(WStringView(text, SysStringLen(text))) : std::string();
}

// Sends the message to every descendant of the window, each child's own children before its
// next sibling.
void BroadcastToDescendants(HWND window, UINT message) {
    for (HWND child = GetTopWindow(window); child; child = GetWindow(child, GW_HWNDNEXT)) {
        SendMessageW(child, message, 0, 0);
        if (GetTopWindow(child))
            BroadcastToDescendants(child, message);
    }
}

}  // namespace

CLK4ClaridexConfig::CLK4ClaridexConfig()
    : help_("LK4Help\\LK4Help.htm", "#claridex_settings_tab.htm", "LK4Help", kTopics) {}

lk::ui::PropertyPageBase::PageResources CLK4ClaridexConfig::Resources() const {
    return {lk::this_module::Handle(), 102, 103, 104, 105};
}

HRESULT CLK4ClaridexConfig::IsPageDirty() {
    return dirty_ ? S_OK : S_FALSE;
}

HRESULT CLK4ClaridexConfig::Help(LPCOLESTR) {
    help_.OpenTopic();
    SetFocus(Item(IDC_CLARIDEX_AUTOCROP));
    return S_OK;
}

HRESULT CLK4ClaridexConfig::TranslateAccelerator(MSG* msg) {
    return help_.TranslateAccelerator(Window(), msg);
}

INT_PTR CLK4ClaridexConfig::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            OnInit();
            return TRUE;
        case WM_HELP:
            help_.OnHelp(reinterpret_cast<const HELPINFO*>(lParam));
            return TRUE;
        case WM_STYLECHANGING:
            // Keeps WS_EX_CONTROLPARENT in whatever extended style is being set, since without it
            // the Tab key in the surrounding dialog would not move into the page's controls.
            if (static_cast<int>(wParam) == GWL_EXSTYLE)
                reinterpret_cast<STYLESTRUCT*>(lParam)->styleNew |= WS_EX_CONTROLPARENT;
            return FALSE;
        case ReloadSettingsMessage:
            // Parses current_ again and asks for the active configuration's colour mode and duplex
            // state anew. Edits that are not yet composed into current_ are overwritten by this.
            ShowSettings(current_, false);
            return TRUE;
        case WM_COMMAND:
            OnCommand(LOWORD(static_cast<DWORD>(wParam)), HIWORD(static_cast<DWORD>(wParam)));
            return TRUE;
        default:
            return FALSE;
    }
}

void CLK4ClaridexConfig::OnInit() {
    ThemeDialog(Window());
    for (const ListStrings& list : kLists)
        for (UINT id = list.first; id <= list.last; ++id)
            SendDlgItemMessageW(Window(), list.id, CB_ADDSTRING, 0,
                                reinterpret_cast<LPARAM>(AnsiToWide(LoadResourceString(id)).c_str()));
    current_.clear();
    storedDefault_.clear();
    store_.Reset();
    // The first object with the interface supplies the text for the page, while
    // ApplySettingsToObjects later writes to every one that has it.
    for (const ComPtr<IUnknown>& object : Objects()) {
        ComPtr<IClaridexSettings> settings;
        if (object && SUCCEEDED(object->QueryInterface(IID_IClaridexSettings, settings.AsOut()))) {
            BSTR text = nullptr;
            if (SUCCEEDED(settings->GetSettings(&text)))
                current_ = Ansi(text);
            SysFreeString(text);
            break;
        }
    }
    for (const ComPtr<IUnknown>& object : Objects())
        if (object && SUCCEEDED(object->QueryInterface(IID_ILarkspanConfig, store_.AsOut())))
            break;
    if (store_) {
        BSTR name = SysAllocString(u"Default/ClaridexConfig"), value = nullptr;
        if (SUCCEEDED(store_->GetConfigRegistryString(name, &value)))
            storedDefault_ = Ansi(value);
        SysFreeString(value);
        SysFreeString(name);
    }
    mode_ = current_.empty() ? 0 : 1;
    // Comes last, since it needs the filled lists and, through ActiveConfig, the store. The true
    // keeps a flip correction made while loading from marking the page dirty.
    ShowSettings(current_, true);
}

// Gives null when there is no store or the store's call fails, so callers test it before use.
// Flags set through the pointer go straight into the structure the store gave.
_LKCONFIG* CLK4ClaridexConfig::ActiveConfig() const {
    _LKCONFIG* config = nullptr;
    return store_ && SUCCEEDED(store_->GetActiveConfig(&config)) ? config : nullptr;
}

bool CLK4ClaridexConfig::IsLocked() const {
    const _LKCONFIG* config = ActiveConfig();
    return config && (config->flags & LKCNFGFLAG_PRELOCK) && (config->flags & LKCNFGFLAG_LOCK);
}

// Creates the configured scanner's driver and looks for FLIPBACKSIDE in its capability text. A
// missing configuration, a driver that cannot be created and a failed query all count as no.
// ShowSettings calls this on every refresh, so each refresh with a configuration creates the
// driver again.
bool CLK4ClaridexConfig::FlipPossible(const _LKCONFIG* config) const {
    if (!config)
        return false;
    ComPtr<IScannerDriver> driver;
    if (FAILED(CoCreateInstance(config->hwguid, nullptr, CLSCTX_ALL, IID_IScannerDriver, driver.AsOut())))
        return false;
    BSTR capabilities = nullptr;
    bool possible = SUCCEEDED(driver->GetCapabilities(&capabilities)) &&
                    Ansi(capabilities).find("FLIPBACKSIDE") != std::string::npos;
    SysFreeString(capabilities);
    return possible;
}

bool CLK4ClaridexConfig::Checked(int id) const {
    return IsDlgButtonChecked(Window(), id) == BST_CHECKED;
}
void CLK4ClaridexConfig::Check(int id, bool on) {
    CheckDlgButton(Window(), id, on ? BST_CHECKED : BST_UNCHECKED);
}
void CLK4ClaridexConfig::Enable(int id, bool on) {
    EnableWindow(Item(id), on ? TRUE : FALSE);
}
int CLK4ClaridexConfig::Selection(int id) const {
    return static_cast<int>(SendDlgItemMessageW(Window(), id, CB_GETCURSEL, 0, 0));
}
void CLK4ClaridexConfig::Select(int id, int position) {
    SendDlgItemMessageW(Window(), id, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
}

// An empty text leaves all fields as they are, which is why ShowSettings resets them itself when
// the mode is off. colorMode_ has to be set before the call, for the bit depth check at the end.
void CLK4ClaridexConfig::ParseSettings(const std::string& text) {
    if (text.empty())
        return;
    const std::string builtIn = BuildDefaultSettings();
    // Each key falls back on its own: one that is missing or incomplete in the text comes from the
    // stored default, then from the built-in settings, while its neighbours can still come from
    // the text.
    auto fields = [&](std::string_view key, size_t count) {
        return FieldsOf(key, count, {text, storedDefault_, builtIn});
    };
    if (auto f = fields("AutoCrop=", 5)) {
        autoCrop_ = (*f)[0] == "1";
        std::copy(f->begin() + 1, f->end(), cropMargins_.begin());
    }
    if (auto f = fields("AutoDeskew=", 1))
        straighten_ = (*f)[0] == "1";
    if (auto f = fields("AutoColorDetect=", 2)) {
        autoColor_ = (*f)[0] == "1";
        colorThreshold_ = (*f)[1];
    }
    if (auto f = fields("BlankPageRemoval=", 2)) {
        blankPage_ = (*f)[0] == "1";
        blankThreshold_ = (*f)[1];
    }
    if (auto f = fields("EdgeCleanup=", 5)) {
        edgeCleanup_ = (*f)[0] == "1";
        std::copy(f->begin() + 1, f->end(), edgeMargins_.begin());
    }
    if (auto f = fields("Despeckle=", 3)) {
        despeckle_ = (*f)[0] == "1";
        despeckleRadius_ = (*f)[1];
        despeckleNumber_ = (*f)[2];
    }
    if (auto f = fields("RotateImage=", 1))
        rotation_ = ReadInt((*f)[0]);
    if (auto f = fields("ColorDropout=", 2)) {
        // The stored code is the list position plus one, with 0 for off: "2:30" gives position 1
        // and tolerance 30, "0:30" gives no dropout and position -1. ComposeSettings reverses
        // this.
        dropout_ = (*f)[0] != "0";
        dropoutPosition_ = ReadInt((*f)[0]) - 1;
        dropoutTolerance_ = (*f)[1];
    }
    // The custom colour is taken from the text alone, with no default behind it. ComposeSettings
    // has no entry for it, so it travels on in the untouched remainder.
    auto custom = FieldsOf("ColorDropCustom=", 3, {text});
    customRed_ = custom ? (*custom)[0] : "";
    customGreen_ = custom ? (*custom)[1] : "";
    customBlue_ = custom ? (*custom)[2] : "";
    if (auto f = fields("CDThresholdBackground=", 2)) {
        dropThreshold_ = (*f)[0];
        dropBackground_ = (*f)[1];
    }
    if (auto f = fields("BDR=", 3)) {
        bitDepthType_ = ReadInt((*f)[0]);
        bitDepthSensitivity_ = (*f)[1];
        bitDepthThreshold_ = (*f)[2];
    }
    if (auto f = fields("FlipBackSide=", 1))
        flip_ = (*f)[0] == "1";
    // Where a bit depth choice applies, a value outside 0 to 4 becomes 2. One such value is the -1
    // that ShowSettings sets for a colour mode without that choice.
    if ((colorMode_ == 1 || autoColor_) && (bitDepthType_ < 0 || bitDepthType_ > 4))
        bitDepthType_ = 2;
}

std::string CLK4ClaridexConfig::ComposeSettings() const {
    // Turned off, the configuration carries no settings string at all.
    if (mode_ == 0)
        return {};
    // Starts from the text in use, or the stored default if there is none, and takes out each key
    // that is written anew. Of "RotateImage=1;Other=7;" just "Other=7;" stays and is appended, so
    // keys this page does not know survive an edit.
    std::string remainder = current_.empty() ? storedDefault_ : current_;
    const std::pair<std::string_view, std::string> entries[] = {
        {"AutoCrop=",
         Join({Flag(autoCrop_), cropMargins_[0], cropMargins_[1], cropMargins_[2], cropMargins_[3]})},
        {"AutoDeskew=", Flag(straighten_)},
        {"AutoColorDetect=", Join({Flag(autoColor_), colorThreshold_})},
        {"BlankPageRemoval=", Join({Flag(blankPage_), blankThreshold_})},
        {"EdgeCleanup=",
         Join({Flag(edgeCleanup_), edgeMargins_[0], edgeMargins_[1], edgeMargins_[2], edgeMargins_[3]})},
        {"Despeckle=", Join({Flag(despeckle_), despeckleRadius_, despeckleNumber_})},
        {"RotateImage=", std::to_string(rotation_)},
        {"ColorDropout=", Join({std::to_string(dropout_ ? dropoutPosition_ + 1 : 0), dropoutTolerance_})},
        {"CDThresholdBackground=", Join({dropThreshold_, dropBackground_})},
        {"BDR=", Join({std::to_string(bitDepthType_), bitDepthSensitivity_, bitDepthThreshold_})},
        {"FlipBackSide=", Flag(flip_)},
    };
    std::string result;
    for (const auto& [key, value] : entries) {
        result += std::string(key) + value + ";";
        if (HasSettingEntry(remainder, key))
            RemoveSettingEntry(remainder, std::string(key) + GetSettingValue(remainder, key) + ";");
    }
    // OnAutoColor may append an entry to the composed string, so the remainder has to end with a
    // separator.
    if (!remainder.empty() && remainder.back() != ';')
        remainder += ';';
    return result + remainder;
}

void CLK4ClaridexConfig::ResetPageFields() {
    autoCrop_ = straighten_ = autoColor_ = blankPage_ = edgeCleanup_ = despeckle_ = dropout_ = flip_ = false;
    rotation_ = dropoutPosition_ = bitDepthType_ = -1;
}

void CLK4ClaridexConfig::ShowSettings(std::string text, bool initialising) {
    Select(IDC_CLARIDEX_MODE, mode_);
    // Clears only the local copy of the text. current_ stays, so turning the mode on again before
    // applying brings the earlier settings back.
    if (mode_ == 0) {
        ResetPageFields();
        text.clear();
    }
    const _LKCONFIG* config = ActiveConfig();
    colorMode_ = config ? static_cast<LONG>(config->DataType) : 1;
    const bool flipPossible = FlipPossible(config);
    ParseSettings(text);

    duplex_ = config && config->Duplex != 0;
    if (!duplex_) {
        // Dropping a flip that was on changes what would be stored, so the page becomes dirty,
        // except during loading.
        if (flip_ && !initialising)
            SetPageDirty(1);
        flip_ = false;
    }
    // Despeckle and bit depth belong to colour mode 1; auto colour keeps them available in the
    // other modes too.
    if (colorMode_ != 1 && !autoColor_) {
        despeckle_ = false;
        bitDepthType_ = -1;
    }
    if (colorMode_ == 4 && !autoColor_) {
        dropout_ = false;
        dropoutPosition_ = -1;
    }

    if (rotation_ < -1 || rotation_ > 4)
        rotation_ = 0;
    Select(IDC_CLARIDEX_ROTATION, rotation_);
    // Automatic rotation turns on straightening and cropping, and straightening alone turns on
    // cropping. OnCommand keeps the same rule while the user clicks.
    if (rotation_ == kAutomatic)
        autoCrop_ = straighten_ = true;
    if (straighten_)
        autoCrop_ = true;

    Check(IDC_CLARIDEX_AUTOCROP, autoCrop_);
    Check(IDC_CLARIDEX_STRAIGHTEN, straighten_);
    Check(IDC_CLARIDEX_AUTOCOLOR, autoColor_);
    Check(IDC_CLARIDEX_SKIP_BLANK, blankPage_);
    Check(IDC_CLARIDEX_EDGE_CLEANUP, edgeCleanup_);
    Check(IDC_CLARIDEX_FLIP, flip_);
    Enable(IDC_CLARIDEX_FLIP, rotation_ != kAutomatic && duplex_);
    // Unchecked as well as hidden, because ReadPageControls reads the box even when it cannot be
    // seen.
    if (!flipPossible) {
        Check(IDC_CLARIDEX_FLIP, false);
        ShowWindow(Item(IDC_CLARIDEX_FLIP), SW_HIDE);
    }

    if (bitDepthType_ < -1 || bitDepthType_ > 4)
        bitDepthType_ = 0;
    // Bit depth 2 and auto colour both rule out dropout, so a text that has bit depth type 2 and a
    // dropout colour shows the dropout switched off and its box disabled.
    const bool noDropout = bitDepthType_ == 2 || autoColor_;
    if (noDropout) {
        dropout_ = false;
        dropoutPosition_ = -1;
    }
    if (bitDepthType_ != 0 && bitDepthType_ != 2)
        despeckle_ = false;
    Select(IDC_CLARIDEX_BIT_DEPTH, bitDepthType_);

    if (dropoutPosition_ < -1 || dropoutPosition_ > 3) {
        dropoutPosition_ = -1;
        dropout_ = false;
    }
    Select(IDC_CLARIDEX_DROPOUT_COLOR, dropoutPosition_);
    Enable(IDC_CLARIDEX_DROPOUT_COLOR, dropout_);
    Enable(IDC_CLARIDEX_DROPOUT, !noDropout);
    Check(IDC_CLARIDEX_DROPOUT, dropout_);

    Enable(IDC_CLARIDEX_DESPECKLE, bitDepthType_ == 0 || bitDepthType_ == 2);
    Check(IDC_CLARIDEX_DESPECKLE, despeckle_);
    // Has to come last: it takes back enabling done above, such as that of the flip box when the
    // mode is off.
    EnablePageControls(mode_ > 0);
}

// Enables just the controls in the first list. Despeckle, dropout, its colours and flip are at
// most disabled here, since ShowSettings has already decided on them.
void CLK4ClaridexConfig::EnablePageControls(bool enable) {
    for (int id : {IDC_CLARIDEX_AUTOCROP, IDC_CLARIDEX_STRAIGHTEN, IDC_CLARIDEX_AUTOCOLOR,
                   IDC_CLARIDEX_SKIP_BLANK, IDC_CLARIDEX_ROTATION, IDC_CLARIDEX_EDGE_CLEANUP,
                   IDC_CLARIDEX_BIT_DEPTH, IDC_CLARIDEX_BIT_DEPTH_LABEL, IDC_CLARIDEX_ROTATE_LABEL})
        Enable(id, enable);
    if (!enable)
        for (int id :
             {IDC_CLARIDEX_DESPECKLE, IDC_CLARIDEX_DROPOUT, IDC_CLARIDEX_DROPOUT_COLOR, IDC_CLARIDEX_FLIP})
            Enable(id, false);
    // Runs after the first list, since it may disable the bit depth enabled there. Colour mode 4
    // meets both conditions and loses despeckle, bit depth and dropout; auto colour lifts both
    // limits.
    if (!autoColor_) {
        if (colorMode_ != 1)
            for (int id : {IDC_CLARIDEX_DESPECKLE, IDC_CLARIDEX_BIT_DEPTH_LABEL, IDC_CLARIDEX_BIT_DEPTH})
                Enable(id, false);
        if (colorMode_ == 4)
            for (int id : {IDC_CLARIDEX_DROPOUT, IDC_CLARIDEX_DROPOUT_COLOR})
                Enable(id, false);
    }
    if (IsWindowEnabled(Item(IDC_CLARIDEX_DROPOUT)) && !Checked(IDC_CLARIDEX_DROPOUT))
        Enable(IDC_CLARIDEX_DROPOUT_COLOR, false);
}

void CLK4ClaridexConfig::ReadPageControls() {
    // Without a selection the list gives -1, which becomes 0, off. Thresholds and margins are not
    // read from any control and keep their parsed text.
    mode_ = std::max(Selection(IDC_CLARIDEX_MODE), 0);
    rotation_ = Selection(IDC_CLARIDEX_ROTATION);
    bitDepthType_ = Selection(IDC_CLARIDEX_BIT_DEPTH);
    autoCrop_ = Checked(IDC_CLARIDEX_AUTOCROP);
    straighten_ = Checked(IDC_CLARIDEX_STRAIGHTEN);
    autoColor_ = Checked(IDC_CLARIDEX_AUTOCOLOR);
    blankPage_ = Checked(IDC_CLARIDEX_SKIP_BLANK);
    edgeCleanup_ = Checked(IDC_CLARIDEX_EDGE_CLEANUP);
    despeckle_ = Checked(IDC_CLARIDEX_DESPECKLE);
    dropout_ = Checked(IDC_CLARIDEX_DROPOUT);
    flip_ = Checked(IDC_CLARIDEX_FLIP);
    dropoutPosition_ = Selection(IDC_CLARIDEX_DROPOUT_COLOR);
}

void CLK4ClaridexConfig::SetPageDirty(int value) {
    // A locked configuration never becomes dirty, nor marks a change to apply.
    if (IsLocked())
        value = 0;
    // Set before the early return, so that changed_ follows each call even when dirty_ stays the
    // same; the site hears only of real transitions.
    changed_ = value == 1;
    const bool dirty = value == 1;
    if (dirty == dirty_)
        return;
    dirty_ = dirty;
    if (PageSite())
        PageSite()->OnStatusChange(dirty ? PROPPAGESTATUS_DIRTY : PROPPAGESTATUS_VALIDATE);
}

// Each handled command brings the dependent controls into line and then reaches SetPageDirty at
// the end. Setting a check or a selection from code sends no BN_CLICKED or CBN_SELCHANGE, so these
// corrections do not call the method again.
void CLK4ClaridexConfig::OnCommand(int id, WORD code) {
    const bool clicked = code == BN_CLICKED, picked = code == CBN_SELCHANGE;
    if (clicked && id == IDC_CLARIDEX_AUTOCROP) {
        if (!Checked(id)) {
            Check(IDC_CLARIDEX_STRAIGHTEN, false);
            if (Selection(IDC_CLARIDEX_ROTATION) == kAutomatic)
                Select(IDC_CLARIDEX_ROTATION, 0);
        }
    } else if (clicked && id == IDC_CLARIDEX_STRAIGHTEN) {
        if (Checked(id))
            Check(IDC_CLARIDEX_AUTOCROP, true);
        else if (Selection(IDC_CLARIDEX_ROTATION) == kAutomatic)
            Select(IDC_CLARIDEX_ROTATION, 0);
    } else if (clicked && id == IDC_CLARIDEX_AUTOCOLOR) {
        OnAutoColor();
    } else if (picked && id == IDC_CLARIDEX_ROTATION) {
        if (Selection(id) == kAutomatic) {
            Check(IDC_CLARIDEX_AUTOCROP, true);
            Check(IDC_CLARIDEX_STRAIGHTEN, true);
            Check(IDC_CLARIDEX_FLIP, false);
            Enable(IDC_CLARIDEX_FLIP, false);
            flip_ = false;
        } else {
            Enable(IDC_CLARIDEX_FLIP, duplex_);
        }
    } else if (picked && id == IDC_CLARIDEX_BIT_DEPTH) {
        const int type = Selection(id);
        const bool despeckleAllowed = type == 0 || type == 2;
        if (!despeckleAllowed)
            Check(IDC_CLARIDEX_DESPECKLE, false);
        Enable(IDC_CLARIDEX_DESPECKLE, despeckleAllowed);
        if (type == 2 || autoColor_) {
            Select(IDC_CLARIDEX_DROPOUT_COLOR, -1);
            Enable(IDC_CLARIDEX_DROPOUT_COLOR, false);
            Check(IDC_CLARIDEX_DROPOUT, false);
            Enable(IDC_CLARIDEX_DROPOUT, false);
        } else {
            Enable(IDC_CLARIDEX_DROPOUT, true);
        }
    } else if (picked && id == IDC_CLARIDEX_MODE) {
        mode_ = std::max(Selection(id), 0);
        // Switching on without a text needs something to parse, as ParseSettings ignores an empty
        // one: the stored default, or the built-in settings if that is empty.
        if (mode_ == 1 && current_.empty())
            current_ = storedDefault_.empty() ? BuildDefaultSettings() : storedDefault_;
        ShowSettings(current_, false);
    } else if (clicked && id == IDC_CLARIDEX_DROPOUT) {
        dropout_ = Checked(id);
        Enable(IDC_CLARIDEX_DROPOUT_COLOR, dropout_);
        // Switching on with no colour chosen picks the first one, since ComposeSettings would
        // write position -1 as code 0, which means off.
        if (!dropout_)
            dropoutPosition_ = -1;
        else if (dropoutPosition_ == -1)
            dropoutPosition_ = 0;
        Select(IDC_CLARIDEX_DROPOUT_COLOR, dropoutPosition_);
    } else if (!(clicked && (id == IDC_CLARIDEX_SKIP_BLANK || id == IDC_CLARIDEX_EDGE_CLEANUP ||
                             id == IDC_CLARIDEX_DESPECKLE || id == IDC_CLARIDEX_FLIP)) &&
               !(picked && id == IDC_CLARIDEX_DROPOUT_COLOR)) {
        // Other notifications, such as a list dropping down, change no setting and must not mark
        // the page dirty.
        return;
    }
    SetPageDirty(1);
}

void CLK4ClaridexConfig::OnAutoColor() {
    // The controls are read and composed first, because ShowSettings rebuilds the page from text
    // and would otherwise discard edits not yet in current_.
    ReadPageControls();
    std::string composed = ComposeSettings();
    constexpr std::string_view kKey = "AutoColorDetect=";
    const bool had = HasSettingEntry(composed, kKey);
    std::string threshold;
    if (had) {
        std::string head, rest = GetSettingValue(composed, kKey);
        SplitSettingValue(head, rest, ':');
        SplitSettingValue(threshold, rest, ':');
    } else if (HasSettingEntry(storedDefault_, kKey)) {
        std::string head, rest = GetSettingValue(storedDefault_, kKey);
        SplitSettingValue(head, rest, ':');
        SplitSettingValue(threshold, rest, ':');
    } else {
        threshold = "50";
    }
    colorThreshold_ = threshold;
    const std::string entry = std::string(kKey) + Flag(autoColor_) + ":" + threshold + ";";
    if (had)
        ReplaceAll(composed, std::string(kKey) + GetSettingValue(composed, kKey) + ";", entry);
    else
        composed += entry;
    current_ = composed;
    ShowSettings(current_, false);
}

void CLK4ClaridexConfig::ApplySettingsToObjects() {
    ReadPageControls();
    // current_ must hold the new text before the broadcast at the end, since this page receives
    // the reload message too and refreshes its controls from current_.
    current_ = ComposeSettings();
    if (_LKCONFIG* config = ActiveConfig())
        config->flags |= LKCNFGFLAG_SAVE;
    BSTR text = SysAllocString(AnsiToWide(current_).c_str());
    for (const ComPtr<IUnknown>& object : Objects()) {
        ComPtr<IClaridexSettings> settings;
        if (object && SUCCEEDED(object->QueryInterface(IID_IClaridexSettings, settings.AsOut())))
            settings->SetSettings(text);  // one object's failure does not stop the others
    }
    SysFreeString(text);
    BroadcastToDescendants(GetParent(GetParent(Window())), ReloadSettingsMessage);
}

HRESULT CLK4ClaridexConfig::Apply() {
    // A locked configuration keeps what it has: nothing is written, nothing marked to save.
    if ((dirty_ || changed_) && !IsLocked()) {
        ApplySettingsToObjects();
        // Without an active configuration changed_ keeps its value although dirty_ is cleared, so
        // after an edit the next Apply writes the settings again.
        if (_LKCONFIG* config = ActiveConfig()) {
            config->flags |= LKCNFGFLAG_SAVE;
            changed_ = false;
        }
    }
    dirty_ = false;
    return S_OK;
}
