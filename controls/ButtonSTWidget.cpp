#include "controls/ButtonSTWidget.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QToolTip>
#include <QUrl>

#include "controls/BCMenuPopup.h"
#include "controls/QtDraw.h"

CButtonSTWidget::CButtonSTWidget(QWidget* parent, DWORD style, std::unique_ptr<CButtonST> behaviour)
    : QPushButton(parent), m_button(behaviour ? std::move(behaviour) : std::make_unique<CButtonST>())
{
    m_button->SetWindow(this);
    m_button->PreSubclassWindow(style);
    setDefault(m_button->IsDefaultButton());
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    // A click reaches the button's own handling before anyone connected later.
    connect(this, &QPushButton::clicked, this, [this] { m_button->OnClicked(); });
}

CButtonSTWidget::~CButtonSTWidget() { m_button->SetWindow(nullptr); }

CString CButtonSTWidget::WindowText() const { return CString::FromUtf8(text().toStdString()); }

void CButtonSTWidget::TakeFocus()
{
    if (focusPolicy() != Qt::NoFocus)
        setFocus(Qt::MouseFocusReason);
}

void CButtonSTWidget::MoveFocusToNextTabItem()
{
    QWidget* parent = parentWidget();
    QWidget* next = nextInFocusChain();
    while (next && next != this && (!next->isEnabled() || !next->isVisible() || next->focusPolicy() == Qt::NoFocus ||
                                    (parent && !parent->isAncestorOf(next))))
        next = next->nextInFocusChain();
    if (next && next != this)
        next->setFocus(Qt::TabFocusReason);
    else if (parent)
        parent->setFocus(Qt::OtherFocusReason);
}

bool CButtonSTWidget::ApplicationActive() const { return QApplication::activeWindow() != nullptr; }

UINT CButtonSTWidget::TrackPopupMenu(CMenu* popup, CPoint at)
{
    BCMenuPopup menu(popup, this);
    return menu.Exec(mapToGlobal(QPoint(at.x, at.y)));
}

void CButtonSTWidget::PostCommand(ICommandTarget* owner, UINT id)
{
    QTimer::singleShot(0, this, [owner, id] { owner->OnCmdMsg(id); });
}

void CButtonSTWidget::OpenUrl(const CString& url)
{
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url.ToUtf8())));
}

void CButtonSTWidget::PlayFeedbackSound(const CString&, bool, DWORD)
{
    // No sound device layer here: the system bell stands for the sound.
    QApplication::beep();
}

void CButtonSTWidget::UpdateTooltip(const CString& text, bool active)
{
    QString tip = active ? QString::fromStdString(text.ToUtf8()) : QString();
    // Long tips wrap at 400 pixels.
    if (QFontMetrics(QToolTip::font()).horizontalAdvance(tip) > 400)
        tip = QStringLiteral("<table width=400><tr><td>%1</td></tr></table>").arg(tip.toHtmlEscaped());
    setToolTip(tip);
}

void CButtonSTWidget::ShowCursor(const CBitmap* cursor)
{
    if (cursor)
        setCursor(QCursor(QPixmap::fromImage(ToQImage(*cursor))));
    else
        unsetCursor();
}

CBitmap CButtonSTWidget::ParentBackground() const
{
    QWidget* parent = parentWidget();
    if (!parent)
        return {};
    QImage image(size(), QImage::Format_ARGB32);
    image.fill(parent->palette().color(parent->backgroundRole()));
    // The parent's own pixels under the button, without its children.
    parent->render(&image, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground);
    return FromQImage(image);
}

QSize CButtonSTWidget::sizeHint() const
{
    const QFontMetrics fm(QtDrawTarget::ToQFont(FontSpec{}));
    const QSize textSize = text().isEmpty() ? QSize() : fm.size(Qt::TextShowMnemonic, text());
    const CBitmap* icon = m_button->IconImage(0) ? m_button->IconImage(0) : m_button->BitmapImage(0);
    const QSize image = icon ? QSize(icon->Width(), icon->Height()) : QSize();
    QSize s;
    if (m_button->GetAlign() == CButtonST::ST_ALIGN_VERT)
        s = QSize(std::max(image.width(), textSize.width()), image.height() + textSize.height());
    else
        s = QSize(image.width() + textSize.width() + 3, std::max(image.height(), textSize.height()));
    return s + QSize(16, 10);
}

bool CButtonSTWidget::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip || e->type() == QEvent::MouseButtonPress)
        m_button->EnsureTooltip();
    else if (e->type() == QEvent::HoverLeave)
        m_button->CancelHover();
    return QPushButton::event(e);
}

void CButtonSTWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QtDrawTarget target(painter);
    m_button->DrawItem(target, ClientRect(), isDown(), hasFocus(), !isEnabled());
}

void CButtonSTWidget::mouseMoveEvent(QMouseEvent* e)
{
    QPushButton::mouseMoveEvent(e);
    m_button->OnMouseMove(rect().contains(e->position().toPoint()), e->buttons() & Qt::LeftButton);
}

void CButtonSTWidget::mouseReleaseEvent(QMouseEvent* e)
{
    QPointer<CButtonSTWidget> self(this);
    // The click may run a command that opens a window (a file chooser, a
    // question): the pointer is elsewhere when it returns, and no leave
    // event tells the button so.
    QPushButton::mouseReleaseEvent(e);
    if (!self) return;
    if (!rect().contains(mapFromGlobal(QCursor::pos()))) m_button->CancelHover();
}

void CButtonSTWidget::enterEvent(QEnterEvent* e)
{
    QPushButton::enterEvent(e);
    m_button->OnMouseMove(true, e->buttons() & Qt::LeftButton);
}

void CButtonSTWidget::leaveEvent(QEvent* e)
{
    QPushButton::leaveEvent(e);
    m_button->CancelHover();
}

void CButtonSTWidget::focusOutEvent(QFocusEvent* e)
{
    QPushButton::focusOutEvent(e);
    m_button->CancelHover();
}

void CButtonSTWidget::changeEvent(QEvent* e)
{
    QPushButton::changeEvent(e);
    if (e->type() == QEvent::EnabledChange)
        m_button->OnEnable(isEnabled());
    else if (e->type() == QEvent::ActivationChange && !isActiveWindow())
        m_button->CancelHover();
    else if (e->type() == QEvent::ApplicationPaletteChange)
        m_button->OnSysColorChange();
}
