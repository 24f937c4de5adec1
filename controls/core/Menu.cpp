#include "controls/core/Menu.h"

#include <cstring>

namespace {

struct MenuItem {
    UINT flags = 0; // without MF_BYPOSITION
    UINT id = 0;    // command id, or the popup's handle
    CString text;
    const void* data = nullptr;
    bool checkedBitmap = false;
};

struct MenuRecord {
    std::vector<MenuItem> items;
    CMenu* attached = nullptr;
    std::unique_ptr<CMenu> temporary;
};

struct MenuTable {
    HMENU next = 0x100000; // above every command id
    std::map<HMENU, MenuRecord> menus;
};

MenuTable& Table()
{
    static MenuTable t;
    return t;
}

MenuRecord* Find(HMENU h)
{
    auto it = Table().menus.find(h);
    return it == Table().menus.end() ? nullptr : &it->second;
}

// The menu and index of an item: by position in this menu, or by command
// anywhere below it (depth first).
bool Locate(HMENU h, UINT position, UINT flags, HMENU& owner, std::size_t& index)
{
    MenuRecord* m = Find(h);
    if (!m)
        return false;
    if (flags & MF_BYPOSITION) {
        if (position >= m->items.size())
            return false;
        owner = h, index = position;
        return true;
    }
    for (std::size_t i = 0; i < m->items.size(); ++i) {
        const MenuItem& it = m->items[i];
        if (it.flags & MF_POPUP) {
            if (Locate(it.id, position, flags, owner, index))
                return true;
        } else if (it.id == position && !(it.flags & MF_SEPARATOR)) {
            owner = h, index = i;
            return true;
        }
    }
    return false;
}

MenuItem MakeItem(UINT flags, UINT id, const void* newItem)
{
    MenuItem item;
    item.flags = flags & ~MF_BYPOSITION;
    item.id = id;
    if (flags & MF_OWNERDRAW)
        item.data = newItem;
    else if (newItem && !(flags & (MF_SEPARATOR | MF_BITMAP)))
        item.text = CString(static_cast<const char*>(newItem));
    return item;
}

void DestroyHandle(HMENU h)
{
    MenuRecord* m = Find(h);
    if (!m)
        return;
    std::vector<HMENU> popups;
    for (const MenuItem& it : m->items)
        if (it.flags & MF_POPUP)
            popups.push_back(it.id);
    if (m->attached)
        m->attached->m_hMenu = 0;
    MenuRecord gone = std::move(*m); // its temporary object dies after the entry
    Table().menus.erase(h);
    for (HMENU p : popups)
        DestroyHandle(p);
}

} // namespace

CMenu::~CMenu()
{
    if (MenuRecord* m = Find(m_hMenu); m && m->attached == this)
        m->attached = nullptr;
}

BOOL CMenu::CreateMenu()
{
    if (m_hMenu)
        return FALSE;
    const HMENU h = Table().next++;
    Table().menus[h].attached = this;
    m_hMenu = h;
    return TRUE;
}

BOOL CMenu::CreatePopupMenu() { return CreateMenu(); }

BOOL CMenu::DestroyMenu()
{
    if (!m_hMenu || !Find(m_hMenu)) {
        m_hMenu = 0;
        return FALSE;
    }
    const HMENU h = m_hMenu;
    m_hMenu = 0;
    if (MenuRecord* m = Find(h); m && m->attached == this)
        m->attached = nullptr;
    DestroyHandle(h);
    return TRUE;
}

BOOL CMenu::Attach(HMENU menu)
{
    MenuRecord* m = Find(menu);
    if (!m || m_hMenu)
        return FALSE;
    m->attached = this;
    m_hMenu = menu;
    return TRUE;
}

HMENU CMenu::Detach()
{
    const HMENU h = m_hMenu;
    if (MenuRecord* m = Find(h); m && m->attached == this)
        m->attached = nullptr;
    m_hMenu = 0;
    return h;
}

CMenu* CMenu::FromHandle(HMENU menu)
{
    MenuRecord* m = Find(menu);
    if (!m)
        return nullptr;
    if (m->attached)
        return m->attached;
    if (!m->temporary) {
        m->temporary = std::make_unique<CMenu>();
        m->temporary->m_hMenu = menu;
    }
    return m->temporary.get();
}

bool CMenu::IsMenu(HMENU menu) { return Find(menu) != nullptr; }

BOOL CMenu::AppendMenu(UINT flags, UINT id, const void* newItem)
{
    MenuRecord* m = Find(m_hMenu);
    if (!m || ((flags & MF_POPUP) && !Find(id)))
        return FALSE;
    m->items.push_back(MakeItem(flags, id, newItem));
    return TRUE;
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT id, const void* newItem)
{
    if ((flags & MF_POPUP) && !Find(id))
        return FALSE;
    HMENU owner = 0;
    std::size_t index = 0;
    if (flags & MF_BYPOSITION) {
        MenuRecord* m = Find(m_hMenu);
        if (!m)
            return FALSE;
        // A position past the end appends.
        index = std::min<std::size_t>(position, m->items.size());
        m->items.insert(m->items.begin() + static_cast<std::ptrdiff_t>(index), MakeItem(flags, id, newItem));
        return TRUE;
    }
    if (!Locate(m_hMenu, position, flags, owner, index))
        return FALSE;
    auto& items = Find(owner)->items;
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(index), MakeItem(flags, id, newItem));
    return TRUE;
}

BOOL CMenu::ModifyMenu(UINT position, UINT flags, UINT id, const void* newItem)
{
    HMENU owner = 0;
    std::size_t index = 0;
    if (!Locate(m_hMenu, position, flags, owner, index))
        return FALSE;
    if ((flags & MF_POPUP) && !Find(id))
        return FALSE;
    MenuItem& item = Find(owner)->items[index];
    const bool checkedBitmap = item.checkedBitmap;
    item = MakeItem(flags, id, newItem);
    item.checkedBitmap = checkedBitmap;
    return TRUE;
}

BOOL CMenu::RemoveMenu(UINT position, UINT flags)
{
    HMENU owner = 0;
    std::size_t index = 0;
    if (!Locate(m_hMenu, position, flags, owner, index))
        return FALSE;
    auto& items = Find(owner)->items;
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT position, UINT flags)
{
    HMENU owner = 0;
    std::size_t index = 0;
    if (!Locate(m_hMenu, position, flags, owner, index))
        return FALSE;
    const MenuItem item = Find(owner)->items[index];
    RemoveMenu(position, flags);
    if (item.flags & MF_POPUP)
        DestroyHandle(item.id);
    return TRUE;
}

BOOL CMenu::SetMenuItemBitmaps(UINT position, UINT flags, bool checkedBitmap)
{
    HMENU owner = 0;
    std::size_t index = 0;
    if (!Locate(m_hMenu, position, flags, owner, index))
        return FALSE;
    Find(owner)->items[index].checkedBitmap = checkedBitmap;
    return TRUE;
}

UINT CMenu::CheckMenuItem(UINT id, UINT check)
{
    HMENU owner = 0;
    std::size_t index = 0;
    if (!Locate(m_hMenu, id, check & MF_BYPOSITION, owner, index))
        return kMenuStateNone;
    MenuItem& item = Find(owner)->items[index];
    const UINT before = item.flags & MF_CHECKED;
    item.flags = (item.flags & ~MF_CHECKED) | (check & MF_CHECKED);
    return before;
}

UINT CMenu::EnableMenuItem(UINT id, UINT enable)
{
    HMENU owner = 0;
    std::size_t index = 0;
    if (!Locate(m_hMenu, id, enable & MF_BYPOSITION, owner, index))
        return kMenuStateNone;
    MenuItem& item = Find(owner)->items[index];
    const UINT before = item.flags & (MF_GRAYED | MF_DISABLED);
    item.flags = (item.flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return before;
}

int CMenu::GetMenuItemCount() const
{
    const MenuRecord* m = Find(m_hMenu);
    return m ? static_cast<int>(m->items.size()) : -1;
}

UINT CMenu::GetMenuItemID(int position) const
{
    const MenuRecord* m = Find(m_hMenu);
    if (!m || position < 0 || position >= static_cast<int>(m->items.size()))
        return 0xFFFFFFFF;
    const MenuItem& item = m->items[position];
    if (item.flags & MF_POPUP)
        return 0xFFFFFFFF;
    return (item.flags & MF_SEPARATOR) ? 0 : item.id;
}

UINT CMenu::GetMenuState(UINT id, UINT flags) const
{
    HMENU owner = 0;
    std::size_t index = 0;
    if (!Locate(m_hMenu, id, flags, owner, index))
        return kMenuStateNone;
    const MenuItem& item = Find(owner)->items[index];
    if (item.flags & MF_POPUP) {
        const MenuRecord* p = Find(item.id);
        const UINT count = p ? static_cast<UINT>(p->items.size()) : 0;
        return (count << 8) | (item.flags & 0xFF);
    }
    return item.flags;
}

int CMenu::GetMenuString(UINT id, CString& text, UINT flags) const
{
    HMENU owner = 0;
    std::size_t index = 0;
    text.Empty();
    if (!Locate(m_hMenu, id, flags, owner, index))
        return 0;
    text = Find(owner)->items[index].text;
    return text.GetLength();
}

CMenu* CMenu::GetSubMenu(int position) const
{
    const MenuRecord* m = Find(m_hMenu);
    if (!m || position < 0 || position >= static_cast<int>(m->items.size()))
        return nullptr;
    const MenuItem& item = m->items[position];
    return (item.flags & MF_POPUP) ? FromHandle(item.id) : nullptr;
}

const void* CMenu::GetItemData(UINT id, UINT flags) const
{
    HMENU owner = 0;
    std::size_t index = 0;
    if (!Locate(m_hMenu, id, flags, owner, index))
        return nullptr;
    return Find(owner)->items[index].data;
}

bool CMenu::HasCheckedBitmap(UINT id, UINT flags) const
{
    HMENU owner = 0;
    std::size_t index = 0;
    return Locate(m_hMenu, id, flags, owner, index) && Find(owner)->items[index].checkedBitmap;
}

int LiveMenuCount() { return static_cast<int>(Table().menus.size()); }
