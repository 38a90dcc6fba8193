// Test driver: a person in front of a dialog. Each call acts as the person would (the control
// takes the focus, keys go through the thread's message filters and the dialog's keyboard
// handling, clicks land on the spot of an item) and then handles the messages that follow, so
// the dialog's code runs as it would on Windows. The read calls look at the controls' state.
// Text is UTF-8 here. A call on a control that a person could not use (missing, hidden,
// disabled) does nothing and returns false.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Ui/Controls.h"

namespace lk::ui::driver {

// The person's actions.
bool Focus(HWND dialog, int id);
// Types at the caret of the field (after giving it the focus, the caret at the end of its text).
bool Type(HWND dialog, int id, std::string_view text);
// Selects the field's whole text and types over it; an empty text deletes it.
bool Replace(HWND dialog, int id, std::string_view text);
// Moves the focus from the control to the next one in the tab order (EN_KILLFOCUS and kin).
bool Leave(HWND dialog, int id);
bool Click(HWND dialog, int id);
// Opens a combo box or list box and picks an item, by position or by its text.
bool Pick(HWND dialog, int id, int index);
bool Pick(HWND dialog, int id, std::string_view text);
// A key press on the control (WM_KEYDOWN, then WM_KEYUP).
bool PressKey(HWND dialog, int id, UINT key);
// F1 with the focus on the control (id 0: where the focus is now).
bool PressF1(HWND dialog, int id = 0);
// "What's this?" help on a control: WM_HELP for it with the mouse on its middle.
bool AskHelp(HWND dialog, int id);

enum class TreePart { label, icon, stateIcon, button };
HTREEITEM FindTreeItem(HWND dialog, int id, std::string_view text);
bool ClickTreeItem(HWND dialog, int id, HTREEITEM item, TreePart part = TreePart::label);
// Clicks a list view row (on its check box when `checkBox`).
bool ClickListItem(HWND dialog, int id, int index, bool checkBox = false);

// What the person sees.
std::string ReadText(HWND window);
std::string ReadText(HWND dialog, int id);
bool IsChecked(HWND dialog, int id);
bool IsEnabled(HWND dialog, int id);
bool IsVisible(HWND dialog, int id);
bool HasFocus(HWND dialog, int id);
// The selected item of a combo box or list box (-1 for none), and all items' texts.
int Selection(HWND dialog, int id);
std::vector<std::string> Items(HWND dialog, int id);
// An edit control's selection as [start, end).
std::pair<int, int> EditSelection(HWND dialog, int id);
BalloonTip Balloon(HWND dialog, int id);
std::string TreeItemText(HWND dialog, int id, HTREEITEM item);
int TreeItemImage(HWND dialog, int id, HTREEITEM item);
// The state image of a tree or list item: 1 unchecked, 2 checked, 0 none.
int TreeItemStateImage(HWND dialog, int id, HTREEITEM item);
std::string ListItemText(HWND dialog, int id, int index, int subItem = 0);
int ListItemStateImage(HWND dialog, int id, int index);
bool ListItemSelected(HWND dialog, int id, int index);

// A person at a terminal: shows the dialog's controls on `out` and carries out the commands
// read from `in`, one a line, until "done", the end of the input, or the dialog's end:
//   show | type ID TEXT | replace ID TEXT | leave ID | click ID | pick ID TEXT | key ID VK |
//   f1 [ID] | help ID | tree ID TEXT [state|icon|button] | list ID INDEX [check] | page N | done
// A control is named by its id anywhere inside the dialog (a property frame's page too).
void Console(HWND dialog, std::istream& in, std::ostream& out);

}  // namespace lk::ui::driver
