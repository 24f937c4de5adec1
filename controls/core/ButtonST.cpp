/*
 * Implements a custom-drawn button. Setters fill its state (icon or bitmap records, colour table,
 * flat and check-box flags, tooltip, popup menu, sounds and link) and most repaint through the
 * IButtonWindow. Message handlers update hover, check and focus state, and DrawItem paints
 * background, border, image, caption and focus rectangle in that order. Image setters clear both
 * icon and bitmap records first, so a button holds one kind; record 0 is the active image and
 * record 1 the optional inactive one. PreSubclassWindow reads type and default flag from the
 * style, and OnClicked toggles a check box, tracks the attached menu or opens the link.
 */
#include "controls/core/ButtonST.h"

#include <algorithm>
#include <cstring>

#include "platform/control/StringTable.h"

CButtonST::CButtonST(IButtonWindow* window) : m_window(window)
{
    // Colours start from the system values, with no repaint because the window may not exist yet.
    ResetColors(FALSE);
}

CButtonST::~CButtonST()
{
    // Releases images, the hover cursor and any loaded menu.
    FreeResources();
    m_cursor = CBitmap();
    if (m_menu.m_hMenu)
        m_menu.DestroyMenu();
}

void CButtonST::Repaint(BOOL repaint)
{
    // Does nothing without a window or when repaint is FALSE.
    if (repaint && m_window)
        m_window->Invalidate();
}

void CButtonST::PreSubclassWindow(DWORD style)
{
    m_buttonType = style & BS_TYPEMASK;
    // Any style with the BS_CHECKBOX bits set makes a check box.
    if (style & BS_CHECKBOX)
        m_isCheckBox = TRUE;
    // The default push style is folded into plain push with m_isDefault set, which PaintBackground
    // and OnGetDlgCode read.
    if (m_buttonType == BS_DEFPUSHBUTTON) {
        m_isDefault = TRUE;
        m_buttonType = BS_PUSHBUTTON;
    }
}

// ---- images ----

void CButtonST::FreeResources()
{
    // Both records of each kind are reset, so the button draws no image until a setter succeeds.
    for (int i = 0; i < 2; ++i) {
        m_icons[i] = ImageRecord{};
        m_bitmaps[i] = ImageRecord{};
        m_hasIcon[i] = m_hasBitmap[i] = false;
    }
}

COLORREF CButtonST::DimColor(COLORREF colour, double factor)
{
    // Factors outside (0, 1] return the colour unchanged. Otherwise each channel is reduced by
    // factor, so 200 with 0.25 becomes 150.
    if (!(factor > 0.0 && factor <= 1.0))
        return colour;
    auto f = [factor](int c) { return static_cast<int>(c - c * factor); };
    return RGB(f(GetRValue(colour)), f(GetGValue(colour)), f(GetBValue(colour)));
}

namespace {
// Copies the image and maps every pixel through f, except the keep colour and, when asked,
// transparent pixels.
template <class F>
CBitmap Recolour(const CBitmap& image, COLORREF keep, bool keepTransparent, F f)
{
    CBitmap out = image;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const COLORREF c = image.GetPixel(x, y);
            if ((keepTransparent && image.IsTransparent(x, y)) || c == keep)
                continue;
            out.SetPixel(x, y, f(c));
        }
    return out;
}
} // namespace

CBitmap CButtonST::GreyCopy(const CBitmap& image, COLORREF keep, bool keepTransparent)
{
    return Recolour(image, keep, keepTransparent, [](COLORREF c) {
        // Standard luminance weights: pure red 255 becomes grey 76.
        const int grey = static_cast<int>(0.299 * GetRValue(c) + 0.587 * GetGValue(c) + 0.114 * GetBValue(c));
        return RGB(grey, grey, grey);
    });
}

CBitmap CButtonST::DarkerCopy(const CBitmap& image, COLORREF keep, bool keepTransparent)
{
    // Each channel drops to 75%.
    return Recolour(image, keep, keepTransparent, [](COLORREF c) { return DimColor(c, 0.25); });
}

// Loads both icons at their own sizes.
DWORD CButtonST::SetIcon(int iconIn, int iconOut) { return SetIcon(iconIn, 0, 0, iconOut, 0, 0); }

namespace {
// An icon resource at a requested size (0: its own size).
bool LoadIconSized(int id, int cx, int cy, CBitmap& out)
{
    CBitmap icon;
    if (id <= 0 || !ResourceStore::Instance().LoadIcon(static_cast<UINT>(id), icon))
        return false;
    // Scales only when a requested size differs, by nearest neighbour: a 32-pixel icon scaled to
    // 16 samples every second pixel. A zero size keeps that dimension.
    if ((cx > 0 && cx != icon.Width()) || (cy > 0 && cy != icon.Height())) {
        const int w = cx > 0 ? cx : icon.Width(), h = cy > 0 ? cy : icon.Height();
        CBitmap scaled(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int sx = x * icon.Width() / w, sy = y * icon.Height() / h;
                scaled.SetPixel(x, y, icon.GetPixel(sx, sy));
                scaled.SetTransparent(x, y, icon.IsTransparent(sx, sy));
            }
        icon = scaled;
    }
    out = icon;
    return true;
}
} // namespace

DWORD CButtonST::SetIcon(int iconIn, int cxIn, int cyIn, int iconOut, int cxOut, int cyOut)
{
    CBitmap in, out;
    const bool haveIn = LoadIconSized(iconIn, cxIn, cyIn, in);
    // Auto modes derive the out icon from the in icon, so iconOut loads nothing.
    if (iconOut == BTNST_AUTO_GRAY || iconOut == BTNST_AUTO_DARKER)
        return SetIcon(haveIn ? &in : nullptr, nullptr, iconOut);
    // iconOut 0 means there is no out icon.
    const bool haveOut = iconOut != 0 && LoadIconSized(iconOut, cxOut, cyOut, out);
    return SetIcon(haveIn ? &in : nullptr, haveOut ? &out : nullptr, 0);
}

DWORD CButtonST::SetIcon(const CBitmap* iconIn, const CBitmap* iconOut, int autoOut)
{
    // Clears icons and bitmaps first. A missing in icon leaves the button without an image and
    // reports an invalid resource.
    FreeResources();
    if (!iconIn || iconIn->IsNull()) {
        Repaint(TRUE);
        return BTNST_INVALIDRESOURCE;
    }
    m_icons[0] = {*iconIn, static_cast<DWORD>(iconIn->Width()), static_cast<DWORD>(iconIn->Height()), 0};
    m_hasIcon[0] = true;
    CBitmap out;
    bool haveOut = false;
    // Automatic copies keep black and transparent pixels as they are.
    if (autoOut == BTNST_AUTO_GRAY)
        out = GreyCopy(*iconIn, RGB(0, 0, 0), true), haveOut = true;
    else if (autoOut == BTNST_AUTO_DARKER)
        out = DarkerCopy(*iconIn, RGB(0, 0, 0), true), haveOut = true;
    else if (iconOut && !iconOut->IsNull())
        out = *iconOut, haveOut = true;
    if (haveOut) {
        m_icons[1] = {out, static_cast<DWORD>(out.Width()), static_cast<DWORD>(out.Height()), 0};
        m_hasIcon[1] = true;
    }
    Repaint(TRUE);
    return BTNST_OK;
}

DWORD CButtonST::SetBitmapImages(int bitmapIn, COLORREF transparentIn, int bitmapOut, COLORREF transparentOut)
{
    CBitmap in, out;
    // Ids of 0 or below load nothing.
    const bool haveIn = bitmapIn > 0 && ResourceStore::Instance().LoadBitmap(static_cast<UINT>(bitmapIn), in);
    if (bitmapOut == BTNST_AUTO_GRAY || bitmapOut == BTNST_AUTO_DARKER)
        return SetBitmapImages(haveIn ? &in : nullptr, transparentIn, nullptr, transparentOut, bitmapOut);
    const bool haveOut = bitmapOut > 0 && ResourceStore::Instance().LoadBitmap(static_cast<UINT>(bitmapOut), out);
    return SetBitmapImages(haveIn ? &in : nullptr, transparentIn, haveOut ? &out : nullptr, transparentOut, 0);
}

namespace {
// The transparency mask: pixels of the transparent colour are not drawn.
CBitmap MakeMask(const CBitmap& source, COLORREF transparent)
{
    // Pixels of the transparent colour become transparent; the rest keep the source's
    // transparency.
    CBitmap out = source;
    for (int y = 0; y < source.Height(); ++y)
        for (int x = 0; x < source.Width(); ++x)
            if (source.GetPixel(x, y) == transparent)
                out.SetTransparent(x, y, true);
    return out;
}
} // namespace

DWORD CButtonST::SetBitmapImages(const CBitmap* bitmapIn, COLORREF transparentIn, const CBitmap* bitmapOut,
                                 COLORREF transparentOut, int autoOut)
{
    FreeResources();
    if (!bitmapIn || bitmapIn->IsNull()) {
        Repaint(TRUE);
        return BTNST_INVALIDRESOURCE;
    }
    // The record keeps the masked image, its size and its transparent colour.
    m_bitmaps[0] = {MakeMask(*bitmapIn, transparentIn), static_cast<DWORD>(bitmapIn->Width()),
                    static_cast<DWORD>(bitmapIn->Height()), transparentIn};
    m_hasBitmap[0] = true;
    CBitmap out;
    bool haveOut = false;
    COLORREF outTransparent = transparentOut;
    // Automatic copies reuse the in image's transparent colour, so their masks match the in
    // image's.
    if (autoOut == BTNST_AUTO_GRAY || autoOut == BTNST_AUTO_DARKER) {
        out = autoOut == BTNST_AUTO_GRAY ? GreyCopy(*bitmapIn, transparentIn, false)
                                         : DarkerCopy(*bitmapIn, transparentIn, false);
        outTransparent = transparentIn;
        haveOut = true;
    } else if (bitmapOut && !bitmapOut->IsNull()) {
        out = *bitmapOut;
        haveOut = true;
    }
    if (haveOut) {
        m_bitmaps[1] = {MakeMask(out, outTransparent), static_cast<DWORD>(out.Width()),
                        static_cast<DWORD>(out.Height()), outTransparent};
        m_hasBitmap[1] = true;
    }
    Repaint(TRUE);
    return BTNST_OK;
}

const CBitmap* CButtonST::IconImage(int record) const
{
    // Returns null for a record outside 0..1 or one that is not set.
    return record >= 0 && record < 2 && m_hasIcon[record] ? &m_icons[record].image : nullptr;
}

const CBitmap* CButtonST::BitmapImage(int record) const
{
    return record >= 0 && record < 2 && m_hasBitmap[record] ? &m_bitmaps[record].image : nullptr;
}

// ---- setters ----

DWORD CButtonST::SetAlign(BYTE align, BOOL repaint)
{
    // Alignments above overlap are rejected.
    if (align > ST_ALIGN_OVERLAP)
        return BTNST_INVALIDALIGN;
    m_align = align;
    Repaint(repaint);
    return BTNST_OK;
}

DWORD CButtonST::SetPressedShift(BYTE style, BOOL repaint)
{
    // Style 0 shifts pressed content one pixel right and down; style 1 shifts it two pixels down.
    if (style == 0)
        m_pressedShift = {1, 1};
    else if (style == 1)
        m_pressedShift = {0, 2};
    else
        return BTNST_INVALIDPRESSEDSTYLE;
    Repaint(repaint);
    return BTNST_OK;
}

DWORD CButtonST::SetFlatStyle(BOOL flat, BOOL repaint)
{
    m_isFlat = flat;
    Repaint(repaint);
    return BTNST_OK;
}

DWORD CButtonST::SetChecked(BOOL check, BOOL repaint)
{
    // Non-check-boxes ignore the call but still report OK.
    if (m_isCheckBox) {
        m_checked = check ? 1 : 0;
        Repaint(repaint);
    }
    return BTNST_OK;
}

DWORD CButtonST::ResetColors(BOOL repaint)
{
    // Indices alternate background and foreground colours, reset to button face and button text.
    for (int i = 0; i < BTNST_MAX_COLORS; i += 2) {
        m_colors[i] = SysColors::Get(COLOR_BTNFACE);
        m_colors[i + 1] = SysColors::Get(COLOR_BTNTEXT);
    }
    Repaint(repaint);
    return BTNST_OK;
}

DWORD CButtonST::SetStateColor(BYTE index, COLORREF colour, BOOL repaint)
{
    if (index >= BTNST_MAX_COLORS)
        return BTNST_INVALIDINDEX;
    m_colors[index] = colour;
    Repaint(repaint);
    return BTNST_OK;
}

DWORD CButtonST::GetStateColor(BYTE index, COLORREF* colour) const
{
    if (index >= BTNST_MAX_COLORS)
        return BTNST_INVALIDINDEX;
    *colour = m_colors[index];
    return BTNST_OK;
}

// One step moves all three channels, limited by the channel with the least room. RGB(200,100,50)
// with +80 steps 55 to (255,155,105); RGB(30,100,200) with -50 steps -30 to (0,70,170).
DWORD CButtonST::ShiftStateColor(BYTE index, short shade, BOOL repaint)
{
    if (index >= BTNST_MAX_COLORS)
        return BTNST_INVALIDINDEX;
    if (shade < -255 || shade > 255)
        return BTNST_BADPARAM;
    const COLORREF c = m_colors[index];
    const int ch[3] = {GetRValue(c), GetGValue(c), GetBValue(c)};
    // One step for all three channels keeps the hue: the smallest room
    // toward white, or toward black.
    int step = shade;
    for (int v : ch) {
        if (shade > 0) {
            const int s = v + shade > 255 ? 255 - v : shade;
            step = std::min(step, s);
        } else {
            const int s = v + shade < 0 ? -v : shade;
            step = std::max(step, s);
        }
    }
    m_colors[index] = RGB(ch[0] + step, ch[1] + step, ch[2] + step);
    Repaint(repaint);
    return BTNST_OK;
}

DWORD CButtonST::SetHoverWhenInactive(BOOL flag)
{
    m_alwaysTrack = flag;
    return BTNST_OK;
}

DWORD CButtonST::SetHoverCursor(int cursorId, BOOL repaint)
{
    // The cursor is dropped first. Id 0 only clears it, and a failed load leaves no cursor but
    // still updates the window.
    m_cursor = CBitmap();
    DWORD result = BTNST_OK;
    if (cursorId != 0 && !ResourceStore::Instance().LoadCursor(static_cast<UINT>(cursorId), m_cursor))
        result = BTNST_INVALIDRESOURCE;
    if (m_window)
        m_window->ShowCursor(HoverCursor());
    Repaint(repaint);
    return result;
}

DWORD CButtonST::SetBorderDrawing(BOOL flag, BOOL repaint)
{
    m_drawBorder = flag;
    Repaint(repaint);
    return BTNST_OK;
}

DWORD CButtonST::SetFocusRectWhenFlat(BOOL flag, BOOL repaint)
{
    m_drawFlatFocus = flag;
    Repaint(repaint);
    return BTNST_OK;
}

void CButtonST::EnsureTooltip()
{
    // Creates the tooltip state once, inactive, and sends the current text.
    if (m_tipCreated)
        return;
    m_tipCreated = true;
    m_tipActive = false;
    if (m_window)
        m_window->UpdateTooltip(m_tipText, false);
}

void CButtonST::SetTipText(int stringId, BOOL activate)
{
    const CString text = LoadString(static_cast<UINT>(stringId));
    // An empty or missing string leaves the tip unchanged.
    if (!text.IsEmpty())
        SetTipText(text.c_str(), activate);
}

void CButtonST::SetTipText(const char* text, BOOL activate)
{
    if (!text)
        return;
    EnsureTooltip();
    // Once set, m_tipHasTool lets ActivateTip act; before the first text ActivateTip does nothing.
    m_tipHasTool = true;
    m_tipText = text;
    m_tipActive = activate != FALSE;
    if (m_window)
        m_window->UpdateTooltip(m_tipText, m_tipActive);
}

void CButtonST::ActivateTip(BOOL flag)
{
    if (!m_tipHasTool)
        return;
    m_tipActive = flag != FALSE;
    if (m_window)
        m_window->UpdateTooltip(m_tipText, m_tipActive);
}

DWORD CButtonST::UseBalloonTip()
{
    // Only the style bit is recorded here.
    m_tooltipStyle |= TTS_BALLOON;
    return BTNST_OK;
}

DWORD CButtonST::UseParentBackground(BOOL repaint)
{
    // Switches to the parent background and drops the cached image, so the next paint reads it
    // again.
    m_drawTransparent = TRUE;
    m_backgroundCached = false;
    m_background = CBitmap();
    Repaint(repaint);
    return BTNST_OK;
}

DWORD CButtonST::CaptureBackground(const CBitmap* parentPixels)
{
    // Accepted only in parent-background mode with a non-null image.
    if (!m_drawTransparent || !parentPixels)
        return BTNST_BADPARAM;
    m_background = *parentPixels;
    m_backgroundCached = true;
    return BTNST_OK;
}

DWORD CButtonST::SetLinkUrl(const char* url)
{
    m_url.Empty();
    // Null clears the link; longer URLs keep their first 259 characters.
    if (url)
        m_url = CString(url, static_cast<int>(std::min<std::size_t>(std::strlen(url), 259)));
    return BTNST_OK;
}

DWORD CButtonST::AttachMenu(UINT menuId, ICommandTarget* owner, BOOL xpStyle, UINT toolbarId, CSize iconSize,
                            COLORREF mask, BOOL repaint)
{
    // Any attached menu is destroyed first, so menu id 0 just detaches it.
    if (m_menu.m_hMenu) {
        m_menu.DestroyMenu();
        m_menuOwner = nullptr;
        m_menuDisplayed = FALSE;
    }
    if (menuId) {
        // The draw style is set on BCMenu as a whole before loading.
        BCMenu::SetDrawStyle(xpStyle ? 1 : 0);
        if (!m_menu.LoadMenu(menuId))
            return BTNST_INVALIDRESOURCE;
        if (toolbarId) {
            m_menu.SetMaskColour(mask);
            m_menu.SetImageSize(iconSize.cx, iconSize.cy);
            // A failed toolbar import destroys the freshly loaded menu and reports an invalid
            // resource.
            if (!m_menu.ImportToolbar(toolbarId)) {
                m_menu.DestroyMenu();
                return BTNST_INVALIDRESOURCE;
            }
        }
        // The owner receives the chosen command in OnClicked.
        m_menuOwner = owner;
    }
    Repaint(repaint);
    return BTNST_OK;
}

DWORD CButtonST::SetMenuNotify(IMenuNotifyTarget* window, UINT message, std::intptr_t value)
{
    // OnClicked passes these values to OnMenuNotify just before tracking the popup.
    m_notifyWindow = window;
    m_notifyMessage = message;
    m_notifyValue = value;
    return BTNST_OK;
}

DWORD CButtonST::FitToImage()
{
    // Resets the image origin. The icon size is preferred over the bitmap's, and with neither
    // nothing is resized.
    m_imageOrigin = {0, 0};
    CSize size;
    if (m_hasIcon[0])
        size = {static_cast<int>(m_icons[0].width), static_cast<int>(m_icons[0].height)};
    else if (m_hasBitmap[0])
        size = {static_cast<int>(m_bitmaps[0].width), static_cast<int>(m_bitmaps[0].height)};
    else
        return BTNST_OK;
    if (m_window)
        m_window->ResizeTo(size);
    return BTNST_OK;
}

DWORD CButtonST::SetFeedbackSound(const char* name, bool resource, bool onClick, bool async)
{
    // Slot 1 plays on click and slot 0 when hover starts. A null name clears the slot, and names
    // keep at most 259 characters.
    SoundRecord& s = m_sounds[onClick ? 1 : 0];
    s = SoundRecord{};
    if (!name)
        return BTNST_OK;
    s.name = CString(name, static_cast<int>(std::min<std::size_t>(std::strlen(name), 259)));
    s.resource = resource;
    s.flags = SND_NOWAIT | SND_NODEFAULT | (resource ? SND_RESOURCE : SND_FILENAME) | (async ? SND_ASYNC : 0);
    return BTNST_OK;
}

// ---- messages ----

UINT CButtonST::OnGetDlgCode(UINT defaultCode) const
{
    // Reports default or non-default push, following m_isDefault.
    return defaultCode | (m_isDefault ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

void CButtonST::OnSysColorChange()
{
    // The cached background and all custom colours are dropped; colours go back to system values.
    m_backgroundCached = false;
    m_background = CBitmap();
    ResetColors(TRUE);
}

void CButtonST::OnSetStyle(DWORD style)
{
    const DWORD type = style & BS_TYPEMASK;
    // Other button types leave m_isDefault unchanged.
    if (type == BS_DEFPUSHBUTTON)
        m_isDefault = TRUE;
    else if (type == BS_PUSHBUTTON)
        m_isDefault = FALSE;
}

UINT CButtonST::OnSetCheck(UINT check)
{
    // Indeterminate counts as checked; the handler returns 0.
    m_checked = (check == BST_CHECKED || check == BST_INDETERMINATE) ? 1 : 0;
    Repaint(TRUE);
    return 0;
}

DWORD CButtonST::OnMenuChar(UINT character, UINT flags, CMenu* menu)
{
    // Only popups owned by BCMenu are answered.
    if (BCMenu::IsOwnedPopup(menu))
        return BCMenu::MatchMnemonic(character, flags, menu);
    return MNC_IGNORE;
}

bool CButtonST::OnMeasureItem(MEASUREITEMSTRUCT* mis, HMENU menu)
{
    // Measures only menu items of an owned popup; returning false lets the caller handle the rest.
    if (mis->CtlType != ODT_MENU || !BCMenu::IsOwnedPopup(menu))
        return false;
    m_menu.MeasureItem(mis);
    return true;
}

void CButtonST::OnEnable(bool enabled)
{
    // Focus moves to the next tab item before the button goes disabled, and any hover highlight
    // ends.
    if (!enabled) {
        if (m_window && m_window->HasFocus())
            m_window->MoveFocusToNextTabItem();
        CancelHover();
    }
}

void CButtonST::CancelHover()
{
    // Only flat buttons show hover.
    if (m_isFlat && m_mouseOnButton) {
        m_mouseOnButton = FALSE;
        Repaint(TRUE);
    }
}

void CButtonST::OnMouseMove(bool underCursor, bool leftButtonDown)
{
    // While the left button is held, only a button already hovered is updated, so dragging in from
    // elsewhere does not highlight it.
    if (leftButtonDown && !m_mouseOnButton)
        return;
    if (!m_isFlat)
        return;
    // Hover needs the application to be active unless SetHoverWhenInactive was set.
    const bool activeOk = m_alwaysTrack || (m_window && m_window->ApplicationActive());
    if (underCursor && activeOk) {
        if (!m_mouseOnButton) {
            m_mouseOnButton = TRUE;
            Repaint(TRUE);
            // The hover sound plays once, when the pointer enters.
            if (!m_sounds[0].name.IsEmpty() && m_window)
                m_window->PlayFeedbackSound(m_sounds[0].name, m_sounds[0].resource, m_sounds[0].flags);
        }
    } else {
        CancelHover();
    }
}

void CButtonST::OnClicked()
{
    if (m_window) {
        // Focus and the click sound come before the click's action.
        m_window->TakeFocus();
        if (!m_sounds[1].name.IsEmpty())
            m_window->PlayFeedbackSound(m_sounds[1].name, m_sounds[1].resource, m_sounds[1].flags);
    }
    // A check box only toggles; menu and link are not used.
    if (m_isCheckBox) {
        m_checked = m_checked ? 0 : 1;
        Repaint(TRUE);
        return;
    }
    if (m_menu.m_hMenu) {
        const CRect r = m_window ? m_window->ClientRect() : CRect{};
        // m_menuDisplayed keeps the button drawn pressed while the popup is tracked from the
        // client's bottom-left corner.
        m_menuDisplayed = TRUE;
        Repaint(TRUE);
        CMenu* popup = m_menu.GetSubMenu(0);
        if (m_notifyWindow)
            m_notifyWindow->OnMenuNotify(m_notifyMessage, popup, m_notifyValue);
        UINT chosen = 0;
        if (popup && m_window)
            chosen = m_window->TrackPopupMenu(popup, {r.left, r.bottom});
        m_menuDisplayed = FALSE;
        Repaint(TRUE);
        // A nonzero choice is posted to the menu owner.
        if (chosen && m_menuOwner && m_window)
            m_window->PostCommand(m_menuOwner, chosen);
        return;
    }
    // The link opens only when the button is neither a check box nor has a menu.
    if (!m_url.IsEmpty() && m_window)
        m_window->OpenUrl(m_url);
}

// ---- painting ----

void CButtonST::DrawItem(IDrawTarget& dc, const CRect& item, bool selected, bool focused, bool disabled)
{
    // Pressed means selected, or checked for a check box; for other buttons it also means the menu
    // is open.
    m_isPressed = m_isCheckBox ? (selected || m_checked) : (selected || m_menuDisplayed);
    m_isFocused = focused;
    m_isDisabled = disabled;
    CRect r = item;
    // The parent background is drawn over the item. Otherwise PaintBackground may shrink r by the
    // default frame, and the border is then drawn inside that frame.
    if (m_drawTransparent)
        PaintParentBackground(dc, item);
    else
        PaintBackground(dc, &r);
    PaintBorder(dc, &r);
    const CString title = m_window ? m_window->WindowText() : CString();
    CRect caption = item;
    // An icon takes priority over a bitmap. Placing the image moves or shrinks the caption
    // rectangle.
    if (m_hasIcon[0])
        PaintIcon(dc, !title.IsEmpty(), item, &caption);
    else if (m_hasBitmap[0])
        PaintBitmap(dc, !title.IsEmpty(), item, &caption);
    if (!title.IsEmpty())
        PaintCaption(dc, title, &caption);
    // The focus rectangle sits 3 pixels inside the item; flat buttons need SetFocusRectWhenFlat to
    // show it.
    if (m_isFocused && (!m_isFlat || m_drawFlatFocus)) {
        CRect f = item;
        f.DeflateRect(3);
        dc.DrawFocusRect(f);
    }
}

void CButtonST::PaintParentBackground(IDrawTarget& dc, const CRect& item)
{
    // Fetched once and cached until UseParentBackground or a system colour change drops it. It is
    // drawn at its own size from the item's top-left.
    if (!m_backgroundCached && m_window) {
        m_background = m_window->ParentBackground();
        m_backgroundCached = true;
    }
    if (!m_background.IsNull())
        dc.DrawBitmap(m_background, {0, 0, m_background.Width(), m_background.Height()},
                      {item.left, item.top, item.left + m_background.Width(), item.top + m_background.Height()},
                      ILD_NORMAL);
}

DWORD CButtonST::PaintBackground(IDrawTarget& dc, CRect* r)
{
    // Non-flat focused or default buttons get a black frame, and the rest of the painting shrinks
    // by one pixel.
    if (!m_isFlat && (m_isFocused || m_isDefault)) {
        dc.FrameRect(*r, RGB(0, 0, 0));
        r->DeflateRect(1);
    }
    COLORREF face = m_colors[BTNST_COLOR_BK_OUT];
    // Hover or press takes precedence over focus, and focus over the plain background.
    if (m_mouseOnButton || m_isPressed)
        face = m_colors[BTNST_COLOR_BK_IN];
    else if (m_isFocused)
        face = m_colors[BTNST_COLOR_BK_FOCUS];
    dc.FillRect(*r, face);
    return BTNST_OK;
}

DWORD CButtonST::PaintBorder(IDrawTarget& dc, CRect* r)
{
    const COLORREF light = SysColors::Get(COLOR_BTNHIGHLIGHT), shadow = SysColors::Get(COLOR_BTNSHADOW);
    // Pressed flat buttons get a sunken edge only when border drawing is on; pressed non-flat
    // buttons get a shadow frame.
    if (m_isPressed) {
        if (m_isFlat) {
            if (m_drawBorder)
                dc.Draw3dRect(*r, shadow, light);
        } else {
            dc.FrameRect(*r, shadow);
        }
        return BTNST_OK;
    }
    if (m_isFlat) {
        // Unpressed flat buttons show a raised edge only while hovered.
        if (m_mouseOnButton && m_drawBorder)
            dc.Draw3dRect(*r, light, shadow);
        return BTNST_OK;
    }
    // Four one-pixel lines: the classic raised button.
    const CRect& q = *r;
    const COLORREF l3 = SysColors::Get(COLOR_3DLIGHT), dark = SysColors::Get(COLOR_3DDKSHADOW);
    auto polyline = [&](CPoint a, CPoint b, CPoint c, COLORREF colour) {
        dc.Line(a, b, colour);
        dc.Line(b, c, colour);
    };
    // Outer highlight line on the left and top.
    polyline({q.left, q.bottom - 1}, {q.left, q.top}, {q.right, q.top}, light);
    // Inner light line on the left and top.
    polyline({q.left + 1, q.bottom - 1}, {q.left + 1, q.top + 1}, {q.right, q.top + 1}, l3);
    // Outer dark line on the bottom and right.
    polyline({q.left, q.bottom - 1}, {q.right - 1, q.bottom - 1}, {q.right - 1, q.top - 1}, dark);
    // Inner shadow line on the bottom and right.
    polyline({q.left + 1, q.bottom - 2}, {q.right - 2, q.bottom - 2}, {q.right - 2, q.top}, shadow);
    return BTNST_OK;
}

int CButtonST::ChosenRecord(bool hasOut) const
{
    // Record 0 is used when the button is pressed or hovered; a check box uses it when pressed or
    // checked and ignores hover. Otherwise record 1 is used if it exists.
    const bool in = m_isCheckBox ? (m_isPressed || m_checked) : (m_isPressed || m_mouseOnButton);
    if (in)
        return 0;
    return hasOut ? 1 : 0;
}

CRect CButtonST::PlaceImage(bool hasTitle, const CRect& item, CRect* caption, bool pressed, int width,
                            int height) const
{
    CRect img = item;
    const CRect client = m_window ? m_window->ClientRect() : item;
    // Example, horizontal with no title: an item 100 wide and an image 32 wide move the image
    // right by 34.
    switch (m_align) {
    case ST_ALIGN_HORIZ:
        if (!hasTitle)
            img.left += (img.Width() - width) / 2;
        else {
            img.left += m_imageOrigin.x;
            // With a title, the image sits at the origin's x and the caption starts past the
            // image.
            caption->left += width + m_imageOrigin.x;
        }
        img.top += (img.Height() - height) / 2;
        break;
    case ST_ALIGN_HORIZ_RIGHT: {
        const CRect title = *caption;
        if (!hasTitle)
            img.left += (img.Width() - width) / 2;
        else {
            // With a title, the caption runs from the origin toward the image, and the image is
            // placed against the client's right edge.
            caption->right = title.Width() - width - m_imageOrigin.x;
            caption->left = m_imageOrigin.x;
            img.left = client.right - width - m_imageOrigin.x;
            img.top += (img.Height() - height) / 2;
        }
        break;
    }
    case ST_ALIGN_VERT:
        img.left += (img.Width() - width) / 2;
        if (!hasTitle)
            img.top += (img.Height() - height) / 2;
        else {
            // With a title, the image sits at the origin's y and the caption starts below the
            // image.
            img.top = m_imageOrigin.y;
            caption->top += height;
        }
        break;
    default: break; // overlap: the top-left corner
    }
    // The pressed shift moves the image, but not on check boxes.
    if (pressed && !m_isCheckBox) {
        img.left += m_pressedShift.x;
        img.top += m_pressedShift.y;
    }
    // The returned rectangle is exactly the image size.
    img.right = img.left + width;
    img.bottom = img.top + height;
    return img;
}

void CButtonST::PaintIcon(IDrawTarget& dc, bool hasTitle, const CRect& item, CRect* caption)
{
    const ImageRecord& icon = m_icons[ChosenRecord(m_hasIcon[1])];
    const CRect at = PlaceImage(hasTitle, item, caption, m_isPressed, static_cast<int>(icon.width),
                                static_cast<int>(icon.height));
    // Disabled icons are embossed on the button face, with opaque dark pixels as ink.
    if (m_isDisabled) {
        const CBitmap embossed =
            EmbossImage(icon.image, [&](int x, int y) { return !icon.image.IsTransparent(x, y) && IsDarkPixel(icon.image.GetPixel(x, y)); },
                        SysColors::Get(COLOR_BTNFACE), true);
        dc.DrawBitmap(embossed, {0, 0, embossed.Width(), embossed.Height()},
                      {at.left, at.top, at.left + embossed.Width(), at.top + embossed.Height()}, ILD_TRANSPARENT);
        return;
    }
    dc.DrawBitmap(icon.image, {0, 0, icon.image.Width(), icon.image.Height()}, at, ILD_TRANSPARENT);
}

void CButtonST::PaintBitmap(IDrawTarget& dc, bool hasTitle, const CRect& item, CRect* caption)
{
    const ImageRecord& bmp = m_bitmaps[ChosenRecord(m_hasBitmap[1])];
    const CRect at = PlaceImage(hasTitle, item, caption, m_isPressed, static_cast<int>(bmp.width),
                                static_cast<int>(bmp.height));
    // Disabled bitmaps are embossed only when m_showDisabledBitmap is set; otherwise they are
    // drawn as usual.
    if (m_isDisabled && m_showDisabledBitmap) {
        // The image over white, embossed: what is not white is ink.
        const CBitmap embossed = EmbossImage(
            bmp.image,
            [&](int x, int y) { return !bmp.image.IsTransparent(x, y) && bmp.image.GetPixel(x, y) != RGB(255, 255, 255); },
            SysColors::Get(COLOR_BTNFACE), true);
        dc.DrawBitmap(embossed, {0, 0, embossed.Width(), embossed.Height()},
                      {at.left, at.top, at.left + embossed.Width(), at.top + embossed.Height()}, ILD_TRANSPARENT);
        return;
    }
    dc.DrawBitmap(bmp.image, {0, 0, bmp.image.Width(), bmp.image.Height()}, at, ILD_TRANSPARENT);
}

void CButtonST::PaintCaption(IDrawTarget& dc, const CString& title, CRect* caption)
{
    // The caption follows the same pressed shift as the image.
    if (m_isPressed && !m_isCheckBox) {
        caption->left += m_pressedShift.x, caption->right += m_pressedShift.x;
        caption->top += m_pressedShift.y, caption->bottom += m_pressedShift.y;
    }
    // The measured text centred in the caption rectangle: vertically by its
    // height, across by the centring format (a rectangle cut to the measured
    // width could wrap the last word away).
    const FontSpec font;
    const CSize size = dc.GetTextExtent(title, font);
    CRect centred = *caption;
    // Vertical centring: a caption 30 tall and text 13 tall put the text 8 pixels down.
    centred.top += (caption->Height() - size.cy) / 2;
    centred.bottom = centred.top + size.cy;
    const UINT format = DT_WORDBREAK | DT_CENTER;
    // Disabled text is embossed: a highlight copy one pixel down-right, with shadow text on top.
    if (m_isDisabled) {
        const CRect moved{centred.left + 1, centred.top + 1, centred.right + 1, centred.bottom + 1};
        dc.DrawText(title, moved, format, SysColors::Get(COLOR_3DHILIGHT), font);
        dc.DrawText(title, centred, format, SysColors::Get(COLOR_3DSHADOW), font);
        return;
    }
    COLORREF text = m_colors[BTNST_COLOR_FG_OUT];
    // Hover or press takes precedence over focus, and focus over the plain text colour.
    if (m_mouseOnButton || m_isPressed)
        text = m_colors[BTNST_COLOR_FG_IN];
    else if (m_isFocused)
        text = m_colors[BTNST_COLOR_FG_FOCUS];
    dc.DrawText(title, centred, format, text, font);
}
