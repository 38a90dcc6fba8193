// lkhost page CLSID|PROGID [OPTIONS] [ACTIONS]: opens a property page in the property frame with
// no one at the screen, does what the actions say as a person would, and prints the page's
// controls as the actions left them, what the page asked the person, and how the frame closed.
//   --objects none|store|source|ocr  the objects the page is given (store: the configuration
//                          store, source: the link manager's host object, ocr: an OCR bridge
//                          object, the default of the OCR settings page)
//   --store                the same as --objects store
//   --scanner S --config KEY|NAME  the store, with that configuration as its active one; what
//                          the page saved in it is stored when the frame closes
//   --answer TEXT          the answer to the page's next question, in order whatever its kind:
//                          a button's name or number, a path, a menu command; empty: the default
//   --set ID=TEXT  --check ID  --click ID  --pick ID=ITEM  --apply  --ok  --cancel
//                          (--pick, and --click ID=ITEM, click the item of a list, combo box,
//                          tree or list view that shows ITEM)
//   --tick ID=ITEM         clicks the check box of the tree item that shows ITEM
// Questions beyond the answers go to the terminal when standard input is one, else take their
// default answer (with a line on standard error); so does the frame itself once the actions
// are done and it is still open, else it is cancelled.
#include <unistd.h>
#include <ext/stdio_sync_filebuf.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <deque>
#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ConfigStore/ILarkspanConfig.h"
#include "Conversion/OcrInterfaces.h"
#include "Outside/LinkManager/LinkHost.h"
#include "Outside/LinkManager/Verbs.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Driver.h"
#include "Platform/Ui/ImageList.h"
#include "Platform/Ui/PropertyFrame.h"
#include "Platform/Ui/Responder.h"

namespace lkhost {
namespace {

namespace drive = lk::ui::driver;
using lk::ui::MessageBoxRequest;

enum class Act { set, check, click, pick, tick, apply, ok, cancel };

struct Action {
    Act act;
    std::string option;  // as given, for messages
    int id = 0;
    std::string text;
};

// The terminal as streams, made when a page is driven from it: they pass straight through to
// standard input and output, as std::cin and std::cout do, which would set up the standard
// streams at every start of lkhost, whatever the verb.
struct TerminalStreams {
    __gnu_cxx::stdio_sync_filebuf<char> input{stdin};
    __gnu_cxx::stdio_sync_filebuf<char> output{stdout};
    std::istream in{&input};
    std::ostream out{&output};
    TerminalStreams() { in.tie(&out); }
};

TerminalStreams& Terminal() {
    static TerminalStreams streams;
    return streams;
}

struct Request;

// The objects a page can be given, by --objects name.
struct ObjectKind {
    const char* name;
    HRESULT (*make)(const Request& request, ComPtr<IUnknown>* object);  // null: no object
};

HRESULT MakeStore(const Request& request, ComPtr<IUnknown>* object);

// A properties page wants the host's ILinkTransferSource.
HRESULT MakeSource(const Request&, ComPtr<IUnknown>* object) {
    return MakeTransferSource(object);
}

// The OCR settings page wants the OCR bridge object that shows it.
HRESULT MakeOcrBridge(const Request&, ComPtr<IUnknown>* object) {
    return CoCreateInstance(CLSID_FREngineGlue, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, object->AsOut());
}

constexpr ObjectKind kObjectKinds[] = {
    {"none", nullptr}, {"store", MakeStore}, {"source", MakeSource}, {"ocr", MakeOcrBridge}};

struct Request {
    CLSID page = GUID_NULL;
    std::string name;  // the page as named on the command line
    const ObjectKind* objects = &kObjectKinds[0];
    std::deque<std::string> answers;
    std::vector<Action> actions;
    std::string scanner, config;  // the configuration the page opens on (--scanner, --config)
};

// The configuration store, with the configuration of --scanner and --config (if given) as its
// active one, prepared for a configuration page.
HRESULT MakeStore(const Request& request, ComPtr<IUnknown>* object) {
    HRESULT hr =
        CoCreateInstance(CLSID_LarkspanConfig, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, object->AsOut());
    if (FAILED(hr))
        return hr;
    if (!request.config.empty()) {
        ComPtr<ILarkspanConfig> store;
        _LKCONFIG found{};
        if (FAILED(hr = (*object)->QueryInterface(ILarkspanConfig::iid, store.AsOut())) ||
            !ActivateConfiguration(store.Get(), request.scanner, request.config, &found))
            return FAILED(hr) ? hr : E_INVALIDARG;
    }
    PrepareConfigurationPage(object->Get());
    return S_OK;
}

// What the page saved in the active configuration (it marks it to be saved) goes into the
// store, as the link manager does once the page is closed.
int StoreConfiguration(const Request& request, IUnknown* object) {
    ComPtr<ILarkspanConfig> store;
    if (!object || FAILED(object->QueryInterface(ILarkspanConfig::iid, store.AsOut())))
        return 0;
    if (request.config.empty()) {
        // Without a configuration the page worked on a new one, which nothing stores.
        _LKCONFIG* active = nullptr;
        if (SUCCEEDED(store->GetActiveConfig(&active)) && active && (active->flags & LKCNFGFLAG_SAVE))
            std::fprintf(stderr,
                         "lkhost page: the page saved settings for a new configuration, which is not "
                         "stored; name one with --scanner and --config\n");
        return 0;
    }
    HRESULT hr = store->StoreActiveConfig();
    if (FAILED(hr))
        return Failed("cannot store configuration " + request.config + " of " + request.scanner, hr);
    if (hr == S_OK)
        std::printf("stored configuration %s of %s\n", request.config.c_str(), request.scanner.c_str());
    return 0;
}

std::optional<int> Number(std::string_view text) {
    int base = text.starts_with("0x") ? (text.remove_prefix(2), 16) : 10;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return !text.empty() && error == std::errc() && end == text.data() + text.size() ? std::optional(value)
                                                                                     : std::nullopt;
}

std::string Quote(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? "\\\"" : c == '\n' ? "\\n" : c == '\t' ? "\\t" : std::string(1, c);
    return quoted + "\"";
}

std::string Quote(const WString& text) {
    return Quote(WideToUtf8(text));
}

// The page named by CLSID text or ProgID.
std::optional<CLSID> PageClass(const std::string& name) {
    CLSID clsid{};
    WString wide = Utf8ToWide(name);
    if (name.starts_with("{") ? FAILED(CLSIDFromString(wide.c_str(), &clsid))
                              : FAILED(CLSIDFromProgID(wide.c_str(), &clsid)))
        return std::nullopt;
    return clsid;
}

// Parses the command line into `request`; nothing to go on, else the exit code.
std::optional<int> Parse(const Verb& verb, Arguments args, Request& request) {
    constexpr struct {
        const char* option;
        Act act;
        bool id;
        bool text;
    } kActions[] = {{"set", Act::set, true, true},      {"check", Act::check, true, false},
                    {"click", Act::click, true, false}, {"pick", Act::pick, true, true},
                    {"tick", Act::tick, true, true},    {"apply", Act::apply, false, false},
                    {"ok", Act::ok, false, false},      {"cancel", Act::cancel, false, false}};
    auto objects = [&](const std::string& value) {
        for (const ObjectKind& kind : kObjectKinds)
            if (value == kind.name) {
                request.objects = &kind;
                return std::string();
            }
        return std::string("wants none, store, source or ocr");
    };
    auto text = [](std::string& into) {
        return [&into](const std::string& value) {
            into = value;
            return value.empty() ? std::string("wants a value") : std::string();
        };
    };
    std::vector<lk::ProgramOption> options = {
        {"objects", true, objects},
        {"store", false, [&](const std::string&) { return objects("store"); }},
        {"answer", true,
         [&](const std::string& value) {
             request.answers.push_back(value);
             return std::string();
         }},
        {"scanner", true, text(request.scanner)},
        {"config", true, text(request.config)},
    };
    for (const auto& kind : kActions)
        options.push_back({kind.option, kind.id, [&](const std::string& value) {
                               Action action{kind.act, std::string("--") + kind.option, 0, {}};
                               // A click on an item (ID=TEXT: a tree or list view's item) is a pick.
                               if (kind.act == Act::click && value.find('=') != std::string::npos)
                                   action.act = Act::pick;
                               if (kind.id) {
                                   const bool text = kind.text || action.act == Act::pick;
                                   size_t equals = text ? value.find('=') : value.size();
                                   std::optional<int> id = Number(std::string_view(value).substr(0, equals));
                                   if (!id || equals == std::string::npos)
                                       return std::string("wants ") + (!text ? "a control id"
                                                                       : action.act == Act::pick ? "ID=ITEM"
                                                                                                 : "ID=TEXT");
                                   action.id = *id;
                                   action.option += " " + value;
                                   if (text)
                                       action.text = value.substr(equals + 1);
                               }
                               request.actions.push_back(std::move(action));
                               return std::string();
                           }});
    std::vector<std::string> operands;
    if (std::optional<int> exit = lk::ParseOptions(verb.usage, args, options, operands))
        return exit;
    if (operands.size() != 1)
        return verb.usage.Error(operands.empty() ? "name the page (CLSID or ProgID)" : "name one page");
    if (request.scanner.empty() != request.config.empty())
        return verb.usage.Error("--scanner and --config go together");
    if (!request.config.empty())
        request.objects = &kObjectKinds[1];
    request.name = operands[0];
    std::optional<CLSID> page = PageClass(request.name);
    if (!page) {
        std::fprintf(stderr, "lkhost page: no class \"%s\" (lkhost classes lists them)\n",
                     request.name.c_str());
        return 1;
    }
    request.page = *page;
    // The OCR settings page is shown for an OCR bridge object, as the bridge shows it.
    if (request.page == CLSID_FREngine_OCRConfig && !request.objects->make)
        request.objects = &kObjectKinds[3];
    return std::nullopt;
}

// The controls of the page, one a line: id, class, text, and the state a person sees.
class Listing {
  public:
    explicit Listing(HWND page) : page_(page) {}

    std::string Text() {
        Children(page_, 1);
        return text_;
    }

  private:
    void Children(HWND parent, int depth) {
        for (HWND control = GetWindow(parent, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
            Control(control, depth);
            Children(control, depth + 1);
        }
    }

    void Control(HWND control, int depth) {
        char name[64];
        GetClassNameA(control, name, 64);
        const std::string kind = name;
        HWND parent = GetParent(control);
        int id = GetDlgCtrlID(control);
        const DWORD style = static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE));
        // A password field shows a mark for each character, as on the screen.
        std::string text = drive::ReadText(control);
        if (kind == "Edit" && (style & ES_PASSWORD))
            text = std::string(Utf8ToWide(text).size(), '*');
        text_ += std::string(static_cast<size_t>(depth) * 2, ' ') + std::to_string(id) + " " + kind + " " +
                 Quote(text);
        DWORD type = style & BS_TYPEMASK;
        bool checkable = (type >= BS_CHECKBOX && type <= BS_AUTO3STATE) || type == BS_AUTORADIOBUTTON;
        if (kind == "Button" && checkable)
            text_ += drive::IsChecked(parent, id) ? " [x]" : " [ ]";
        if (!IsWindowEnabled(control))
            text_ += " (disabled)";
        if (!IsWindowVisible(control))
            text_ += " (hidden)";
        text_ += "\n";
        std::string indent(static_cast<size_t>(depth) * 2 + 4, ' ');
        if (kind == "ComboBox" || kind == "ListBox") {
            std::vector<std::string> items = drive::Items(parent, id);
            for (size_t i = 0; i < items.size(); ++i)
                Item(indent, static_cast<int>(i) == drive::Selection(parent, id), items[i]);
        } else if (kind == "SysListView32") {
            for (int i = 0, count = static_cast<int>(SendMessageW(control, LVM_GETITEMCOUNT, 0, 0));
                 i < count; ++i)
                Item(indent, drive::ListItemSelected(parent, id, i), drive::ListItemText(parent, id, i),
                     drive::ListItemStateImage(parent, id, i));
        } else if (kind == "SysTreeView32") {
            Tree(control, indent, TVGN_ROOT, nullptr);
        }
    }

    // An item: "*" when selected, its check box (a state image), and the picture it shows when
    // its image list says (a page that draws its check boxes and radio choices as images).
    void Item(const std::string& indent, bool selected, const std::string& text, int state = 0,
              const std::string& picture = "") {
        text_ += indent + (selected ? "* " : "- ") + Quote(text) +
                 (state == 2   ? " [x]"
                  : state == 1 ? " [ ]"
                               : "") +
                 (picture.empty() ? "" : " (" + picture + ")") + "\n";
    }

    // The items under `item` (TVGN_ROOT: the top ones), with their children at one more level.
    void Tree(HWND tree, const std::string& indent, UINT first, HTREEITEM item) {
        HWND parent = GetParent(tree);
        int id = GetDlgCtrlID(tree);
        auto next = [&](UINT how, HTREEITEM from) {
            return reinterpret_cast<HTREEITEM>(
                SendMessageW(tree, TVM_GETNEXTITEM, how, reinterpret_cast<LPARAM>(from)));
        };
        for (HTREEITEM at = next(first, item); at; at = next(TVGN_NEXT, at)) {
            bool selected = next(TVGN_CARET, nullptr) == at;
            const HIMAGELIST images(
                static_cast<std::uint32_t>(SendMessageW(tree, TVM_GETIMAGELIST, TVSIL_NORMAL, 0)));
            Item(indent, selected, drive::TreeItemText(parent, id, at),
                 drive::TreeItemStateImage(parent, id, at),
                 lk::ui::ImagePicture(images, drive::TreeItemImage(parent, id, at)));
            Tree(tree, indent + "  ", TVGN_CHILD, at);
        }
    }

    HWND page_;
    std::string text_;
};

// Answers the page's questions from the --answer list, then from the terminal or with the
// default, and keeps a line for each; the frame itself is handed to `drive`.
class PageResponder : public lk::ui::Responder {
  public:
    PageResponder(std::deque<std::string> answers, std::function<void(HWND)> drive)
        : answers_(std::move(answers)), driveFrame_(std::move(drive)) {
        if (isatty(STDIN_FILENO))
            terminal_.emplace(Terminal().in, Terminal().out);
        lk::ui::SetResponder(this);
    }
    ~PageResponder() override { lk::ui::SetResponder(nullptr); }
    PageResponder(const PageResponder&) = delete;
    PageResponder& operator=(const PageResponder&) = delete;

    const std::string& Asked() const { return asked_; }
    bool Failed() const { return failed_; }
    void Note(const std::string& line) { asked_ += "  " + line + "\n"; }

    // Records balloon tips shown since the last look.
    void LookForBalloons(HWND page) {
        for (HWND control = GetWindow(page, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
            lk::ui::BalloonTip tip = lk::ui::BalloonTipOf(control);
            int& seen = balloons_[control.value];
            if (tip.count != seen)
                Note("balloon " + std::to_string(GetDlgCtrlID(control)) + " " + Quote(tip.title) + ": " +
                     Quote(tip.text));
            seen = tip.count;
        }
    }

    int AnswerMessageBox(const MessageBoxRequest& request) override {
        std::string buttons;
        for (int id : request.buttons)
            buttons += std::string(buttons.empty() ? "" : ", ") + lk::ui::ButtonName(id);
        std::string asked =
            "message box " + Quote(request.caption) + ": " + Quote(request.text) + " (" + buttons + ")";
        int answer = request.defaultButton;
        if (std::optional<std::string> given = Next()) {
            auto button = std::find_if(request.buttons.begin(), request.buttons.end(), [&](int id) {
                return EqualsNoCase(std::string_view(*given), std::string_view(lk::ui::ButtonName(id))) ||
                       *given == std::to_string(id);
            });
            if (button != request.buttons.end())
                answer = *button;
            else if (!given->empty())
                Refuse("answer " + Quote(*given) + " is no button of the message box");
        } else {
            answer = Fallback().AnswerMessageBox(request);
        }
        Note(asked + " -> " + lk::ui::ButtonName(answer));
        return answer;
    }

    std::optional<WString> PickFile(const lk::ui::FileRequest& request) override {
        std::optional<WString> path = Path([&] { return Fallback().PickFile(request); });
        Note(std::string(request.save ? "save" : "open") + " file picker " + Quote(request.title) + " -> " +
             (path ? Quote(*path) : "cancelled"));
        return path;
    }

    std::optional<WString> PickFolder(const lk::ui::FolderRequest& request,
                                      const std::function<bool(const WString&)>& acceptable) override {
        std::optional<WString> folder = Path([&] { return Fallback().PickFolder(request, acceptable); });
        if (folder && acceptable && !acceptable(*folder)) {
            Refuse("the folder picker does not take " + Quote(*folder));
            folder.reset();
        }
        Note("folder picker " + Quote(request.title) + " -> " + (folder ? Quote(*folder) : "cancelled"));
        return folder;
    }

    UINT PickMenuItem(const lk::ui::MenuRequest& request) override {
        UINT command = 0;
        if (std::optional<std::string> given = Next()) {
            for (const lk::ui::MenuItem& item : request.items)
                if (!item.grayed && !item.separator && *given == std::to_string(item.id))
                    command = item.id;
            if (!command && !given->empty())
                Refuse("answer " + Quote(*given) + " is no command of the menu");
        } else {
            command = Fallback().PickMenuItem(request);
        }
        Note("popup menu -> " + (command ? std::to_string(command) : std::string("dismissed")));
        return command;
    }

    void ShowHelpPopup(const lk::ui::HelpPopup& popup) override {
        if (terminal_)
            terminal_->ShowHelpPopup(popup);
        Note("help popup " + Quote(popup.file) + " topic " + std::to_string(popup.topic) +
             (popup.text.empty() ? "" : ": " + Quote(popup.text)));
    }

    void DriveDialog(HWND dialog) override {
        if (std::exchange(frameSeen_, true)) {
            Note("dialog " + Quote(drive::ReadText(dialog)));
            Fallback().DriveDialog(dialog);
        } else {
            driveFrame_(dialog);
        }
    }

    bool Interactive() const { return terminal_.has_value(); }

  private:
    lk::ui::Responder& Fallback() {
        return terminal_ ? static_cast<lk::ui::Responder&>(*terminal_) : default_;
    }

    std::optional<std::string> Next() {
        if (answers_.empty())
            return std::nullopt;
        std::string answer = std::move(answers_.front());
        answers_.pop_front();
        return answer;
    }

    // A path from the answers (empty: cancel), or from the fallback.
    template <typename Ask>
    std::optional<WString> Path(Ask ask) {
        if (std::optional<std::string> given = Next())
            return given->empty() ? std::nullopt : std::optional<WString>(Utf8ToWide(*given));
        return ask();
    }

    void Refuse(const std::string& why) {
        std::fprintf(stderr, "lkhost page: %s\n", why.c_str());
        failed_ = true;
    }

    std::deque<std::string> answers_;
    std::function<void(HWND)> driveFrame_;
    std::optional<lk::ui::TerminalResponder> terminal_;
    lk::ui::DefaultResponder default_;
    std::map<uint32_t, int> balloons_;
    std::string asked_;
    bool frameSeen_ = false;
    bool failed_ = false;
};

// Picks the item of a combo box, list box, tree view or list view that shows `text`, as a person
// clicks it.
bool PickItem(HWND owner, int id, const std::string& text) {
    char name[64] = "";
    GetClassNameA(GetDlgItem(owner, id), name, 64);
    if (std::string_view(name) == "SysTreeView32") {
        HTREEITEM item = drive::FindTreeItem(owner, id, text);
        return item && drive::ClickTreeItem(owner, id, item);
    }
    if (std::string_view(name) == "SysListView32") {
        const int count = static_cast<int>(SendDlgItemMessageW(owner, id, LVM_GETITEMCOUNT, 0, 0));
        for (int index = 0; index < count; ++index)
            if (drive::ListItemText(owner, id, index) == text)
                return drive::ClickListItem(owner, id, index);
        return false;
    }
    return drive::Pick(owner, id, text);
}

// Does one action on the open frame; empty when done, else why not.
std::string Do(HWND frame, const Action& action) {
    HWND page = lk::ui::PropertyFramePage(frame);
    HWND owner = GetDlgItem(page, action.id) ? page : frame;
    const std::string unusable = "no such control, or it is hidden or disabled";
    switch (action.act) {
        case Act::set:
            return drive::Replace(owner, action.id, action.text) && drive::Leave(owner, action.id) ? ""
                                                                                                   : unusable;
        case Act::check:
            return drive::IsChecked(owner, action.id) || drive::Click(owner, action.id) ? "" : unusable;
        case Act::click:
            return drive::Click(owner, action.id) ? "" : unusable;
        case Act::pick:
            return PickItem(owner, action.id, action.text) ? "" : unusable + ", or it has no such item";
        case Act::tick: {
            HTREEITEM item = drive::FindTreeItem(owner, action.id, action.text);
            return item && drive::ClickTreeItem(owner, action.id, item, drive::TreePart::stateIcon)
                       ? ""
                       : unusable + ", or it has no such item";
        }
        case Act::apply:
            if (!drive::Click(frame, kPropertyFrameApply))
                return "Apply is not available: nothing has changed";
            return drive::IsEnabled(frame, kPropertyFrameApply) ? "the page did not apply" : "";
        case Act::ok:
            return drive::Click(frame, IDOK) && lk::ui::DialogEnded(frame) ? "" : "the page did not apply";
        case Act::cancel:
            drive::Click(frame, IDCANCEL);
            return "";
    }
    return "";
}

int Page(const Verb& verb, Arguments args) {
    Request request;
    if (std::optional<int> exit = Parse(verb, args, request))
        return *exit;
    std::string controls, closed = "left open: cancelled";
    bool failed = false, empty = false;
    PageResponder responder(request.answers, [&](HWND frame) {
        auto look = [&] {
            if (lk::ui::DialogEnded(frame))
                return;
            HWND page = lk::ui::PropertyFramePage(frame);
            responder.LookForBalloons(page);
            controls = "frame " + Quote(drive::ReadText(frame)) + "\n" + Listing(page).Text();
            // A page that refused the objects it was given shows nothing at all.
            empty = !page || !GetWindow(page, GW_CHILD);
            if (empty)
                controls += "  (empty: the page refused its objects; give it --objects source or --store)\n";
        };
        look();
        for (const Action& action : request.actions) {
            if (std::string why = Do(frame, action); !why.empty()) {
                std::fprintf(stderr, "lkhost page: %s could not be done: %s\n", action.option.c_str(),
                             why.c_str());
                failed = true;
                break;
            }
            look();
            if (lk::ui::DialogEnded(frame)) {
                closed = action.act == Act::ok ? "closed with OK" : "closed with Cancel";
                return;
            }
        }
        if (!failed && responder.Interactive()) {
            drive::Console(frame, Terminal().in, Terminal().out);
            look();
        }
        if (!lk::ui::DialogEnded(frame))
            drive::Click(frame, IDCANCEL);
        else if (closed == "left open: cancelled")
            closed = "closed";
    });

    CoInitialize(nullptr);
    int code = 0;
    {
        ComPtr<IUnknown> object;
        HRESULT hr = request.objects->make ? request.objects->make(request, &object) : S_OK;
        if (FAILED(hr)) {
            code =
                hr == E_INVALIDARG && !request.config.empty()
                    ? 1
                    : Failed("page: cannot make the " + std::string(request.objects->name) + " object", hr);
        } else {
            IUnknown* objects[] = {object.Get()};
            WString caption = Utf8ToWide(request.name);
            hr = OleCreatePropertyFrame(nullptr, 0, 0, caption.c_str(), object ? 1 : 0, objects, 1,
                                        &request.page, 0, 0, nullptr);
            if (FAILED(hr)) {
                code = Failed("page: cannot open the page " + GuidToString(request.page), hr);
            } else {
                std::printf("%sasked\n%s%s\n", controls.c_str(), responder.Asked().c_str(), closed.c_str());
                code = failed || empty || responder.Failed() ? 1 : 0;
                if (StoreConfiguration(request, object.Get()) != 0)
                    code = 1;
            }
        }
    }
    CoUninitialize();
    return code;
}

const Verb pageVerb{
    "page",
    "CLSID|PROGID [--objects none|store|source|ocr] [--store] [--scanner S --config KEY|NAME]\n"
    "          [--answer TEXT]... [--set ID=TEXT] [--check ID] [--click ID[=ITEM]] [--pick ID=ITEM]\n"
    "          [--tick ID=ITEM] [--apply] [--ok] [--cancel]",
    Page};

}  // namespace
}  // namespace lkhost
