/*
 * Wraps the tree-view messages the option pages need. They are sent, not posted, so the structures
 * can live on the stack. The number given at insertion is what a later click hands back, along
 * with the handle needed to change the image.
 */
#include "LinkSupport/TreeItems.h"

#include "Platform/Base/Text.h"
#include "Platform/Ui/Window.h"

HTREEITEM InsertTreeItem(HWND tree, HTREEITEM parent, const std::string& text, int image, LPARAM param) {
    WString wide = AnsiToWide(text);
    TVINSERTSTRUCTW insert;
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    insert.item.pszText = wide.data();
    insert.item.iImage = insert.item.iSelectedImage = image;
    insert.item.lParam = param;
    return reinterpret_cast<HTREEITEM>(
        SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

bool TreeItemUnderCursor(HWND tree, HTREEITEM& item, LPARAM& param) {
    TVHITTESTINFO hit;
    GetCursorPos(&hit.pt);
    ScreenToClient(tree, &hit.pt);
    SendMessageW(tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    // A hit beside an item, on its indent or button, also sets hItem, so the flags decide.
    if (!hit.hItem || !(hit.flags & TVHT_ONITEM))
        return false;
    TVITEMW found;
    found.mask = TVIF_PARAM | TVIF_HANDLE;
    found.hItem = hit.hItem;
    SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&found));
    item = hit.hItem;
    param = found.lParam;
    return true;
}

void SetTreeItemImage(HWND tree, HTREEITEM item, int image) {
    TVITEMW change;
    change.mask = TVIF_HANDLE | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    change.hItem = item;
    // Setting only iImage would bring the old picture back whenever the item is selected.
    change.iImage = change.iSelectedImage = image;
    SendMessageW(tree, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&change));
}
