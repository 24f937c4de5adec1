#pragma once
// Menus without a window system: a table of menus by handle, each a list
// of items (flags, command id or popup handle, text or the owner's item
// data), and CMenu, the object a program attaches to a handle. Commands
// are found by id through popups; positions address one menu.

#include <map>
#include <memory>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

using HMENU = UINT; // 0: no menu

constexpr UINT MF_STRING = 0x0, MF_BYCOMMAND = 0x0, MF_ENABLED = 0x0, MF_UNCHECKED = 0x0, MF_GRAYED = 0x1,
               MF_DISABLED = 0x2, MF_BITMAP = 0x4, MF_CHECKED = 0x8, MF_POPUP = 0x10, MF_MENUBARBREAK = 0x20,
               MF_MENUBREAK = 0x40, MF_END = 0x80, MF_HILITE = 0x80, MF_OWNERDRAW = 0x100, MF_BYPOSITION = 0x400,
               MF_SEPARATOR = 0x800;
constexpr UINT kMenuStateNone = 0xFFFFFFFF;

class CMenu {
public:
    CMenu() = default;
    virtual ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = 0;
    HMENU GetSafeHmenu() const { return m_hMenu; }
    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    virtual BOOL DestroyMenu();
    BOOL Attach(HMENU menu);
    HMENU Detach();
    // The object attached to a handle, else a temporary one the table keeps
    // until the handle is destroyed; null for no menu.
    static CMenu* FromHandle(HMENU menu);
    static bool IsMenu(HMENU menu);

    // newItem is the text (const char*, Windows-1252) unless flags hold
    // MF_OWNERDRAW, when it is the owner's item data.
    BOOL AppendMenu(UINT flags, UINT id = 0, const void* newItem = nullptr);
    BOOL InsertMenu(UINT position, UINT flags, UINT id = 0, const void* newItem = nullptr);
    BOOL ModifyMenu(UINT position, UINT flags, UINT id = 0, const void* newItem = nullptr);
    BOOL RemoveMenu(UINT position, UINT flags);
    BOOL DeleteMenu(UINT position, UINT flags);
    BOOL SetMenuItemBitmaps(UINT position, UINT flags, bool checkedBitmap);
    UINT CheckMenuItem(UINT id, UINT check);
    UINT EnableMenuItem(UINT id, UINT enable);

    int GetMenuItemCount() const;
    // The command of a position: 0 a separator, 0xFFFFFFFF a popup or none.
    UINT GetMenuItemID(int position) const;
    // The item's flags (a popup: its item count in the high byte), or
    // kMenuStateNone when there is no such item.
    UINT GetMenuState(UINT id, UINT flags) const;
    int GetMenuString(UINT id, CString& text, UINT flags) const;
    CMenu* GetSubMenu(int position) const;
    const void* GetItemData(UINT id, UINT flags) const;
    // Whether the item carries its own bitmap for the checked state.
    bool HasCheckedBitmap(UINT id, UINT flags) const;
};

// Counts of live menus (tests: nothing leaks).
int LiveMenuCount();
