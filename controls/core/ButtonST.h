#pragma once
// The owner-drawn push button: an icon or bitmap placed beside, above or
// right of its caption, hover highlighting (flat style), face and text
// colours per state, check-box behaviour, a tooltip, and on a click a
// drop-down menu, a link or a sound. This is the button's behaviour; the
// window that shows it (controls/ButtonSTWidget.h) is an IButtonWindow.

#include <cstdint>
#include <memory>

#include "controls/core/BCMenu.h"
#include "controls/core/Draw.h"
#include "controls/core/Image.h"
#include "platform/control/CommandTarget.h"

// Button styles as the window was created with them.
constexpr DWORD BS_PUSHBUTTON = 0x0, BS_DEFPUSHBUTTON = 0x1, BS_CHECKBOX = 0x2, BS_AUTOCHECKBOX = 0x3,
                BS_OWNERDRAW = 0xB, BS_TYPEMASK = 0x1F;
constexpr UINT BST_UNCHECKED = 0, BST_CHECKED = 1, BST_INDETERMINATE = 2;
constexpr UINT DLGC_DEFPUSHBUTTON = 0x10, DLGC_UNDEFPUSHBUTTON = 0x20;
constexpr DWORD TTS_BALLOON = 0x40;

// Sound flags of a feedback sound record.
constexpr DWORD SND_ASYNC = 0x1, SND_NODEFAULT = 0x2, SND_NOWAIT = 0x2000, SND_FILENAME = 0x20000,
                SND_RESOURCE = 0x40004;

// A second image argument: a grey or a darker copy of the first.
constexpr int BTNST_AUTO_GRAY = -2, BTNST_AUTO_DARKER = -3;

class CButtonST;

// What the button needs of its window.
class IButtonWindow {
public:
    virtual ~IButtonWindow() = default;
    virtual CRect ClientRect() const = 0;
    virtual CString WindowText() const = 0;
    virtual void Invalidate() = 0;
    virtual void TakeFocus() = 0;
    virtual bool HasFocus() const = 0;
    // The focus goes to the parent's next tab item, or to the parent.
    virtual void MoveFocusToNextTabItem() = 0;
    virtual bool ApplicationActive() const = 0;
    // Shows the popup at a point of the button (below its left corner) and
    // answers the command chosen, 0 when the menu closed without a choice.
    virtual UINT TrackPopupMenu(CMenu* popup, CPoint at) = 0;
    // Runs the command on the owner after the current event.
    virtual void PostCommand(ICommandTarget* owner, UINT id) = 0;
    virtual void OpenUrl(const CString& url) = 0;
    virtual void PlayFeedbackSound(const CString& name, bool resource, DWORD flags) = 0;
    virtual void ResizeTo(CSize size) = 0;
    virtual void UpdateTooltip(const CString& text, bool active) = 0;
    virtual void ShowCursor(const CBitmap* cursor) = 0;
    // The parent's pixels under the button (transparent mode).
    virtual CBitmap ParentBackground() const = 0;
};

// Told just before the drop-down menu opens (with the popup and the value).
class IMenuNotifyTarget {
public:
    virtual ~IMenuNotifyTarget() = default;
    virtual void OnMenuNotify(UINT message, CMenu* popup, std::intptr_t value) = 0;
};

class CButtonST {
public:
    enum Align : BYTE { ST_ALIGN_HORIZ = 0, ST_ALIGN_VERT = 1, ST_ALIGN_HORIZ_RIGHT = 2, ST_ALIGN_OVERLAP = 3 };
    enum Status {
        BTNST_OK = 0,
        BTNST_INVALIDRESOURCE = 1,
        BTNST_FAILEDMASK = 2,
        BTNST_INVALIDINDEX = 3,
        BTNST_INVALIDALIGN = 4,
        BTNST_BADPARAM = 5,
        BTNST_INVALIDPRESSEDSTYLE = 6,
    };
    enum StateColor {
        BTNST_COLOR_BK_IN = 0,
        BTNST_COLOR_FG_IN = 1,
        BTNST_COLOR_BK_OUT = 2,
        BTNST_COLOR_FG_OUT = 3,
        BTNST_COLOR_BK_FOCUS = 4,
        BTNST_COLOR_FG_FOCUS = 5,
        BTNST_MAX_COLORS = 6,
    };

    explicit CButtonST(IButtonWindow* window = nullptr);
    virtual ~CButtonST();
    CButtonST(const CButtonST&) = delete;
    CButtonST& operator=(const CButtonST&) = delete;
    void SetWindow(IButtonWindow* window) { m_window = window; }

    // The control's style as created: the type bits, a check box, a default button.
    void PreSubclassWindow(DWORD style);

    DWORD SetIcon(int iconIn, int iconOut);
    DWORD SetIcon(int iconIn, int cxIn, int cyIn, int iconOut, int cxOut, int cyOut);
    // Handle form: the images themselves (null: none); out may be null, or a
    // grey or darker copy requested with autoOut.
    DWORD SetIcon(const CBitmap* iconIn, const CBitmap* iconOut, int autoOut = 0);
    DWORD SetBitmapImages(int bitmapIn, COLORREF transparentIn, int bitmapOut, COLORREF transparentOut);
    DWORD SetBitmapImages(const CBitmap* bitmapIn, COLORREF transparentIn, const CBitmap* bitmapOut,
                          COLORREF transparentOut, int autoOut = 0);
    DWORD SetAlign(BYTE align, BOOL repaint = TRUE);
    DWORD SetPressedShift(BYTE style, BOOL repaint = TRUE);
    DWORD SetFlatStyle(BOOL flat, BOOL repaint = TRUE);
    DWORD SetChecked(BOOL check, BOOL repaint = TRUE);
    int IsChecked() const { return m_checked; }
    DWORD ResetColors(BOOL repaint = TRUE);
    DWORD SetStateColor(BYTE index, COLORREF colour, BOOL repaint = TRUE);
    DWORD GetStateColor(BYTE index, COLORREF* colour) const;
    DWORD ShiftStateColor(BYTE index, short shade, BOOL repaint = TRUE);
    DWORD SetHoverWhenInactive(BOOL flag);
    DWORD SetHoverCursor(int cursorId, BOOL repaint = TRUE);
    DWORD SetBorderDrawing(BOOL flag, BOOL repaint = TRUE);
    DWORD SetFocusRectWhenFlat(BOOL flag, BOOL repaint = TRUE);
    void SetTipText(int stringId, BOOL activate = TRUE);
    void SetTipText(const char* text, BOOL activate = TRUE);
    void ActivateTip(BOOL flag);
    DWORD UseBalloonTip();
    BOOL IsDefaultButton() const { return m_isDefault; }
    DWORD UseParentBackground(BOOL repaint = TRUE);
    DWORD CaptureBackground(const CBitmap* parentPixels);
    DWORD SetLinkUrl(const char* url);
    DWORD AttachMenu(UINT menuId, ICommandTarget* owner, BOOL xpStyle = TRUE, UINT toolbarId = 0,
                     CSize iconSize = {16, 15}, COLORREF mask = RGB(192, 192, 192), BOOL repaint = TRUE);
    DWORD SetMenuNotify(IMenuNotifyTarget* window, UINT message, std::intptr_t value);
    DWORD FitToImage();
    DWORD SetFeedbackSound(const char* name, bool resource, bool onClick = true, bool async = true);

    // Window messages.
    UINT OnGetDlgCode(UINT defaultCode) const;
    void OnSysColorChange();
    void OnSetStyle(DWORD style);
    UINT OnSetCheck(UINT check);
    UINT OnGetCheck() const { return static_cast<UINT>(m_checked); }
    DWORD OnMenuChar(UINT character, UINT flags, CMenu* menu);
    bool OnMeasureItem(MEASUREITEMSTRUCT* mis, HMENU menu);
    void OnEnable(bool enabled);
    void CancelHover(); // focus lost, cancel mode, mouse left, application inactive
    // The pointer moved; underCursor: the window under it is this button.
    void OnMouseMove(bool underCursor, bool leftButtonDown);
    void OnClicked();
    // The tooltip is created on first use (before the first message it sees).
    void EnsureTooltip();

    // Painting: the whole button for the item state.
    void DrawItem(IDrawTarget& dc, const CRect& item, bool selected, bool focused, bool disabled);
    virtual DWORD PaintBackground(IDrawTarget& dc, CRect* r);
    virtual DWORD PaintBorder(IDrawTarget& dc, CRect* r);
    virtual void PaintIcon(IDrawTarget& dc, bool hasTitle, const CRect& item, CRect* caption);
    virtual void PaintBitmap(IDrawTarget& dc, bool hasTitle, const CRect& item, CRect* caption);
    virtual void PaintCaption(IDrawTarget& dc, const CString& title, CRect* caption);
    // Where the image goes; the caption rectangle moves to make room.
    CRect PlaceImage(bool hasTitle, const CRect& item, CRect* caption, bool pressed, int width, int height) const;

    static COLORREF DimColor(COLORREF colour, double factor);
    static CBitmap GreyCopy(const CBitmap& image, COLORREF keep, bool keepTransparent);
    static CBitmap DarkerCopy(const CBitmap& image, COLORREF keep, bool keepTransparent);

    // State for the window and for tests.
    bool IsHovered() const { return m_mouseOnButton; }
    bool IsMenuDisplayed() const { return m_menuDisplayed; }
    bool IsFlat() const { return m_isFlat; }
    bool IsCheckBox() const { return m_isCheckBox; }
    BYTE GetAlign() const { return m_align; }
    CPoint PressedShift() const { return m_pressedShift; }
    BCMenu& Menu() { return m_menu; }
    bool TooltipCreated() const { return m_tipCreated; }
    bool TooltipActive() const { return m_tipActive; }
    const CString& TooltipText() const { return m_tipText; }
    DWORD TooltipStyle() const { return m_tooltipStyle; }
    const CString& LinkUrl() const { return m_url; }
    const CBitmap* HoverCursor() const { return m_cursor.IsNull() ? nullptr : &m_cursor; }
    // Image record 0 (hover/pressed) or 1 (normal); null when not set.
    const CBitmap* IconImage(int record) const;
    const CBitmap* BitmapImage(int record) const;

protected:
    struct ImageRecord {
        CBitmap image;
        DWORD width = 0, height = 0;
        COLORREF transparent = 0;
    };
    struct SoundRecord {
        CString name;
        bool resource = false;
        DWORD flags = 0;
    };

    void Repaint(BOOL repaint);
    void FreeResources();
    int ChosenRecord(bool hasOut) const;
    void PaintParentBackground(IDrawTarget& dc, const CRect& item);

    IButtonWindow* m_window;
    BOOL m_showDisabledBitmap = TRUE;
    CPoint m_imageOrigin{3, 3};
    CPoint m_pressedShift{1, 1};
    BOOL m_isFlat = TRUE;
    BOOL m_mouseOnButton = FALSE;
    BOOL m_drawTransparent = FALSE;
    BOOL m_isPressed = FALSE, m_isFocused = FALSE, m_isDisabled = FALSE;
    BOOL m_isDefault = FALSE;
    BOOL m_isCheckBox = FALSE;
    BYTE m_align = ST_ALIGN_HORIZ;
    BOOL m_drawBorder = TRUE;
    BOOL m_drawFlatFocus = FALSE;
    COLORREF m_colors[BTNST_MAX_COLORS]{};
    ICommandTarget* m_menuOwner = nullptr;
    BOOL m_menuDisplayed = FALSE;
    BCMenu m_menu;
    CBitmap m_cursor;
    bool m_tipCreated = false, m_tipActive = false, m_tipHasTool = false;
    CString m_tipText;
    CBitmap m_background;
    bool m_backgroundCached = false;
    BOOL m_alwaysTrack = TRUE;
    int m_checked = 0;
    DWORD m_buttonType = BS_TYPEMASK;
    DWORD m_tooltipStyle = 0;
    CString m_url;
    ImageRecord m_icons[2];
    bool m_hasIcon[2]{};
    ImageRecord m_bitmaps[2];
    bool m_hasBitmap[2]{};
    IMenuNotifyTarget* m_notifyWindow = nullptr;
    UINT m_notifyMessage = 0;
    std::intptr_t m_notifyValue = 0;
    SoundRecord m_sounds[2];
};
