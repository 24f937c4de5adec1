#pragma once
// A menu whose popup items carry icons and are drawn by the program. Every
// item it creates has a BCMenuData record (text, flags, command, icon
// references) that is also the item's owner data; icons come from toolbar
// resources, caller's image lists or bitmaps, or drawn colour swatches, and
// a process-wide shared list keeps one icon per command for all menus.

#include <string>
#include <vector>

#include "controls/core/Image.h"
#include "controls/core/Menu.h"
#include "controls/core/MenuSupport.h"

class BCMenuData {
public:
    BCMenuData() = default;
    ~BCMenuData();
    BCMenuData(const BCMenuData&) = delete;
    BCMenuData& operator=(const BCMenuData&) = delete;

    void SetText(const wchar_t* text);
    void SetTextAnsi(const char* text);
    CString TextAnsi() const;
    const wchar_t* Text() const { return m_hasText ? m_text.c_str() : nullptr; }
    bool HasText() const { return m_hasText && !m_text.empty(); }
    const std::wstring& WideText() const { return m_text; }
    void DropOwnImages();

    int xoffset = -1;      // image index in the own image list
    int global_offset = -1; // index in the shared image list
    int nBitmap = -1;      // -1 no own image; else the bitmap id it came from (0: a copied list)
    UINT nFlags = 0;
    UINT nID = 0;          // command id; for a popup its menu handle; 0 a separator
    int syncflag = 0;      // claim mark of a resynchronisation
    CImageList* bitmap = nullptr; // own image list, owned

private:
    std::wstring m_text;
    bool m_hasText = false;
};

// The owner-draw structures the menu answers.
constexpr UINT ODT_MENU = 1;
constexpr UINT ODS_SELECTED = 0x1, ODS_GRAYED = 0x2, ODS_DISABLED = 0x4, ODS_CHECKED = 0x8, ODS_FOCUS = 0x10;

struct MEASUREITEMSTRUCT {
    UINT CtlType = ODT_MENU;
    UINT itemID = 0;
    UINT itemWidth = 0;
    UINT itemHeight = 0;
    const BCMenuData* itemData = nullptr;
};

struct DRAWITEMSTRUCT {
    UINT CtlType = ODT_MENU;
    UINT itemID = 0;
    UINT itemState = 0;
    HMENU hwndItem = 0;       // the menu holding the item
    IDrawTarget* hDC = nullptr;
    CRect rcItem;
    const BCMenuData* itemData = nullptr;
};

// What measuring a menu item needs of the display: the menu font, its text
// extents and the height of a menu bar row. The window layer installs the
// real one; until then texts are 6 pixels a character and 13 high.
struct MenuMetrics {
    FontSpec menuFont;
    int cyMenu = 19;
    std::function<CSize(const CString&, const FontSpec&)> textExtent;
};

constexpr UINT MNC_IGNORE = 0, MNC_EXECUTE = 2;

class BCMenu : public CMenu {
public:
    BCMenu();
    ~BCMenu() override;

    BOOL DestroyMenu() override;
    virtual BOOL LoadMenu(UINT id);
    virtual BOOL LoadMenu(const char* name);
    virtual void DrawItem(DRAWITEMSTRUCT* dis);
    virtual void MeasureItem(MEASUREITEMSTRUCT* mis);

    // Building.
    BOOL AppendItem(const wchar_t* text, UINT flags, UINT id, int iconToolbarId = -1);
    BOOL AppendItem(const wchar_t* text, UINT flags, UINT id, CImageList* images, int imageIndex);
    BOOL InsertItem(UINT positionOrId, const wchar_t* text, UINT flags, UINT id, int iconToolbarId = -1);
    BOOL InsertItem(UINT positionOrId, const wchar_t* text, UINT flags, UINT id, CImageList* images, int imageIndex);
    BCMenu* AppendSubMenu(const wchar_t* text);
    BOOL AppendItem(const char* text, UINT flags, UINT id, int iconToolbarId = -1);
    BOOL AppendItem(const char* text, UINT flags, UINT id, CImageList* images, int imageIndex);
    BOOL InsertItem(UINT positionOrId, const char* text, UINT flags, UINT id, int iconToolbarId = -1);
    BOOL InsertItem(UINT positionOrId, const char* text, UINT flags, UINT id, CImageList* images, int imageIndex);
    BCMenu* AppendSubMenu(const char* text);

    using CMenu::AppendMenu;
    using CMenu::InsertMenu;
    BOOL AppendMenu(UINT flags, UINT id, const wchar_t* text, int iconToolbarId = -1);
    BOOL AppendMenu(UINT flags, UINT id, const wchar_t* text, CImageList* images, int index);
    BOOL AppendMenu(UINT flags, UINT id, const wchar_t* text, const CBitmap* bitmap);
    BOOL AppendMenu(UINT flags, UINT id, const char* text, int iconToolbarId = -1);
    BOOL AppendMenu(UINT flags, UINT id, const char* text, CImageList* images, int index);
    BOOL AppendMenu(UINT flags, UINT id, const char* text, const CBitmap* bitmap);
    BOOL InsertMenu(UINT position, UINT flags, UINT id, const wchar_t* text, int iconToolbarId = -1);
    BOOL InsertMenu(UINT position, UINT flags, UINT id, const wchar_t* text, CImageList* images, int index);
    BOOL InsertMenu(UINT position, UINT flags, UINT id, const wchar_t* text, const CBitmap* bitmap);
    BOOL InsertMenu(UINT position, UINT flags, UINT id, const char* text, int iconToolbarId = -1);
    BOOL InsertMenu(UINT position, UINT flags, UINT id, const char* text, CImageList* images, int index);
    BOOL InsertMenu(UINT position, UINT flags, UINT id, const char* text, const CBitmap* bitmap);

    // Changing items.
    BOOL ChangeItem(const wchar_t* text, UINT id, int iconToolbarId = -1);
    BOOL ChangeItem(const wchar_t* text, UINT id, CImageList* images, int imageIndex);
    BOOL ChangeItem(const wchar_t* text, UINT id, const CBitmap* bitmap);
    BOOL ChangeItem(const char* text, UINT id, int iconToolbarId = -1);
    BOOL ChangeItem(const char* text, UINT id, CImageList* images, int imageIndex);
    BOOL ChangeItem(const char* text, UINT id, const CBitmap* bitmap);
    BOOL ChangeItemToSwatch(const wchar_t* text, UINT id, COLORREF fill, COLORREF border, int hatchStyle = -1,
                            const CSize* boxSize = nullptr);
    BOOL ChangeItemToSwatch(const char* text, UINT id, COLORREF fill, COLORREF border, int hatchStyle = -1,
                            const CSize* boxSize = nullptr);
    BOOL RemoveMenu(UINT positionOrId, UINT flags);
    BOOL DeleteMenu(UINT positionOrId, UINT flags);
    BOOL ReadItemText(UINT positionOrId, CString& text, UINT flags);
    BOOL WriteItemText(UINT positionOrId, CString text, UINT flags);
    int SystemItemCount();
    void ResetTopLevelItems();

    // Look-ups.
    BCMenuData* LookUpItemData(UINT id);
    BCMenu* LocateCommand(UINT id, int& position);
    BCMenu* LocateNextCommand(UINT id, int& position, std::vector<BCMenu*>& menus, std::vector<int>& positions);
    CMenu* GetSubMenu(int position) const { return CMenu::GetSubMenu(position); }

    // Icons and images.
    void SetImageSize(int width, int height) { m_iconX = width, m_iconY = height; }
    int IconWidth() const { return m_iconX; }
    int IconHeight() const { return m_iconY; }
    void SetMaskColour(COLORREF colour) { m_bitmapBackground = colour, m_useBitmapBackground = TRUE; }
    void ResetMaskColour() { m_useBitmapBackground = FALSE; }
    void SetDisabledDibStyle() { m_disabledDibStyle = TRUE; }
    void SetDisabledMaskStyle() { m_disabledDibStyle = FALSE; }
    BOOL GetDisabledDibStyle() const { return m_disabledDibStyle; }
    void SetCheckImages(UINT uncheckedBitmapId, UINT checkedBitmapId);
    const CImageList* CheckImages() const { return m_checkMaps; }
    BOOL ImportToolbar(UINT toolbarId);
    void ImportToolbars(const UINT* ids, int count);
    void ImportToolbarButtons(const CToolBar* toolbar, UINT bitmapId);
    BOOL AddResourceBitmap(CImageList* list, UINT bitmapId);
    BOOL ToolbarImageOfCommand(UINT id, UINT toolbarId, int* image);
    void DuplicateImage(const CImageList* source, int index, CImageList* target);
    static int SharedImageIndex(UINT id);
    static BOOL HasSharedVariants(int index);
    int StoreSharedImage(const CImageList* list, int index, UINT id);
    static CImageList& SharedImages();
    static const std::vector<UINT>& SharedImageIds();
    // Test seam: empties the shared image list and the popup registry.
    static void ResetSharedStateForTest();

    // Drawing helpers (they read only the icon size).
    void RenderImageToBitmap(const CImageList* list, int index, CBitmap* out) const;
    void FadeBitmap(CBitmap* bitmap) const;
    void SilhouetteBitmap(CBitmap* bitmap) const;
    void PaintSwatchBitmap(CBitmap* out, int boxWidth, int boxHeight, int bitmapWidth, int bitmapHeight,
                           COLORREF fill, COLORREF border, int hatchStyle) const;

    // Drawing.
    void DrawItemClassic(DRAWITEMSTRUCT* dis);
    void DrawItemXP(DRAWITEMSTRUCT* dis);
    BOOL PaintCheckBoxClassic(IDrawTarget* dc, const CRect* r, BOOL selected, BOOL dot);
    BOOL PaintCheckBoxXP(IDrawTarget* dc, const CRect* r, BOOL dot, const COLORREF* frameColour);
    static void PaintTickMark(IDrawTarget* dc, int x, int y, COLORREF colour);
    static void PaintRadioMark(IDrawTarget* dc, int x, int y, COLORREF colour);
    static void PaintDisabledMask(IDrawTarget* dc, int x, int y, int width, int height, const CBitmap* image,
                                  int sourceX, int sourceY, COLORREF background);
    static void PaintDisabledDib(IDrawTarget* dc, int x, int y, int width, int height, const CBitmap* image,
                                 int sourceX, int sourceY, COLORREF background);
    static void SetMetrics(const MenuMetrics& metrics);
    static const MenuMetrics& Metrics();

    // Loading, texts and resynchronisation.
    void PadShortcutColumn();
    BCMenuData* LookUpItemDataByText(const wchar_t* text);
    BCMenu* SubMenuByText(const wchar_t* text);
    int PositionOfText(const wchar_t* text);
    CMenu* PopupByText(const char* text);
    BOOL ChangeItemByText(const wchar_t* newText, const wchar_t* oldText, int bitmapId = -1);
    int RemoveByText(const wchar_t* text, int extra);
    int DeleteByText(const wchar_t* text, int extra);
    BCMenuData* LookUpItemDataByText(const char* text);
    BCMenu* SubMenuByText(const char* text);
    int PositionOfText(const char* text);
    BOOL ChangeItemByText(const char* newText, const char* oldText, int bitmapId = -1);
    int RemoveByText(const char* text, int extra);
    int DeleteByText(const char* text, int extra);
    void ResyncItems();
    static void ResyncMenu(CMenu* menu);
    BCMenuData* MakeItemData(int position, UINT flags, UINT id, const CString& text);
    static DWORD MatchMnemonic(UINT character, UINT flags, CMenu* menu);

    // The popup registry.
    static BOOL IsOwnedPopup(const CMenu* menu);
    static BOOL IsOwnedPopup(HMENU menu);

    // Draw style (1 the XP style, else the classic one).
    static void SetDrawStyle(int style) { SetMenuDrawStyles(style); }
    static int GetDrawStyle() { return CurrentMenuDrawStyle(); }
    static BOOL GetHighlightDisabled() { return UsesXPStyle() ? 0 : 1; }

    const std::vector<BCMenuData*>& Items() const { return m_items; }
    BOOL LoadedFromResource() const { return m_loadedFromResource; }

private:
    BCMenuData* NewRecord(const wchar_t* text, UINT flags, UINT id);
    // Applies the flag rules, registers a popup and appends its record.
    BCMenuData* AppendRecord(const wchar_t* text, UINT& flags, UINT id);
    BOOL InsertRecord(UINT positionOrId, const wchar_t* text, UINT flags, UINT id, bool toolbarForm,
                      const std::function<void(BCMenuData*)>& icon);
    // A popup sharing this menu's check images.
    BCMenu* NewPopup() const;
    void RegisterPopup(HMENU popup);
    void SetToolbarIcon(BCMenuData* data, UINT id, int iconToolbarId);
    COLORREF TransparentColour() const;
    void AddXPVariants(CImageList* list);
    bool CreateImageList(CImageList* list) const;
    BOOL RemoveOrDelete(UINT positionOrId, UINT flags, bool destroy);
    BOOL ChangeItemIcon(const wchar_t* text, UINT id, const std::function<void(BCMenuData*)>& icon);
    BOOL LoadMenuTemplate(const std::vector<unsigned char>& bytes);
    int RemoveOrDeleteByText(const wchar_t* text, int extra, bool destroy);

    std::vector<BCMenuData*> m_items;
    std::vector<HMENU> m_popups;
    int m_iconX = 16, m_iconY = 15;
    COLORREF m_bitmapBackground = RGB(192, 192, 192);
    BOOL m_useBitmapBackground = FALSE;
    BOOL m_disabledDibStyle = FALSE;
    CImageList* m_checkMaps = nullptr;
    BOOL m_checkMapsShared = FALSE;
    int m_checkedId = -1, m_uncheckedId = -1;
    BOOL m_loadedFromResource = FALSE;
};

// Wide text and the program's Windows-1252 text.
std::wstring WideFromAnsi(const char* text);
CString AnsiFromWide(const wchar_t* text);
