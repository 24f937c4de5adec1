// Loading a BCMenu from a menu template, the shortcut column, the
// operations by item text, resynchronisation and the mnemonic answer.

#include "controls/core/BCMenu.h"

#include <cwctype>

// Looks up the RT_MENU bytes for id and builds the menu from them. An unknown id returns FALSE and
// leaves the current menu as it was.
BOOL BCMenu::LoadMenu(UINT id)
{
    const std::vector<unsigned char>* bytes = ResourceStore::Instance().FindData(RT_MENU, id);
    if (!bytes)
        return FALSE;
    return LoadMenuTemplate(*bytes);
}

BOOL BCMenu::LoadMenu(const char* name)
{
    // A name "#n" is the resource id n; menus have no other names here.
    if (!name || name[0] != '#')
        return FALSE;
    char* end = nullptr;
    const unsigned long id = std::strtoul(name + 1, &end, 10);
    // Rejects names with no digits, trailing characters or ids above 0xFFFF. "#12" gives 12, while
    // "#12a" and "#70000" fail.
    if (end == name + 1 || *end != '\0' || id > 0xFFFF)
        return FALSE;
    return LoadMenu(static_cast<UINT>(id));
}

// Rebuilds the menu from template bytes. A template too short for its header leaves the menu
// untouched. Past that point the old menu is destroyed, so a later failure leaves it empty or
// partly built.
BOOL BCMenu::LoadMenuTemplate(const std::vector<unsigned char>& bytes)
{
    // Header: version and offset words; the items start offset bytes after it.
    if (bytes.size() < 4)
        return FALSE;
    // Little-endian 16-bit word at a byte offset; each caller checks first that two bytes remain.
    auto word = [&](std::size_t at) { return static_cast<UINT>(bytes[at] | bytes[at + 1] << 8); };
    // Items start after the 4-byte header plus the offset word, so an offset of 0 gives byte 4.
    std::size_t at = 4 + word(2);
    DestroyMenu();
    if (!CreateMenu())
        return FALSE;
    // One entry per open menu level. ended marks a level whose last item has been read, so it
    // closes as soon as its last child finishes.
    struct Level {
        BCMenu* menu;
        bool ended;
    };
    std::vector<Level> stack{{this, false}};
    // A template cut short ends the walk where it stops; what was read stays.
    while (!stack.empty()) {
        if (at + 2 > bytes.size())
            break;
        const UINT option = word(at);
        at += 2;
        UINT id = 0;
        // Popup items carry no id word; their text follows the option word directly.
        if (!(option & MF_POPUP)) {
            if (at + 2 > bytes.size())
                break;
            id = word(at);
            at += 2;
        }
        std::wstring text;
        bool terminated = false;
        while (at + 2 <= bytes.size()) {
            const wchar_t c = static_cast<wchar_t>(word(at));
            at += 2;
            if (c == 0) {
                terminated = true;
                break;
            }
            text.push_back(c);
        }
        // An unterminated text ends the walk without adding that item.
        if (!terminated)
            break;
        // The end bit only steers the stack and is not passed to AppendItem.
        const UINT flags = option & ~MF_END;
        BCMenu* top = stack.back().menu;
        if (option & MF_POPUP) {
            // A popup marked as the end ends its parent level. The parent then closes after the
            // popup's own last item.
            if (option & MF_END)
                stack.back().ended = true;
            BCMenu* sub = NewPopup();
            // A popup's id is the handle of its new submenu.
            top->AppendItem(text.c_str(), flags, sub->m_hMenu, -1);
            stack.push_back({sub, false});
        } else {
            top->AppendItem(text.c_str(), flags, id, -1);
            if (option & MF_END)
                stack.back().ended = true;
            // Closing cascades. The last item of a last popup pops both levels, and each level
            // gets its shortcut column padded as it closes.
            while (!stack.empty() && stack.back().ended) {
                stack.back().menu->PadShortcutColumn();
                stack.pop_back();
            }
        }
    }
    // The menu bar's own items are plain text.
    const int count = GetMenuItemCount();
    // Top-level items are switched back to plain strings or popups by position, so the bar itself
    // is not owner-drawn. Their records' flags are changed to match.
    for (int position = 0; position < count && position < static_cast<int>(m_items.size()); ++position) {
        BCMenuData* d = m_items[position];
        const CString text = d->TextAnsi();
        if (CMenu* sub = GetSubMenu(position)) {
            d->nFlags = MF_POPUP | MF_BYPOSITION;
            CMenu::ModifyMenu(static_cast<UINT>(position), d->nFlags, sub->m_hMenu, text.c_str());
        } else {
            d->nFlags = MF_BYPOSITION | MF_STRING;
            CMenu::ModifyMenu(static_cast<UINT>(position), d->nFlags, d->nID, text.c_str());
        }
    }
    m_loadedFromResource = TRUE;
    return TRUE;
}

// Pads each tabbed label with spaces until its measured width reaches the widest label plus one
// space, so all shortcuts after tabs start in one column. With the fallback measurer, labels Open
// and Save As set the widest to 48 pixels, and Open grows to eight characters.
void BCMenu::PadShortcutColumn()
{
    const MenuMetrics& m = Metrics();
    auto width = [&](const std::wstring& s) {
        const CString a = AnsiFromWide(s.c_str());
        return m.textExtent ? m.textExtent(a, m.menuFont).cx : 6 * a.GetLength();
    };
    int widest = 0;
    for (const BCMenuData* d : m_items) {
        const std::wstring& t = d->WideText();
        // Untabbed items count toward the widest too, using their whole text.
        widest = std::max(widest, width(t.substr(0, t.find(L'\t')) + L" "));
    }
    for (BCMenuData* d : m_items) {
        const std::wstring t = d->WideText();
        const std::size_t tab = t.find(L'\t');
        if (tab == std::wstring::npos)
            continue;
        std::wstring label = t.substr(0, tab);
        while (width(label) < widest)
            label += L' ';
        label += t.substr(tab);
        d->SetText(label.c_str());
    }
}

// Searches depth-first. Each popup position searches its BCMenu submenu first, and a plain
// position scans all of this menu's records. The first exact match wins, with ampersands and
// shortcut text included; popups that are not BCMenus are skipped.
BCMenuData* BCMenu::LookUpItemDataByText(const wchar_t* text)
{
    if (!text)
        return nullptr;
    const int count = GetMenuItemCount();
    for (int position = 0; position < count; ++position) {
        if (auto* sub = dynamic_cast<BCMenu*>(GetSubMenu(position))) {
            if (BCMenuData* d = sub->LookUpItemDataByText(text))
                return d;
            continue;
        }
        for (BCMenuData* d : m_items)
            if (d->Text() && d->WideText() == text)
                return d;
    }
    return nullptr;
}

BCMenu* BCMenu::SubMenuByText(const wchar_t* text)
{
    BCMenuData* d = LookUpItemDataByText(text);
    // A popup's record holds its submenu handle in nID, so IsMenu separates popups from commands.
    if (!d || !CMenu::IsMenu(d->nID))
        return nullptr;
    return dynamic_cast<BCMenu*>(CMenu::FromHandle(d->nID));
}

// Returns the record index of the first exact match. It returns -1 when the text is null or not
// found, or when every item is a popup.
int BCMenu::PositionOfText(const wchar_t* text)
{
    if (!text)
        return -1;
    bool plain = false;
    for (int position = 0; position < GetMenuItemCount(); ++position)
        plain = plain || !GetSubMenu(position);
    if (!plain)
        return -1;
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i]->Text() && m_items[i]->WideText() == text)
            return static_cast<int>(i);
    return -1;
}

// Compares the ANSI menu string at each position. A match at a non-popup position returns null
// from GetSubMenu.
CMenu* BCMenu::PopupByText(const char* text)
{
    for (int position = 0; position < GetMenuItemCount(); ++position) {
        CString s;
        GetMenuString(static_cast<UINT>(position), s, MF_BYPOSITION);
        if (text && s == text)
            return GetSubMenu(position);
    }
    return nullptr;
}

// A null newText keeps the item's text. A negative bitmapId leaves the item without an own image.
// Otherwise the bitmap is loaded into the item's own list at offset 0, and if loading fails the
// item ends with no own image. Returns TRUE whenever the item is found.
BOOL BCMenu::ChangeItemByText(const wchar_t* newText, const wchar_t* oldText, int bitmapId)
{
    BCMenuData* d = LookUpItemDataByText(oldText);
    if (!d)
        return FALSE;
    if (newText)
        d->SetText(newText);
    d->nBitmap = bitmapId;
    d->xoffset = -1;
    if (bitmapId >= 0) {
        d->xoffset = 0;
        if (!d->bitmap)
            d->bitmap = new CImageList;
        CreateImageList(d->bitmap);
        if (!AddResourceBitmap(d->bitmap, static_cast<UINT>(bitmapId))) {
            d->DropOwnImages();
            d->nBitmap = -1;
            d->xoffset = -1;
        }
    }
    return TRUE;
}

int BCMenu::RemoveOrDeleteByText(const wchar_t* text, int extra, bool destroy)
{
    const int position = PositionOfText(text);
    if (position < 0)
        return position;
    // Negative positions are skipped. Removing the found position first keeps the lower positions
    // valid for the removals that follow.
    auto remove = [&](int p) {
        if (p >= 0)
            RemoveOrDelete(static_cast<UINT>(p), MF_BYPOSITION, destroy);
    };
    remove(position);
    // extra 1 or 2 also removes the item above, and extra 3 removes the two above. Text found at 5
    // with extra 3 removes 5, 4 and 3.
    if (extra == 1 || extra == 2)
        remove(position - 1);
    else if (extra == 3) {
        remove(position - 1);
        remove(position - 2);
    }
    return position;
}

int BCMenu::RemoveByText(const wchar_t* text, int extra) { return RemoveOrDeleteByText(text, extra, false); }
int BCMenu::DeleteByText(const wchar_t* text, int extra) { return RemoveOrDeleteByText(text, extra, true); }

BCMenuData* BCMenu::LookUpItemDataByText(const char* text)
{
    std::wstring w;
    // Each ANSI overload keeps the converted string in a local, so its pointer stays valid during
    // the call. A null text returns the not-found value without converting.
    return text ? LookUpItemDataByText((w = WideFromAnsi(text)).c_str()) : nullptr;
}
BCMenu* BCMenu::SubMenuByText(const char* text)
{
    std::wstring w;
    return text ? SubMenuByText((w = WideFromAnsi(text)).c_str()) : nullptr;
}
int BCMenu::PositionOfText(const char* text)
{
    std::wstring w;
    return text ? PositionOfText((w = WideFromAnsi(text)).c_str()) : -1;
}
BOOL BCMenu::ChangeItemByText(const char* newText, const char* oldText, int bitmapId)
{
    std::wstring n, o;
    return ChangeItemByText(newText ? (n = WideFromAnsi(newText)).c_str() : nullptr,
                            oldText ? (o = WideFromAnsi(oldText)).c_str() : nullptr, bitmapId);
}
int BCMenu::RemoveByText(const char* text, int extra)
{
    std::wstring w;
    return text ? RemoveByText((w = WideFromAnsi(text)).c_str(), extra) : -1;
}
int BCMenu::DeleteByText(const char* text, int extra)
{
    std::wstring w;
    return text ? DeleteByText((w = WideFromAnsi(text)).c_str(), extra) : -1;
}

// Owner-drawn items get the new record as their item data, and other items get the text. The
// caller keeps the returned record.
BCMenuData* BCMenu::MakeItemData(int position, UINT flags, UINT id, const CString& text)
{
    auto* d = new BCMenuData;
    d->SetTextAnsi(text.c_str());
    d->nFlags = flags;
    d->nID = id;
    CMenu::ModifyMenu(static_cast<UINT>(position), flags, id,
                      (flags & MF_OWNERDRAW) ? static_cast<const void*>(d) : text.c_str());
    return d;
}

// Rebuilds m_items to follow the live menu order. Existing records are reused by id, and new
// records are created for items not yet known.
void BCMenu::ResyncItems()
{
    for (BCMenuData* d : m_items)
        d->syncflag = 0;
    std::vector<BCMenuData*> fresh;
    // Each record can be claimed only once, so two items sharing an id take two records in order.
    auto claim = [&](UINT id) -> BCMenuData* {
        for (BCMenuData* d : m_items)
            if (!d->syncflag && d->nID == id) {
                d->syncflag = 1;
                return d;
            }
        return nullptr;
    };
    const int count = GetMenuItemCount();
    for (int position = 0; position < count; ++position) {
        const UINT p = static_cast<UINT>(position);
        const UINT state = GetMenuState(p, MF_BYPOSITION);
        BCMenuData* d = nullptr;
        if (CMenu* sub = GetSubMenu(position)) {
            const HMENU h = sub->m_hMenu;
            CString text;
            GetMenuString(p, text, MF_BYPOSITION);
            d = claim(h);
            // A popup is matched by its handle. An existing record keeps its old text when the
            // menu string is empty.
            if (!d)
                d = MakeItemData(position, (state & 0xFF) | MF_POPUP | MF_BYPOSITION | MF_OWNERDRAW, h, text);
            else if (!text.IsEmpty())
                d->SetTextAnsi(text.c_str());
        } else if (state & MF_SEPARATOR) {
            // Separators are matched by id 0 and re-attached as owner-drawn with the record's own
            // flags.
            d = claim(0);
            if (d)
                CMenu::ModifyMenu(p, d->nFlags | MF_BYPOSITION, 0, d);
            else
                d = MakeItemData(position, state | MF_SEPARATOR | MF_BYPOSITION | MF_OWNERDRAW, 0, CString());
        } else {
            const UINT id = GetMenuItemID(position);
            // An owner-drawn item's text is its record's; a plain one's the menu string.
            CString text;
            GetMenuString(p, text, MF_BYPOSITION);
            d = claim(id);
            if (d) {
                // The item becomes owner-drawn by position, whatever flags it had before.
                d->nFlags = (state & ~MF_BYPOSITION) | MF_BYPOSITION | MF_OWNERDRAW;
                if (!text.IsEmpty())
                    d->SetTextAnsi(text.c_str());
                CMenu::ModifyMenu(p, d->nFlags, id, d);
            } else {
                d = MakeItemData(position, state | MF_BYPOSITION | MF_OWNERDRAW, id, text);
            }
        }
        if (d)
            fresh.push_back(d);
    }
    // Records left unclaimed are deleted, and fresh then replaces the list.
    for (BCMenuData* d : m_items)
        if (!d->syncflag && std::find(fresh.begin(), fresh.end(), d) == fresh.end())
            delete d;
    m_items = fresh;
}

void BCMenu::ResyncMenu(CMenu* menu)
{
    if (auto* bc = dynamic_cast<BCMenu*>(menu))
        bc->ResyncItems();
}

// Answers a menu-character message, searching only popups of a BCMenu. The key is & plus the
// character in lowercase, so F matches &File. Records are resynced first when their count differs
// from the menu's item count. A match returns its position in the low word and MNC_EXECUTE in the
// high word.
DWORD BCMenu::MatchMnemonic(UINT character, UINT flags, CMenu* menu)
{
    auto* bc = dynamic_cast<BCMenu*>(menu);
    if (!bc || !(flags & MF_POPUP))
        return MNC_IGNORE;
    CString key = "&";
    key += static_cast<char>(character);
    key.MakeLower();
    if (bc->GetMenuItemCount() != static_cast<int>(bc->m_items.size()))
        bc->ResyncItems();
    for (int position = 0; position < bc->GetMenuItemCount(); ++position) {
        CString text;
        bc->ReadItemText(static_cast<UINT>(position), text, MF_BYPOSITION);
        text.MakeLower();
        if (text.Find(key.c_str()) >= 0)
            return static_cast<DWORD>(position) | (MNC_EXECUTE << 16);
    }
    return MNC_IGNORE;
}
