/*
 * Shows a CMenu as a Qt popup widget and runs it modally. Exec lays out one rectangle per item,
 * shows the popup, and processes events until a choice or a hide sets m_done, then returns the
 * chosen command ID, or 0 when nothing was chosen. Owner-drawn items with item data are measured
 * and drawn by BCMenu; the others use the shared menu metrics that InstallQtMenuMetrics fills from
 * the application font. Mouse and key handlers move the selection and call Choose, which runs a
 * nested child popup for a submenu and passes its choice up.
 */
#include "controls/BCMenuPopup.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "controls/QtDraw.h"

namespace {
// The popup whose Exec loop is innermost; QPointer reads null once that widget is destroyed.
QPointer<BCMenuPopup> g_active;

// A separator (a popup's state holds its item count in the high byte).
bool IsSeparator(const CMenu* menu, int position)
{
    // A position with no state, or one holding a submenu, is rejected before the separator flag is
    // tested.
    const UINT state = menu->GetMenuState(static_cast<UINT>(position), MF_BYPOSITION);
    return state != kMenuStateNone && !menu->GetSubMenu(position) && (state & MF_SEPARATOR);
}
} // namespace

void InstallQtMenuMetrics()
{
    MenuMetrics m;
    const QFont font = QApplication::font();
    m.menuFont.face = CString::FromUtf8(font.family().toStdString());
    // Point size kept in tenths, e.g. 8.25 pt gives 82; 90 is used when the font reports no point
    // size.
    m.menuFont.pointTenths = font.pointSizeF() > 0 ? static_cast<int>(font.pointSizeF() * 10) : 90;
    // Row height is the font's line height plus 6 pixels of padding.
    m.cyMenu = QFontMetrics(QtDrawTarget::ToQFont(m.menuFont)).height() + 6;
    m.textExtent = [](const CString& text, const FontSpec& textFont) {
        const QFontMetrics fm(QtDrawTarget::ToQFont(textFont));
        const QString s = QString::fromStdString(text.ToUtf8());
        return CSize{fm.size(Qt::TextShowMnemonic | Qt::TextExpandTabs, s).width(), fm.height()};
    };
    // Installed into BCMenu's shared metrics, so every later measurement uses these values.
    BCMenu::SetMetrics(m);
}

BCMenuPopup* BCMenuPopup::Active() { return g_active.data(); }

BCMenuPopup::BCMenuPopup(CMenu* menu, QWidget* parent) : QWidget(parent, Qt::Popup), m_menu(menu)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Installed only when no text measurer is set yet, so metrics installed elsewhere are kept.
    if (!BCMenu::Metrics().textExtent)
        InstallQtMenuMetrics();
    Layout();
}

void BCMenuPopup::Layout()
{
    // Rebuilt from scratch on each call, so Exec picks up items changed since construction.
    m_rects.clear();
    auto* bc = dynamic_cast<BCMenu*>(m_menu);
    const int count = m_menu ? m_menu->GetMenuItemCount() : 0;
    int y = 2, width = 60;
    std::vector<int> heights;
    for (int i = 0; i < count; ++i) {
        MEASUREITEMSTRUCT mis;
        mis.itemID = m_menu->GetMenuItemID(i);
        // Owner-drawn items carry their record as item data (a popup's state
        // holds its item count in the high byte, so the flag is not asked).
        const void* data = m_menu->GetItemData(static_cast<UINT>(i), MF_BYPOSITION);
        if (bc && data) {
            mis.itemData = static_cast<const BCMenuData*>(data);
            bc->MeasureItem(&mis);
        } else {
            CString text;
            m_menu->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
            const MenuMetrics& m = BCMenu::Metrics();
            // Plain items are 40 wider than their text; with no measurer a 10-character label
            // counts as 60 + 40 = 100.
            mis.itemWidth = static_cast<UINT>((m.textExtent ? m.textExtent(text, m.menuFont).cx : 6 * text.GetLength()) + 40);
            mis.itemHeight = IsSeparator(m_menu, i) ? 8 : static_cast<UINT>(m.cyMenu);
        }
        // Each row takes the widest item's width, so after the +16 that 100-wide item makes the
        // rows 116 wide.
        width = std::max(width, static_cast<int>(mis.itemWidth) + 16); // room for the popup arrow
        heights.push_back(static_cast<int>(mis.itemHeight));
    }
    // A second pass is needed because the shared width is known only after every item is measured.
    for (int h : heights) {
        m_rects.push_back({2, y, 2 + width, y + h});
        y += h;
    }
    // The rows start 2 pixels in, so 2 more on the right and bottom close the border.
    resize(width + 4, y + 2);
}

CRect BCMenuPopup::ItemRect(int position) const
{
    return position >= 0 && position < static_cast<int>(m_rects.size()) ? m_rects[position] : CRect{};
}

void BCMenuPopup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QtDrawTarget dc(painter);
    const CRect all{0, 0, width(), height()};
    dc.FillRect(all, UsesXPStyle() ? SysColors::Get(COLOR_WINDOW) : SysColors::Get(COLOR_MENU));
    dc.DrawEdge(all, EDGE_RAISED);
    auto* bc = dynamic_cast<BCMenu*>(m_menu);
    for (int i = 0; i < static_cast<int>(m_rects.size()); ++i) {
        const UINT pos = static_cast<UINT>(i);
        const UINT state = m_menu->GetMenuState(pos, MF_BYPOSITION);
        DRAWITEMSTRUCT dis;
        dis.itemID = m_menu->GetMenuItemID(i);
        dis.itemState = (i == m_selected ? ODS_SELECTED : 0) | ((state & MF_GRAYED) ? ODS_GRAYED : 0) |
                        ((state & MF_CHECKED) ? ODS_CHECKED : 0);
        dis.hwndItem = m_menu->m_hMenu;
        dis.hDC = &dc;
        dis.rcItem = m_rects[i];
        // Same dispatch as Layout, so each item is drawn the way it was measured.
        if (const void* data = m_menu->GetItemData(pos, MF_BYPOSITION); bc && data) {
            dis.itemData = static_cast<const BCMenuData*>(data);
            bc->DrawItem(&dis);
        } else if (IsSeparator(m_menu, i)) {
            const CRect& r = m_rects[i];
            dc.DrawEdge({r.left + 2, r.top + r.Height() / 2, r.right - 2, r.top + r.Height() / 2 + 2}, BDR_SUNKENOUTER);
        } else {
            CString text;
            m_menu->GetMenuString(pos, text, MF_BYPOSITION);
            const bool sel = i == m_selected;
            // Only plain text items get the highlight fill here; owner-drawn items see
            // ODS_SELECTED instead.
            if (sel)
                dc.FillRect(m_rects[i], SysColors::Get(COLOR_HIGHLIGHT));
            CRect r = m_rects[i];
            r.left += 24;
            dc.DrawText(text, r, DT_SINGLELINE | DT_VCENTER,
                        SysColors::Get((state & MF_GRAYED) ? COLOR_GRAYTEXT
                                       : sel             ? COLOR_HIGHLIGHTTEXT
                                                         : COLOR_MENUTEXT),
                        BCMenu::Metrics().menuFont);
        }
        if (state & MF_POPUP) {
            // The arrow of a popup item.
            const CRect& r = m_rects[i];
            const int cx = r.right - 10, cy = (r.top + r.bottom) / 2;
            // Four one-pixel columns 7, 5, 3 and 1 high form a right-pointing arrow.
            for (int k = 0; k < 4; ++k)
                dc.FillRect({cx + k, cy - 3 + k, cx + k + 1, cy + 4 - k}, SysColors::Get(COLOR_MENUTEXT));
        }
    }
}

int BCMenuPopup::ItemAt(QPoint p) const
{
    for (int i = 0; i < static_cast<int>(m_rects.size()); ++i)
        if (m_rects[i].PtInRect({p.x(), p.y()}))
            return i;
    return -1;
}

bool BCMenuPopup::Selectable(int position) const
{
    const UINT state = m_menu->GetMenuState(static_cast<UINT>(position), MF_BYPOSITION);
    return state != kMenuStateNone && !IsSeparator(m_menu, position);
}

void BCMenuPopup::Select(int position)
{
    // Repaints only when the selection actually changes.
    if (position != m_selected) {
        m_selected = position;
        update();
    }
}

void BCMenuPopup::Choose(int position)
{
    if (position < 0 || !Selectable(position))
        return;
    const UINT state = m_menu->GetMenuState(static_cast<UINT>(position), MF_BYPOSITION);
    if (state & (MF_GRAYED | MF_DISABLED))
        return;
    // The child runs nested at this item's top-right corner; if it returns 0 this popup stays
    // open.
    if (CMenu* sub = m_menu->GetSubMenu(position)) {
        BCMenuPopup child(sub, this);
        const CRect r = ItemRect(position);
        const UINT chosen = child.Exec(mapToGlobal(QPoint(r.right, r.top)));
        if (chosen) {
            m_chosen = chosen;
            m_done = true;
            hide();
        }
        return;
    }
    // A leaf item records its ID and hides; hideEvent then sets m_done as well.
    m_chosen = m_menu->GetMenuItemID(position);
    m_done = true;
    hide();
}

void BCMenuPopup::Move(int step)
{
    const int n = static_cast<int>(m_rects.size());
    if (n == 0)
        return;
    int p = m_selected;
    for (int k = 0; k < n; ++k) {
        // With nothing selected, +1 starts at item 0 and -1 at the last item; for 5 items (0 - 1 +
        // 5) % 5 = 4, and from 4 a step of +1 wraps to 0. At most n tries, so a menu with nothing
        // selectable stops.
        p = ((p < 0 ? (step > 0 ? -1 : 0) : p) + step + n) % n;
        if (Selectable(p)) {
            Select(p);
            return;
        }
    }
}

void BCMenuPopup::mouseMoveEvent(QMouseEvent* e)
{
    const int at = ItemAt(e->position().toPoint());
    // Hovering over a separator or empty space clears the selection.
    Select(at >= 0 && Selectable(at) ? at : -1);
}

void BCMenuPopup::mouseReleaseEvent(QMouseEvent* e)
{
    // Releasing outside closes with m_chosen still 0.
    if (!rect().contains(e->position().toPoint())) {
        hide();
        return;
    }
    Choose(ItemAt(e->position().toPoint()));
}

void BCMenuPopup::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Escape: hide(); return;
    case Qt::Key_Down: Move(1); return;
    case Qt::Key_Up: Move(-1); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    // Right arrow chooses like Enter, which opens a submenu item's child popup.
    case Qt::Key_Right: Choose(m_selected); return;
    default: break;
    }
    const QString text = e->text();
    if (text.size() == 1 && text[0].unicode() < 256) {
        // The high word of the answer says whether to execute; the low word is the item position.
        const DWORD answer = BCMenu::MatchMnemonic(text[0].unicode(), MF_POPUP, m_menu);
        if ((answer >> 16) == MNC_EXECUTE) {
            Select(static_cast<int>(answer & 0xFFFF));
            Choose(static_cast<int>(answer & 0xFFFF));
        }
    }
}

void BCMenuPopup::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    // Any hide, including one Qt makes when the popup is dismissed, ends the Exec loop.
    m_done = true;
}

UINT BCMenuPopup::Exec(QPoint globalPos)
{
    Layout();
    move(globalPos);
    // Reset so a popup run again does not return its earlier choice.
    m_chosen = 0;
    m_done = false;
    // Kept so that a nested child's Exec hands the active role back to its parent when it returns.
    QPointer<BCMenuPopup> previous = g_active;
    g_active = this;
    show();
    setFocus(Qt::PopupFocusReason);
    QEventLoop loop;
    while (!m_done && isVisible())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    g_active = previous;
    return m_chosen;
}
