/*
 * Keeps menus in one process-wide table from handle to item list; a popup item stores the handle
 * of its submenu, so trees are linked by handle rather than by pointer. Loading a template builds
 * it through the same create and append calls a program uses. TrackPopupMenuEx flattens a menu
 * into a list, has the current responder pick from it, and returns or posts the chosen command.
 * ItemsOf and Locate return pointers into the table, so their callers hold its lock for as long as
 * they use the result.
 */
#include "Platform/Ui/Menu.h"

#include <cstdio>
#include <map>
#include <mutex>

#include "Platform/Base/Errors.h"
#include "Platform/Base/Text.h"
#include "Platform/Ui/Responder.h"
#include "Platform/Ui/WindowRecord.h"

namespace {

constexpr DWORD kInvalidMenuHandle = 1401;  // ERROR_INVALID_MENU_HANDLE
constexpr DWORD kMenuItemNotFound = 1456;   // ERROR_MENU_ITEM_NOT_FOUND

// `popup` is filled in for MF_POPUP items and `id` for the others, so check the flag before
// reading either.
struct Item {
    WString text;
    UINT id = 0;
    UINT flags = 0;
    HMENU popup;
};

struct Menus {
    // Recursive because locked functions call one another: DeleteMenu calls DestroyMenu, which
    // calls itself for submenus.
    std::recursive_mutex lock;
    std::map<std::uint32_t, std::vector<Item>> menus;
    // The counter only moves forward, so a destroyed menu's handle isn't reissued to a newer menu
    // unless it wraps.
    std::uint32_t next = 0x00040000;
};

// Allocated once and not deleted, so the table stays usable while other static objects are
// destroyed at exit.
Menus& TheMenus() {
    static Menus* menus = new Menus;
    return *menus;
}

std::vector<Item>* ItemsOf(HMENU menu) {
    auto it = TheMenus().menus.find(menu.value);
    if (it == TheMenus().menus.end()) {
        SetLastError(kInvalidMenuHandle);
        return nullptr;
    }
    return &it->second;
}

HMENU NewMenu() {
    std::lock_guard lock(TheMenus().lock);
    std::uint32_t handle = TheMenus().next;
    TheMenus().next += 4;
    // Indexing creates an empty item list, which is what makes the handle valid.
    TheMenus().menus[handle];
    return HMENU(handle);
}

// The item a call names: by position, or by command anywhere in the menu and its popups.
Item* Locate(HMENU menu, UINT item, UINT flags, std::vector<Item>** owner = nullptr) {
    auto* items = ItemsOf(menu);
    if (!items)
        return nullptr;
    // A position counts within this menu alone; popups are not entered.
    if (flags & MF_BYPOSITION) {
        if (item >= items->size())
            return nullptr;
        if (owner)
            *owner = items;
        return &(*items)[item];
    }
    // Commands are searched depth first and the first match wins. Popup items have no command and
    // never match themselves. `owner` receives the list that really holds the item, which may be a
    // submenu's.
    for (Item& entry : *items) {
        if (!(entry.flags & MF_POPUP) && entry.id == item) {
            if (owner)
                *owner = items;
            return &entry;
        }
        if (entry.flags & MF_POPUP)
            if (Item* inner = Locate(entry.popup, item, flags, owner))
                return inner;
    }
    return nullptr;
}

HMENU Build(const std::vector<lk::ui::MenuEntry>& entries, bool popup) {
    HMENU menu = popup ? CreatePopupMenu() : CreateMenu();
    for (const auto& entry : entries) {
        // An entry with children becomes a popup even without the flag, and the flag alone makes
        // an empty popup. The submenu is built first because appending needs its handle.
        if (!entry.items.empty() || (entry.flags & MF_POPUP)) {
            HMENU sub = Build(entry.items, true);
            AppendMenuW(menu, entry.flags | MF_POPUP, sub.value, entry.text.c_str());
        } else {
            AppendMenuW(menu, entry.flags, entry.id, entry.text.c_str());
        }
    }
    return menu;
}

void Describe(HMENU menu, std::vector<lk::ui::MenuItem>& out) {
    auto* items = ItemsOf(menu);
    if (!items)
        return;
    for (const Item& entry : *items) {
        lk::ui::MenuItem item;
        item.id = entry.id;
        item.text = entry.text;
        item.grayed = entry.flags & (MF_GRAYED | MF_DISABLED);
        item.checked = entry.flags & MF_CHECKED;
        item.separator = entry.flags & MF_SEPARATOR;
        item.popup = entry.flags & MF_POPUP;
        out.push_back(item);
        // A popup's children follow it directly in the flat list. Those of a grayed or disabled
        // popup are left out, so they can't be picked.
        if (item.popup && !item.grayed)
            Describe(entry.popup, out);
    }
}

// Templates are found by number; any other name, or a number with no template, gives a null
// handle. Each successful call builds a separate menu.
template <typename Char>
HMENU LoadFrom(HINSTANCE instance, const Char* name) {
    auto number = lk::ui::ResourceNumber(name);
    const auto* menu = number ? lk::ui::FindLocalised<lk::ui::MenuTemplate>(instance, *number) : nullptr;
    return menu ? Build(menu->bar, false) : HMENU();
}

}  // namespace

lk::Resource lk::ui::Menu(DWORD id, const MenuTemplate& menu) {
    return Resource::Of(id, menu, menu.language);
}

HMENU LoadMenuW(HINSTANCE instance, LPCWSTR name) {
    return LoadFrom(instance, name);
}
HMENU LoadMenuA(HINSTANCE instance, LPCSTR name) {
    return LoadFrom(instance, name);
}
HMENU CreateMenu() {
    return NewMenu();
}
HMENU CreatePopupMenu() {
    return NewMenu();
}

BOOL DestroyMenu(HMENU menu) {
    std::lock_guard lock(TheMenus().lock);
    auto* items = ItemsOf(menu);
    if (!items)
        return FALSE;
    // Submenus are destroyed first. The loop runs over a copy, so it doesn't depend on the stored
    // list while the nested calls change the table.
    for (const Item& item : std::vector<Item>(*items))
        if (item.flags & MF_POPUP)
            DestroyMenu(item.popup);
    TheMenus().menus.erase(menu.value);
    return TRUE;
}

BOOL IsMenu(HMENU menu) {
    std::lock_guard lock(TheMenus().lock);
    return TheMenus().menus.count(menu.value) ? TRUE : FALSE;
}

BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR item, LPCWSTR text) {
    std::lock_guard lock(TheMenus().lock);
    auto* items = ItemsOf(menu);
    if (!items)
        return FALSE;
    Item entry;
    entry.flags = flags;
    // `item` carries either a submenu handle or a command, depending on MF_POPUP.
    if (flags & MF_POPUP)
        entry.popup = HMENU(static_cast<std::uint32_t>(item));
    else
        entry.id = static_cast<UINT>(item);
    if (!(flags & MF_SEPARATOR) && text)
        entry.text = text;
    items->push_back(entry);
    return TRUE;
}

BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR item, LPCSTR text) {
    WString wide = text ? AnsiToWide(text) : WString();
    return AppendMenuW(menu, flags, item, text ? wide.c_str() : nullptr);
}

BOOL RemoveMenu(HMENU menu, UINT item, UINT flags) {
    std::lock_guard lock(TheMenus().lock);
    std::vector<Item>* owner = nullptr;
    Item* entry = Locate(menu, item, flags, &owner);
    if (!entry) {
        SetLastError(kMenuItemNotFound);
        return FALSE;
    }
    // Both pointers refer to the same array, so their difference is the item's index. A removed
    // popup item's submenu stays alive under its own handle, unlike in DeleteMenu.
    owner->erase(owner->begin() + (entry - owner->data()));
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT item, UINT flags) {
    std::lock_guard lock(TheMenus().lock);
    // A search by command never yields a popup item, so a submenu is destroyed here just for
    // MF_BYPOSITION. RemoveMenu then looks the item up again.
    Item* entry = Locate(menu, item, flags);
    if (entry && (entry->flags & MF_POPUP))
        DestroyMenu(entry->popup);
    return RemoveMenu(menu, item, flags);
}

HMENU GetSubMenu(HMENU menu, int position) {
    std::lock_guard lock(TheMenus().lock);
    // Negative positions are refused before the cast would turn them into large unsigned ones.
    Item* entry = position < 0 ? nullptr : Locate(menu, static_cast<UINT>(position), MF_BYPOSITION);
    return entry && (entry->flags & MF_POPUP) ? entry->popup : HMENU();
}

int GetMenuItemCount(HMENU menu) {
    std::lock_guard lock(TheMenus().lock);
    auto* items = ItemsOf(menu);
    return items ? static_cast<int>(items->size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
    std::lock_guard lock(TheMenus().lock);
    Item* entry = position < 0 ? nullptr : Locate(menu, static_cast<UINT>(position), MF_BYPOSITION);
    return !entry || (entry->flags & MF_POPUP) ? 0xFFFFFFFF : entry->id;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    std::lock_guard lock(TheMenus().lock);
    Item* entry = Locate(menu, item, flags);
    if (!entry)
        return 0xFFFFFFFF;
    UINT state = entry->flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_POPUP | MF_DEFAULT);
    // A popup's item count goes above the low byte: MF_POPUP (0x10) with three items gives 0x310.
    if (entry->flags & MF_POPUP)
        state |= static_cast<UINT>(GetMenuItemCount(entry->popup)) << 8;
    return state;
}

int GetMenuStringW(HMENU menu, UINT item, LPWSTR buffer, int max, UINT flags) {
    std::lock_guard lock(TheMenus().lock);
    Item* entry = Locate(menu, item, flags);
    if (!entry)
        return 0;
    return buffer ? lk::ui::detail::CopyOut(entry->text, buffer, max) : static_cast<int>(entry->text.size());
}

int GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int max, UINT flags) {
    std::lock_guard lock(TheMenus().lock);
    Item* entry = Locate(menu, item, flags);
    if (!entry)
        return 0;
    // Converted before measuring, since the ANSI length can differ from the wide one. A null
    // buffer asks for the length alone.
    std::string text = WideToAnsi(entry->text);
    return buffer ? lk::ui::detail::CopyOut(text, buffer, max) : static_cast<int>(text.size());
}

namespace {

// `flags` carries both the lookup mode and the new bits, and `mask` keeps the mode out of the
// item. For MF_BYPOSITION | MF_CHECKED with mask MF_CHECKED, just the check is stored. Bits in the
// mask but not in `flags` are cleared, which is how enabling and unchecking work.
DWORD ChangeFlags(HMENU menu, UINT item, UINT flags, UINT mask) {
    std::lock_guard lock(TheMenus().lock);
    Item* entry = Locate(menu, item, flags);
    if (!entry)
        return 0xFFFFFFFF;
    DWORD old = entry->flags & mask;
    entry->flags = (entry->flags & ~mask) | (flags & mask);
    return old;
}

}  // namespace

DWORD EnableMenuItem(HMENU menu, UINT item, UINT enable) {
    return ChangeFlags(menu, item, enable, MF_GRAYED | MF_DISABLED);
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check) {
    return ChangeFlags(menu, item, check, MF_CHECKED);
}

BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, const void*) {
    if (!IsMenu(menu)) {
        SetLastError(kInvalidMenuHandle);
        return FALSE;
    }
    if (!IsWindow(owner)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // Sent before the items are listed, so the owner's handler can still enable, check or add
    // items and have that show.
    if (!(flags & TPM_NONOTIFY))
        SendMessageW(owner, WM_INITMENUPOPUP, menu.value, 0);
    lk::ui::MenuRequest request;
    request.owner = owner;
    request.at = POINT{x, y};
    request.flags = flags;
    {
        // The lock covers just the copying, so it is not held while the responder chooses.
        std::lock_guard lock(TheMenus().lock);
        Describe(menu, request.items);
    }
    UINT command = lk::ui::CurrentResponder().PickMenuItem(request);
    if (command) {
        // The pick is checked against the copied list: it must be an enabled, ordinary item, or it
        // counts as no choice.
        bool offered = false;
        for (const auto& item : request.items)
            offered |= item.id == command && !item.grayed && !item.separator && !item.popup;
        if (!offered) {
            std::fprintf(stderr, "larkspan: popup menu has no enabled command %u; none taken\n", command);
            command = 0;
        }
    }
    // The command is the return value here and no WM_COMMAND follows; 0 means nothing was chosen.
    if (flags & TPM_RETURNCMD)
        return static_cast<BOOL>(command);
    // Posted rather than sent, so the owner handles it after this call has returned.
    if (command && !(flags & TPM_NONOTIFY))
        PostMessageW(owner, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(command), 0), 0);
    return TRUE;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
    return TrackPopupMenuEx(menu, flags, x, y, owner, nullptr);
}
