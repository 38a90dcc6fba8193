/*
 * Lets a person work a dialog through text streams: Console prints it, then takes one command a
 * line until the dialog ends, the input ends or "done" is read. Show lists the visible controls
 * with their ids, and Run uses such an id to find the control and hands the command to the driver
 * functions. Those take a parent window and an id, so both Show and Run ask for the control's own
 * parent, which on a property page is not the dialog. No window list is kept between commands,
 * because a command may change or destroy windows.
 */
#include <charconv>
#include <deque>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>

#include "Platform/Base/Text.h"
#include "Platform/Ui/Driver.h"
#include "Platform/Ui/PropertyFrame.h"

namespace lk::ui::driver {
namespace {

std::string ClassOf(HWND hwnd) {
    char name[64];
    GetClassNameA(hwnd, name, 64);
    return name;
}

// The controls inside the dialog, nearest first (a frame's buttons before its page's fields).
std::vector<HWND> Controls(HWND dialog) {
    std::vector<HWND> found;
    // A queue makes the walk go level by level. If a frame holds A and B, and A holds C, the
    // result is A, B, C; the dialog itself is not in it.
    std::deque<HWND> pending{dialog};
    while (!pending.empty()) {
        HWND at = pending.front();
        pending.pop_front();
        for (HWND child = GetWindow(at, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            found.push_back(child);
            pending.push_back(child);
        }
    }
    return found;
}

// Ids may repeat across pages, so hidden controls are passed over and the one nearest to the
// dialog wins.
HWND ControlWithId(HWND dialog, int id) {
    for (HWND control : Controls(dialog))
        if (GetDlgCtrlID(control) == id && IsWindowVisible(control))
            return control;
    return nullptr;
}

void ShowTree(std::ostream& out, HWND tree, HTREEITEM item, int depth) {
    // Walks the siblings in a loop and recurses for children; a null item prints nothing.
    for (; item; item = reinterpret_cast<HTREEITEM>(
                     SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)))) {
        HWND parent = GetParent(tree);
        int id = GetDlgCtrlID(tree);
        // State image 1 is an empty check box and 2 a ticked one; another value prints no mark.
        int state = TreeItemStateImage(parent, id, item);
        out << "        " << std::string(static_cast<size_t>(depth) * 2, ' ') << "- "
            << TreeItemText(parent, id, item)
            << (state == 2   ? " [x]"
                : state == 1 ? " [ ]"
                             : "")
            << " (image " << TreeItemImage(parent, id, item) << ")\n";
        // Children of a collapsed item stay out of the listing, as they would on a screen.
        if (SendMessageW(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_EXPANDED))
            ShowTree(out, tree,
                     reinterpret_cast<HTREEITEM>(
                         SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(item))),
                     depth + 1);
    }
}

void Show(std::ostream& out, HWND dialog) {
    out << "[dialog] " << ReadText(dialog) << "\n";
    for (HWND control : Controls(dialog)) {
        // Nested dialogs and the page area are mere containers; their children still get listed,
        // since Controls returns them as entries of their own.
        if (!IsWindowVisible(control) || IsDialogWindow(control) ||
            GetDlgCtrlID(control) == kPropertyFramePageArea)
            continue;
        HWND parent = GetParent(control);
        int id = GetDlgCtrlID(control);
        std::string kind = ClassOf(control);
        out << "  " << id << " " << kind << " \"" << ReadText(control) << "\"";
        // The dialog code tells the kinds of button apart. Radio buttons must be tested first, or
        // the next branch would mark them as check boxes; push buttons and group boxes get no
        // mark.
        if (kind == "Button" && (SendMessageW(control, WM_GETDLGCODE, 0, 0) & (DLGC_RADIOBUTTON)))
            out << (IsChecked(parent, id) ? " (o)" : " ( )");
        else if (kind == "Button" && !(SendMessageW(control, WM_GETDLGCODE, 0, 0) &
                                       (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON | DLGC_STATIC)))
            out << (IsChecked(parent, id) ? " [x]" : " [ ]");
        if (!IsWindowEnabled(control))
            out << " (disabled)";
        if (BalloonTip tip = BalloonTipOf(control); tip.shown)
            out << " (balloon: " << WideToUtf8(tip.text) << ")";
        out << "\n";
        if (kind == "ComboBox" || kind == "ListBox") {
            auto items = Items(parent, id);
            for (size_t i = 0; i < items.size(); ++i)
                out << "      " << (static_cast<int>(i) == Selection(parent, id) ? "* " : "  ") << items[i]
                    << "\n";
        } else if (kind == "SysTreeView32") {
            ShowTree(out, control,
                     reinterpret_cast<HTREEITEM>(SendMessageW(control, TVM_GETNEXTITEM, TVGN_ROOT, 0)), 0);
        } else if (kind == "SysListView32") {
            LRESULT count = SendMessageW(control, LVM_GETITEMCOUNT, 0, 0);
            for (int i = 0; i < count; ++i) {
                int state = ListItemStateImage(parent, id, i);
                out << "      " << i << (ListItemSelected(parent, id, i) ? " * " : "   ")
                    << ListItemText(parent, id, i)
                    << (state == 2   ? " [x]"
                        : state == 1 ? " [ ]"
                                     : "")
                    << "\n";
            }
        }
    }
}

// A whole decimal (or 0x hexadecimal) number; nothing for any other text.
std::optional<int> Number(std::string_view text) {
    int base = 10;
    // from_chars does not accept the 0x itself, so it is cut off: "0x1F" gives 31. "12a", an empty
    // text and a number too big for int give nothing.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size() ? std::optional<int>(value)
                                                                    : std::nullopt;
}

TreePart PartNamed(const std::string& name) {
    return name == "state"    ? TreePart::stateIcon
           : name == "icon"   ? TreePart::icon
           : name == "button" ? TreePart::button
                              : TreePart::label;
}

// One command; false when it cannot be done.
bool Run(HWND dialog, const std::string& line) {
    std::istringstream words(line);
    std::string command;
    int id = 0;
    words >> command;
    // A page number is no control id, so this command is done before the lookup.
    if (command == "page") {
        words >> id;
        return SelectPropertyPage(dialog, id);
    }
    // The condition also reads the id if there is one, which is why the next read leaves f1 out. A
    // bare "f1" goes to the dialog.
    if (command == "f1" && !(words >> id))
        return PressF1(dialog);
    if (command != "f1")
        words >> id;
    HWND control = ControlWithId(dialog, id);
    if (!control)
        return false;
    HWND parent = GetParent(control);
    std::string rest;
    // Blanks before the text are dropped, those inside and after it kept. With nothing left, rest
    // stays empty.
    std::getline(words >> std::ws, rest);
    if (command == "type")
        return Type(parent, id, rest);
    if (command == "replace")
        return Replace(parent, id, rest);
    if (command == "leave")
        return Leave(parent, id);
    if (command == "click")
        return Click(parent, id);
    if (command == "pick") {
        // "#2" picks by index 2, while "#two" is no number and is looked up as text.
        auto index =
            rest.size() > 1 && rest[0] == '#' ? Number(std::string_view(rest).substr(1)) : std::nullopt;
        return index ? Pick(parent, id, *index) : Pick(parent, id, rest);
    }
    if (command == "key") {
        auto key = Number(rest);
        // Tests whether a number was read, not whether it is nonzero.
        return key && PressKey(parent, id, static_cast<UINT>(*key));
    }
    if (command == "f1")
        return PressF1(parent, id);
    if (command == "help")
        return AskHelp(parent, id);
    if (command == "tree") {
        // The last word counts as a part just when it is one of three names: "Disk A icon" clicks
        // the icon of "Disk A", but "Disk A" is taken whole and its label clicked.
        size_t cut = rest.find_last_of(' ');
        std::string part = cut == std::string::npos ? "" : rest.substr(cut + 1);
        bool named = part == "state" || part == "icon" || part == "button";
        HTREEITEM item = FindTreeItem(parent, id, named ? rest.substr(0, cut) : rest);
        return item && ClickTreeItem(parent, id, item, PartNamed(named ? part : ""));
    }
    if (command == "list") {
        size_t cut = rest.find(' ');
        // Without a blank, cut is npos and substr takes the whole text: "3" clicks row 3, "3
        // check" its check box.
        auto index = Number(std::string_view(rest).substr(0, cut));
        bool check = cut != std::string::npos && rest.substr(cut + 1) == "check";
        return index && ClickListItem(parent, id, *index, check);
    }
    return false;
}

}  // namespace

void Console(HWND dialog, std::istream& in, std::ostream& out) {
    Show(out, dialog);
    std::string line;
    while (!DialogEnded(dialog)) {
        // Flushed so that the prompt is visible before getline waits.
        out << "dialog> " << std::flush;
        if (!std::getline(in, line) || line == "done")
            return;
        if (line.empty() || line == "show") {
            Show(out, dialog);
            continue;
        }
        if (!Run(dialog, line))
            out << "Cannot do that here.\n";
    }
}

}  // namespace lk::ui::driver
