// The option trees of the links' pages: items with an image and a number of the page's own, the
// item a click landed on, and its image changed when the option it shows is toggled.
#pragma once

#include <string>

#include "Platform/Ui/Controls.h"

// A new last child of parent (TVI_ROOT at the top) with its text, image and number.
HTREEITEM InsertTreeItem(HWND tree, HTREEITEM parent, const std::string& text, int image, LPARAM param);

// The item under the cursor (where NM_CLICK was) and its number; false when it is on none.
bool TreeItemUnderCursor(HWND tree, HTREEITEM& item, LPARAM& param);

// The item's image, selected or not.
void SetTreeItemImage(HWND tree, HTREEITEM item, int image);
