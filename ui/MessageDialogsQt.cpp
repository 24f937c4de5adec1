#include "ui/MessageDialogsQt.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/qtwin/Edits.h"

namespace {

QLabel* Static(QWidget* parent, int id, const CString& text) {
    auto* label = new QLabel(ToQString(text), parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    if (id > 0) SetDlgItemId(label, id);
    return label;
}

QPushButton* Button(QWidget* parent, int id, const char* text) {
    auto* button = new QPushButton(QString::fromLatin1(text), parent);
    SetDlgItemId(button, id);
    return button;
}

// OK (the default) and, for an OK/Cancel style, Cancel, at the right.
QHBoxLayout* ButtonRow(QWidget* parent, const char* okText, bool withCancel) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    QPushButton* ok = Button(parent, IDOK, okText);
    ok->setDefault(true);
    row->addWidget(ok);
    if (withCancel) row->addWidget(Button(parent, IDCANCEL, "&Cancel"));
    return row;
}

QLabel* IconLabel(QWidget* parent, QStyle::StandardPixmap which) {
    auto* icon = new QLabel(parent);
    const int size = parent->style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    icon->setPixmap(parent->style()->standardIcon(which).pixmap(size, size));
    icon->setAlignment(Qt::AlignTop);
    return icon;
}

}  // namespace

CT1YesNoContinueWnd::CT1YesNoContinueWnd(const MessageDialogRequest& request, QWidget* parent) : CDialog(0, parent) {
    setWindowTitle(ToQString(request.caption.IsEmpty() ? CString(kDefaultCaption) : request.caption));
    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    body->addWidget(IconLabel(this, QStyle::SP_MessageBoxQuestion));
    m_message = Static(this, 0, request.lines[0]);
    body->addWidget(m_message, 1);
    layout->addLayout(body);
    layout->addLayout(ButtonRow(this, "&OK", true));
    setMinimumWidth(460);
}

CCommonMsgWnd::CCommonMsgWnd(const MessageDialogRequest& request, QWidget* parent) : CDialog(1488, parent) {
    setWindowTitle(ToQString(request.caption));
    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    body->addWidget(IconLabel(this, QStyle::SP_MessageBoxWarning));
    auto* lines = new QVBoxLayout;
    const int ids[3] = {IDC_FIRST_LINE, IDC_SECOND_LINE, IDC_THIRD_LINE};
    for (int i = 0; i < 3; ++i) {
        m_lines[i] = Static(this, ids[i], request.lines[i]);
        lines->addWidget(m_lines[i]);
    }
    lines->addStretch(1);
    body->addLayout(lines, 1);
    layout->addLayout(body);
    layout->addLayout(ButtonRow(this, "&OK", true));
    setMinimumWidth(480);
}

CGeneralMsgWithURLWnd::CGeneralMsgWithURLWnd(const MessageDialogRequest& request, QWidget* parent)
    : CDialog(1465, parent) {
    setWindowTitle(ToQString(request.caption.IsEmpty() ? CString(kDefaultCaption) : request.caption));
    auto* layout = new QVBoxLayout(this);
    m_title = Static(this, IDC_TITLE, request.lines[0]);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    layout->addWidget(m_title);
    layout->addWidget(Static(this, IDC_FIRST, request.lines[1]));
    layout->addWidget(Static(this, IDC_SECOND, request.lines[2]));
    m_link = new CHyperLink(this);
    SetDlgItemId(m_link, IDC_LINK);
    m_link->setText(ToQString(request.url));
    // Only a link with an address is drawn as one.
    m_link->SetURL(ToQString(request.url));
    m_link->SetUnderline(!request.url.IsEmpty());
    if (request.url.IsEmpty()) m_link->setCursor(Qt::ArrowCursor);
    layout->addWidget(m_link);
    layout->addLayout(ButtonRow(this, "&Close", false));
    setMinimumWidth(460);
}

int RunMessageWindow(const MessageDialogRequest& request, QWidget* parent) {
    using Kind = MessageDialogRequest::Kind;
    switch (request.kind) {
    case Kind::CommonMessage: {
        CCommonMsgWnd wnd(request, parent);
        return wnd.DoModal() == IDOK ? IDOK : IDCANCEL;
    }
    case Kind::MessageWithLink: {
        CGeneralMsgWithURLWnd wnd(request, parent);
        wnd.DoModal();
        return IDOK;
    }
    case Kind::YesNoContinue: break;
    }
    CT1YesNoContinueWnd wnd(request, parent);
    return wnd.DoModal() == IDOK ? IDOK : IDCANCEL;
}
