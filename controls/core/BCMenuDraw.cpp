// Measuring and painting the items of a BCMenu in the classic and the XP
// style.

#include "controls/core/BCMenu.h"

namespace {

// One MenuMetrics serves every BCMenu. SetMetrics overwrites it, and TextExtent, DrawItemText,
// MeasureItem and PadShortcutColumn read it, so new metrics apply from the next measure or paint.
MenuMetrics& MetricsStore()
{
    static MenuMetrics m;
    return m;
}

// Uses the installed text measurer with the menu font. Without one it assumes 6 pixels per
// character and 13 pixels high, so "Open" measures 24 by 13.
CSize TextExtent(const CString& text)
{
    const MenuMetrics& m = MetricsStore();
    if (m.textExtent)
        return m.textExtent(text, m.menuFont);
    return {6 * text.GetLength(), 13};
}

// Integer half rounded half up, never below 0.
int HalfUp(int v) { return std::max(0, (v + 1) / 2); }

// The item's icon: own list and index, or the shared list substituted.
struct IconSource {
    // Marker -1 means the item has no image; ClassOf treats any other value as an image.
    int marker = -1; // own-image marker (0 or more: a list to draw from)
    // Position of the image in the list; for the shared list it is the item's global offset.
    int index = -1;
    // List to draw from; DrawImage draws nothing when this is null.
    const CImageList* list = nullptr;
    // Set when the shared list was substituted; DrawItemXP then looks for faded and shadow
    // variants right after the index.
    bool shared = false;
};

// Takes the item's own marker, offset and list. When there is no own marker and a global offset
// exists, it substitutes the shared list at that offset; the XP style also requires the item to
// have no own offset. A null item keeps marker -1, so no image is drawn.
IconSource SourceOf(const BCMenuData* d, bool xp)
{
    IconSource s;
    if (!d)
        return s;
    s.marker = d->nBitmap;
    s.index = d->xoffset;
    s.list = d->bitmap;
    const bool substitute = xp ? (s.marker < 0 && d->global_offset >= 0 && s.index < 0)
                               : (s.marker < 0 && d->global_offset >= 0);
    if (substitute) {
        s.index = d->global_offset;
        s.marker = 0;
        s.list = &BCMenu::SharedImages();
        s.shared = true;
    }
    return s;
}

// How the item's left column is drawn: a check image, an item image (plain, selected or grayed),
// or nothing.
struct ItemClass {
    bool checkImage = false;
    bool hasImage = false;
    bool selectedNormal = false;
    bool grayed = false;
};

// A checked item without an own image gets the check image when it is selected and a checked id is
// set, or whenever an unchecked id is set. Otherwise any marker other than -1 counts as an image.
// Example: checked, unselected, unchecked id 0 and marker -1 give neither flag, so the caller
// paints its own check box.
ItemClass ClassOf(UINT state, const IconSource& s, int checkedId, int uncheckedId)
{
    ItemClass c;
    const bool selected = state & ODS_SELECTED, grayed = state & ODS_GRAYED;
    if ((state & ODS_CHECKED) && s.marker < 0 && ((selected && checkedId > 0) || uncheckedId > 0))
        c.checkImage = true;
    else if (s.marker != -1) {
        c.hasImage = true;
        c.selectedNormal = selected && !grayed;
        c.grayed = grayed;
    }
    return c;
}

// The item's text split at tabs: before the first and after the last.
void SplitText(const CString& text, CString& left, CString& right)
{
    // Only the text after the last tab goes right. For a, tab, b, tab, c the left part is a and
    // the right part is c.
    const int first = text.Find('\t');
    if (first < 0) {
        left = text;
        right.Empty();
        return;
    }
    left = text.Left(first);
    right = text.Mid(text.ReverseFind('\t') + 1);
}

void DrawItemText(IDrawTarget& dc, const CString& text, CRect r, int iconWidth, COLORREF colour)
{
    // Empty text draws nothing.
    if (text.IsEmpty())
        return;
    CString left, right;
    SplitText(text, left, right);
    // When there is a shortcut, the right edge moves in by the icon width, so the right-aligned
    // shortcut keeps a margin from the item's edge.
    if (text.Find('\t') >= 0)
        r.right -= iconWidth;
    const FontSpec& font = MetricsStore().menuFont;
    dc.DrawText(left, r, DT_SINGLELINE | DT_VCENTER, colour, font);
    if (!right.IsEmpty())
        dc.DrawText(right, r, DT_SINGLELINE | DT_VCENTER | DT_RIGHT, colour, font);
}

CRect Moved(CRect r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

// A null list draws nothing, which covers items whose IconSource has no list.
void DrawImage(IDrawTarget& dc, const CImageList* list, int index, CPoint at, int w, int h)
{
    if (list)
        list->Draw(dc, index, at, {w, h}, ILD_TRANSPARENT);
}

} // namespace

void BCMenu::SetMetrics(const MenuMetrics& metrics) { MetricsStore() = metrics; }
const MenuMetrics& BCMenu::Metrics() { return MetricsStore(); }

void BCMenu::MeasureItem(MEASUREITEMSTRUCT* mis)
{
    const bool xp = UsesXPStyle();
    // Icons are padded by 7 pixels in XP and by 4 in classic.
    const int gap = xp ? 7 : 4;
    const BCMenuData* d = mis->itemData;
    const int cyMenu = MetricsStore().cyMenu;
    // A separator is half a normal item tall. With cyMenu 19 and a 16-pixel icon in XP, max(9, 11)
    // gives 11. Its width of 0 leaves the menu width to the other items.
    if (d && (d->nFlags & MF_SEPARATOR)) {
        mis->itemWidth = 0;
        mis->itemHeight = static_cast<UINT>(std::max(cyMenu / 2, (m_iconY + gap) / 2));
        return;
    }
    int textWidth = 0;
    if (d && d->HasText()) {
        const CString text = d->TextAnsi();
        // A nonzero version code uses the measured width as it is. Code 0 measures the text
        // without ampersands, adds 3, then adds three average character widths. For "&Open" with
        // the fallback measurer: 24 + 3 = 27, 27 / 5 = 5, total 42.
        if (GetWindowsVersionCode() != 0) {
            textWidth = TextExtent(text).cx;
        } else {
            CString measured = text;
            measured.Remove('&');
            textWidth = TextExtent(measured).cx + 3;
            if (text.GetLength() > 0)
                textWidth += 3 * (textWidth / text.GetLength());
        }
    }
    // XP width is icon, gap, text and 8; classic is text plus two icon widths plus 1. A 16-pixel
    // icon and 42-pixel text give 73 and 75.
    mis->itemWidth = static_cast<UINT>(xp ? m_iconX + gap + textWidth + 8 : textWidth + 2 * m_iconX + 1);
    // The item is at least the system menu height and tall enough for the icon plus its gap.
    mis->itemHeight = static_cast<UINT>(std::max(cyMenu, m_iconY + gap));
}

void BCMenu::DrawItem(DRAWITEMSTRUCT* dis)
{
    // Palette devices always get the classic drawing, whatever style is set.
    if (dis->hDC->IsPaletteDevice())
        DrawItemClassic(dis);
    else if (UsesXPStyle())
        DrawItemXP(dis);
    else
        DrawItemClassic(dis);
}

void BCMenu::DrawItemClassic(DRAWITEMSTRUCT* dis)
{
    IDrawTarget& dc = *dis->hDC;
    const CRect r = dis->rcItem;
    const int L = r.left, T = r.top, h = r.Height();
    // The background follows the button face under the themed look and the menu colour otherwise.
    const COLORREF bg = IsThemedXP() ? SysColors::Get(COLOR_BTNFACE) : SysColors::Get(COLOR_MENU);
    const BCMenuData* d = dis->itemData;
    if (d && (d->nFlags & MF_SEPARATOR)) {
        dc.FillRect(r, bg);
        CRect line = r;
        // The separator is a two-pixel sunken line across the middle of the item.
        line.top += h / 2;
        dc.DrawEdge({line.left, line.top, line.right, line.top + 2}, BDR_SUNKENOUTER);
        return;
    }
    COLORREF textColour = SysColors::Get(COLOR_MENUTEXT);
    const UINT state = dis->itemState;
    const bool selected = state & ODS_SELECTED, checked = state & ODS_CHECKED, grayed = state & ODS_GRAYED;
    const IconSource src = SourceOf(d, false);
    const ItemClass cls = ClassOf(state, src, m_checkedId, m_uncheckedId);
    if (selected) {
        CRect hl = r;
        // With an icon or check in the column, the highlight starts after it at iconX + 5, so the
        // column is not highlighted.
        if (cls.checkImage || cls.hasImage || checked)
            hl.left = L + m_iconX + 5;
        dc.FillRect(hl, SysColors::Get(COLOR_HIGHLIGHT));
        textColour = SysColors::Get(COLOR_HIGHLIGHTTEXT);
    } else {
        dc.FillRect(r, bg);
        dc.Draw3dRect(r, bg, bg);
    }
    // Vertical icon offset inside its 4-pixel frame. Height 23 and icon 16 give (23 - 4 - 16) / 2
    // = 1; the offset is never negative.
    const int dy = std::max(0, (h - 4 - m_iconY) / 2);
    if (cls.checkImage || cls.hasImage) {
        // F1 is the icon plus one pixel around it, and F2 is one pixel larger again. P is the
        // icon's top-left inside both.
        const CRect F1{L + 1, T + dy + 1, L + m_iconX + 3, T + m_iconY + dy + 3};
        const CRect F2{L, T + dy, L + m_iconX + 4, T + m_iconY + dy + 4};
        const CPoint P{L + 2, T + dy + 2};
        dc.Draw3dRect(F1, bg, bg);
        const COLORREF light = SysColors::Get(COLOR_BTNHIGHLIGHT), shadow = SysColors::Get(COLOR_BTNSHADOW);
        if (cls.checkImage && m_checkMaps) {
            dc.FillRect(F1, bg);
            dc.Draw3dRect(F2, bg, bg);
            // Check image 1 is used when the item is selected and 0 otherwise.
            m_checkMaps->Draw(dc, selected ? 1 : 0, P, {m_iconX, m_iconY}, ILD_TRANSPARENT);
        } else if (cls.grayed) {
            CBitmap image;
            // The list image is rendered into a single bitmap because the disabled painters read
            // pixels from a CBitmap.
            RenderImageToBitmap(src.list, src.index, &image);
            dc.Draw3dRect(F2, bg, bg);
            // m_disabledDibStyle chooses the dark-pixel emboss over the face/highlight mask.
            if (m_disabledDibStyle)
                PaintDisabledDib(&dc, P.x, P.y, m_iconX, m_iconY, &image, 0, 0, bg);
            else
                PaintDisabledMask(&dc, P.x, P.y, m_iconX, m_iconY, &image, 0, 0, bg);
        } else if (cls.selectedNormal) {
            dc.FillRect(F1, bg);
            // The frame is sunken when checked and raised otherwise, and is drawn only when
            // IsKnownShellVersion holds.
            if (IsKnownShellVersion()) {
                if (checked)
                    dc.Draw3dRect(F2, shadow, light);
                else
                    dc.Draw3dRect(F2, light, shadow);
            }
            DrawImage(dc, src.list, src.index, P, m_iconX, m_iconY);
        } else if (cls.hasImage) {
            if (checked) {
                // A checked but unselected item gets a lighter fill behind the icon to show its
                // state.
                dc.FillRect(F1, BlendTowardWhite(bg, 0.6));
                if (IsKnownShellVersion())
                    dc.Draw3dRect(F2, shadow, light);
            } else {
                dc.FillRect(F1, bg);
                dc.Draw3dRect(F2, bg, bg);
            }
            DrawImage(dc, src.list, src.index, P, m_iconX, m_iconY);
        }
    }
    // A checked item without an own image or a check image gets a painted mark. The mark is a dot
    // when the menu reports a checked bitmap for this command, and a tick otherwise.
    if (src.marker < 0 && checked && !cls.checkImage) {
        const bool dot = CMenu::FromHandle(dis->hwndItem) &&
                         CMenu::FromHandle(dis->hwndItem)->HasCheckedBitmap(dis->itemID, MF_BYCOMMAND);
        const CRect box{L + 1, T + dy + 2, L + m_iconX + 1, T + m_iconY + dy + 2};
        PaintCheckBoxClassic(&dc, &box, selected, dot);
    }
    const CString text = d ? d->TextAnsi() : CString();
    // Text starts 9 pixels past the icon column and sits one pixel higher than the item.
    const CRect tr{L + m_iconX + 9, T - 1, r.right, r.bottom - 1};
    if (!grayed) {
        DrawItemText(dc, text, tr, m_iconX, textColour);
    } else if (!selected) {
        DrawItemText(dc, text, Moved(tr, 1, 1), m_iconX, SysColors::Get(COLOR_BTNHIGHLIGHT));
        DrawItemText(dc, text, tr, m_iconX, SysColors::Get(COLOR_GRAYTEXT));
    } else {
        // Grayed selected text is drawn in the background colour.
        DrawItemText(dc, text, tr, m_iconX, bg);
    }
}

void BCMenu::DrawItemXP(DRAWITEMSTRUCT* dis)
{
    const CRect r = dis->rcItem;
    const int L = r.left, T = r.top, B = r.bottom, h = r.Height();
    COLORREF face = SysColors::Get(COLOR_BTNFACE);
    // Without the themed look, the icon bar face is lightened by 25%.
    if (!IsThemedXP())
        face = BlendTowardWhite(face, 0.25);
    const COLORREF window = SysColors::Get(COLOR_WINDOW);
    // The icon bar is the icon width plus 7, e.g. 23 for a 16-pixel icon.
    const int bar = m_iconX + 7;
    UINT state = dis->itemState;
    std::unique_ptr<BCMenuMemDC> mem;
    // Grayed items lose their selection and are drawn into a memory target made over the item
    // rectangle. Every later call in this function goes through that target instead of hDC.
    if (state & ODS_GRAYED) {
        state &= ~ODS_SELECTED; // a disabled item is never highlighted
        mem = std::make_unique<BCMenuMemDC>(dis->hDC, &r);
    }
    IDrawTarget& dc = mem ? static_cast<IDrawTarget&>(*mem) : *dis->hDC;
    const BCMenuData* d = dis->itemData;
    // A separator is drawn on the window colour with the icon bar kept beside it. The sunken line
    // starts 7 pixels past the bar.
    if (d && (d->nFlags & MF_SEPARATOR)) {
        dc.FillRect(r, window);
        const CRect iconBar{L, T, L + bar, B};
        dc.FillRect(iconBar, face);
        dc.Draw3dRect(iconBar, face, face);
        const int y = T + h / 2;
        dc.DrawEdge({L + bar + 7, y, r.right, y + 2}, BDR_SUNKENOUTER);
        return;
    }
    const bool selected = state & ODS_SELECTED, checked = state & ODS_CHECKED, grayed = state & ODS_GRAYED;
    const COLORREF highlight = SysColors::Get(COLOR_HIGHLIGHT);
    // The selection colour is the highlight blended toward white: 70% under the theme, 85%
    // otherwise.
    const COLORREF selection = BlendTowardWhite(highlight, IsThemedXP() ? 0.7 : 0.85);
    const IconSource src = SourceOf(d, true);
    const ItemClass cls = ClassOf(state, src, m_checkedId, m_uncheckedId);
    int fadedIndex = 1, shadowIndex = 2;
    // Effects need extra images. An own list used at index 0 with more than 2 images uses 1 as the
    // faded image and 2 as the shadow. A shared icon uses the next two indices when
    // HasSharedVariants confirms they exist.
    bool effects = src.index == 0 && src.list && !src.shared && src.list->GetImageCount() > 2;
    if (src.shared) {
        effects = HasSharedVariants(src.index);
        fadedIndex = src.index + 1;
        shadowIndex = src.index + 2;
    }
    const CRect iconBar{L, T, L + bar, B};
    if (selected) {
        dc.FillRect(r, selection);
        dc.Draw3dRect(r, highlight, highlight);
    } else {
        dc.FillRect(r, window);
        dc.FillRect(iconBar, face);
        dc.Draw3dRect(r, window, window);
        dc.Draw3dRect(iconBar, face, face);
    }
    // Centring halves are rounded up. Height 23 with a 16-pixel icon gives dy 4, and a bar of 23
    // gives dx 4; a negative difference gives 0.
    const int dy = HalfUp(h - m_iconY), dx = HalfUp(bar - m_iconX);
    CPoint P{L + dx, T + dy};
    if (cls.checkImage || cls.hasImage) {
        const CRect I{L + 1, T + 1, L + bar - 1, B - 1};
        if (cls.checkImage && m_checkMaps) {
            dc.FillRect(I, face);
            m_checkMaps->Draw(dc, selected ? 1 : 0, P, {m_iconX, m_iconY}, ILD_TRANSPARENT);
        } else if (cls.grayed) {
            CBitmap image;
            RenderImageToBitmap(src.list, src.index, &image);
            const COLORREF ground = selected ? selection : face;
            if (m_disabledDibStyle)
                PaintDisabledDib(&dc, P.x, P.y, m_iconX, m_iconY, &image, 0, 0, ground);
            else
                PaintDisabledMask(&dc, P.x, P.y, m_iconX, m_iconY, &image, 0, 0, ground);
            if (selected)
                dc.Draw3dRect(r, highlight, highlight);
        } else if (cls.selectedNormal) {
            dc.FillRect(I, selection);
            if (checked) {
                dc.Draw3dRect(I, highlight, highlight);
                // A checked, selected icon moves one pixel up-left inside its frame.
                P = {P.x - 1, P.y - 1};
            }
            if (src.list) {
                // Raised look: the shadow is drawn one pixel down-right of P and the icon one
                // pixel up-left.
                if (effects && !checked) {
                    DrawImage(dc, src.list, shadowIndex, {P.x + 1, P.y + 1}, m_iconX, m_iconY);
                    DrawImage(dc, src.list, src.index, {P.x - 1, P.y - 1}, m_iconX, m_iconY);
                } else {
                    DrawImage(dc, src.list, src.index, P, m_iconX, m_iconY);
                }
            }
        } else if (checked) {
            // A checked, unselected item gets a pale highlight box with a highlight frame, and the
            // icon shifted up-left.
            dc.FillRect(I, BlendTowardWhite(highlight, 0.85));
            dc.Draw3dRect(I, highlight, highlight);
            DrawImage(dc, src.list, src.index, {P.x - 1, P.y - 1}, m_iconX, m_iconY);
        } else {
            dc.FillRect(I, face);
            dc.Draw3dRect(I, face, face);
            // Unselected items use the faded variant when one exists.
            DrawImage(dc, src.list, effects ? fadedIndex : src.index, P, m_iconX, m_iconY);
        }
    }
    if (src.marker < 0 && checked && !cls.checkImage) {
        // The 16-pixel check box is centred in the bar and in the item height, with halves rounded
        // up.
        const int dy16 = HalfUp(h - 16), dx16 = HalfUp(bar - 16);
        const bool dot = CMenu::FromHandle(dis->hwndItem) &&
                         CMenu::FromHandle(dis->hwndItem)->HasCheckedBitmap(dis->itemID, MF_BYCOMMAND);
        const CRect box{L + dx16, T + dy16, L + dx16 + 16, T + dy16 + 16};
        PaintCheckBoxXP(&dc, &box, dot, &highlight);
    }
    const CString text = d ? d->TextAnsi() : CString();
    // Text starts 8 pixels past the icon bar.
    const CRect tr{L + bar + 8, T - 1, r.right, B - 1};
    COLORREF textColour = SysColors::Get(COLOR_MENUTEXT);
    if (grayed) {
        textColour = SysColors::Get(COLOR_GRAYTEXT);
        // Without the theme, grayed text that is not selected is lightened a further 40%.
        if (!IsThemedXP() && !selected)
            textColour = BlendTowardWhite(textColour, 0.4);
    }
    DrawItemText(dc, text, tr, m_iconX, textColour);
}

// The box is 60% lighter when the item is not selected. Its sunken edge is drawn only under
// IsKnownShellVersion, and the mark is in the menu text colour.
BOOL BCMenu::PaintCheckBoxClassic(IDrawTarget* dc, const CRect* r, BOOL selected, BOOL dot)
{
    COLORREF colour = IsThemedXP() ? SysColors::Get(COLOR_BTNFACE) : SysColors::Get(COLOR_MENU);
    if (!selected)
        colour = BlendTowardWhite(colour, 0.6);
    dc->FillRect(*r, colour);
    if (IsKnownShellVersion())
        dc->DrawEdge(*r, BDR_SUNKENOUTER);
    if (dot)
        PaintRadioMark(dc, r->left + 5, r->top + 4, SysColors::Get(COLOR_MENUTEXT));
    else
        PaintTickMark(dc, r->left + 4, r->top + 4, SysColors::Get(COLOR_MENUTEXT));
    return TRUE;
}

BOOL BCMenu::PaintCheckBoxXP(IDrawTarget* dc, const CRect* r, BOOL dot, const COLORREF* frameColour)
{
    // The fill is the frame colour 85% toward white, outlined in the frame colour itself.
    dc->FillRect(*r, BlendTowardWhite(*frameColour, 0.85));
    dc->Draw3dRect(*r, *frameColour, *frameColour);
    if (dot)
        PaintRadioMark(dc, r->left + 5, r->top + 4, SysColors::Get(COLOR_MENUTEXT));
    else
        PaintTickMark(dc, r->left + 5, r->top + 4, SysColors::Get(COLOR_MENUTEXT));
    return TRUE;
}

void BCMenu::PaintRadioMark(IDrawTarget* dc, int x, int y, COLORREF colour)
{
    // A filled circle six pixels across: rows of 2, 4, 6, 6, 4, 2 pixels.
    static const int half[6] = {1, 2, 3, 3, 2, 1};
    // Each row is centred on column x + 3, so a half-width of 3 spans x to x + 6.
    for (int row = 0; row < 6; ++row)
        dc->FillRect({x + 3 - half[row], y + row, x + 3 + half[row], y + row + 1}, colour);
}

void BCMenu::PaintTickMark(IDrawTarget* dc, int x, int y, COLORREF colour)
{
    // Seven strokes of three pixels each, the lowest point at the third column.
    static const int top[7] = {2, 3, 4, 3, 2, 1, 0};
    // Stroke i covers column x + i, rows top[i] to top[i] + 2. The tick therefore spans 7 columns
    // and 7 rows.
    for (int i = 0; i < 7; ++i)
        dc->FillRect({x + i, y + top[i], x + i + 1, y + top[i] + 3}, colour);
}

// Copies the width-by-height area at (sourceX, sourceY) and marks as ink every pixel that is
// neither face nor highlight. The embossed result is drawn opaquely over background, covering one
// extra pixel to the right and below.
void BCMenu::PaintDisabledMask(IDrawTarget* dc, int x, int y, int width, int height, const CBitmap* image,
                               int sourceX, int sourceY, COLORREF background)
{
    // A missing image or an empty size draws nothing.
    if (!image || width <= 0 || height <= 0)
        return;
    // Ink: every pixel that is neither the face nor the highlight colour.
    const COLORREF face = SysColors::Get(COLOR_BTNFACE), light = SysColors::Get(COLOR_BTNHIGHLIGHT);
    CBitmap part(width, height);
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            part.SetPixel(i, j, image->GetPixel(sourceX + i, sourceY + j));
    const CBitmap out = EmbossImage(
        part, [&](int i, int j) { return part.GetPixel(i, j) != face && part.GetPixel(i, j) != light; }, background,
        false);
    dc->DrawBitmap(out, {0, 0, width + 1, height + 1}, {x, y, x + width + 1, y + height + 1}, ILD_NORMAL);
}

// Copies the area like PaintDisabledMask, but ink is whatever IsDarkPixel reports. The area is
// filled with background first, and the embossed result is drawn transparently over it.
void BCMenu::PaintDisabledDib(IDrawTarget* dc, int x, int y, int width, int height, const CBitmap* image,
                              int sourceX, int sourceY, COLORREF background)
{
    if (!image || width <= 0 || height <= 0)
        return;
    // Ink: the pixels a one-bit copy keeps dark.
    CBitmap part(width, height);
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            part.SetPixel(i, j, image->GetPixel(sourceX + i, sourceY + j));
    auto dark = [&](int i, int j) { return IsDarkPixel(part.GetPixel(i, j)); };
    dc->FillRect({x, y, x + width, y + height}, background);
    const CBitmap out = EmbossImage(part, dark, background, true);
    dc->DrawBitmap(out, {0, 0, width + 1, height + 1}, {x, y, x + width + 1, y + height + 1}, ILD_TRANSPARENT);
}
