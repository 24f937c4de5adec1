#include "ui/PrintDialogsQt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/control/Prompt.h"
#include "platform/qtwin/Edits.h"

namespace {

template <class T>
T* WithId(T* widget, int id) {
    SetDlgItemId(widget, id);
    return widget;
}

QLabel* Text(const CString& text) {
    auto* label = new QLabel(ToQString(text));
    label->setTextFormat(Qt::PlainText);
    return label;
}

CHyperLink* Link(const CString& url, const CString& shown) {
    auto* link = new CHyperLink;
    link->SetURL(ToQString(url));
    link->setText(ToQString(shown));
    return link;
}

// OK (default) and, when asked, Cancel at the right.
QHBoxLayout* Buttons(bool withCancel) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* ok = WithId(new QPushButton(QStringLiteral("OK")), IDOK);
    ok->setDefault(true);
    row->addWidget(ok);
    if (withCancel) row->addWidget(WithId(new QPushButton(QStringLiteral("Cancel")), IDCANCEL));
    return row;
}

// The viewer could not be started for the file: its path.
constexpr UINT IDS_PDF_NOT_OPENED = 54333;

// The desktop file that opens PDF files ("org.gnome.Evince.desktop"), as
// the desktop's own tool tells it, and the name that file gives.
QString AskDesktopForPdfViewer() {
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                            QStringLiteral("application/pdf")});
    if (!query.waitForFinished(3000) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) {
        query.kill();
        return {};
    }
    const QString desktopFile = QString::fromUtf8(query.readAllStandardOutput()).trimmed();
    if (desktopFile.isEmpty()) return {};
    const QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktopFile);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) return desktopFile;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine(4096)).trimmed();
        if (line.startsWith('[')) inEntry = line == QStringLiteral("[Desktop Entry]");
        else if (inEntry && line.startsWith(QStringLiteral("Name="))) return line.mid(5).trimmed();
    }
    return desktopFile;
}

}  // namespace

std::function<QString()>& DesktopPdfViewer::NameFinder() {
    static std::function<QString()> finder = AskDesktopForPdfViewer;
    return finder;
}

std::function<bool(const QString&)>& DesktopPdfViewer::Opener() {
    static std::function<bool(const QString&)> opener = [](const QString& path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    return opener;
}

CPrintOptionWnd::CPrintOptionWnd(CPrintOptionDlg& logic, QWidget* parent) : CDialog(CPrintOptionDlg::IDD, parent), m_logic(logic) {
    setWindowTitle(QString::fromLatin1(CPrintOptionDlg::kTitle));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text(CPrintOptionDlg::kPrompt));
    auto* personal = WithId(new QRadioButton(QString::fromLatin1(CPrintOptionDlg::kPersonalText)), IDC_PERSONAL);
    m_cra = WithId(new QRadioButton(QString::fromLatin1(CPrintOptionDlg::kCraText)), IDC_CRA);
    auto* group = new QButtonGroup(this);
    group->addButton(personal);
    group->addButton(m_cra);
    m_cra->setEnabled(logic.m_craChoiceEnabled);
    layout->addWidget(personal);
    layout->addWidget(m_cra);
    layout->addWidget(WithId(new QCheckBox(QString::fromLatin1(CPrintOptionDlg::kCurrentFormText)), IDC_CURRENT_FORM));
    layout->addWidget(WithId(new QCheckBox(QString::fromLatin1(CPrintOptionDlg::kInvoiceText)), IDC_INVOICE));
    layout->addLayout(Buttons(true));
}

void CPrintOptionWnd::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, IDC_PERSONAL, m_logic.m_choice);
    DDX_Check(pDX, IDC_CURRENT_FORM, m_logic.m_currentFormOnly);
    DDX_Check(pDX, IDC_INVOICE, m_logic.m_invoice);
}

void CPrintOptionWnd::OnOK() {
    if (!UpdateData(TRUE)) return;
    m_logic.SetChoice(m_logic.m_choice);
    EndDialog(IDOK);
}

CPrintResultWnd::CPrintResultWnd(const CPrintResultDlg& logic, QWidget* parent) : CDialog(CPrintResultDlg::IDD, parent) {
    setWindowTitle(QString::fromLatin1(CPrintResultDlg::kTitle));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text(CPrintResultDlg::kGeneratedAt));
    m_file = Link(logic.GetFileUrl(), logic.GetPdfPath());
    layout->addWidget(m_file);
    layout->addSpacing(8);
    m_viewer = DesktopPdfViewer::NameFinder()();
    QLabel* viewerLine = Text(CPrintResultDlg::ViewerLine(FromQStringLossy(m_viewer)));
    viewerLine->setWordWrap(true);
    layout->addWidget(viewerLine);
    QHBoxLayout* buttons = Buttons(false);
    if (!m_viewer.isEmpty()) {
        m_open = WithId(new QPushButton(QStringLiteral("Open with %1").arg(m_viewer)), IDC_OPEN_PDF);
        buttons->insertWidget(1, m_open);
        const QString path = ToQString(logic.GetPdfPath());
        QObject::connect(m_open, &QPushButton::clicked, this, [this, path] {
            if (DesktopPdfViewer::Opener()(path)) return;
            AfxMessageBoxF(IDS_PDF_NOT_OPENED, MB_OK | MB_ICONEXCLAMATION, FromQStringLossy(path).c_str());
        });
    }
    layout->addLayout(buttons);
    setMinimumWidth(520);
}

CPrintOnlineInfoWnd::CPrintOnlineInfoWnd(const CPrintOnlineInfoDlg& logic, QWidget* parent)
    : CDialog(CPrintOnlineInfoDlg::IDD, parent) {
    setWindowTitle(QString::fromLatin1(CPrintOnlineInfoDlg::kTitle));
    auto* layout = new QVBoxLayout(this);
    for (const char* line : CPrintOnlineInfoDlg::kLines) layout->addWidget(Text(line));
    layout->addWidget(Text(logic.GetSupportLine()));
    layout->addWidget(Link(logic.GetOnlinePrintUrl(), logic.GetOnlinePrintUrl()));
    layout->addLayout(Buttons(false));
}

CPrintEnvInfoWnd::CPrintEnvInfoWnd(const CPrintEnvInfo& logic, QWidget* parent) : CDialog(CPrintEnvInfo::IDD, parent) {
    setWindowTitle(QString::fromLatin1(CPrintEnvInfo::kTitle));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WithId(Text(logic.GetStatusText()), IDC_STATUS));
    layout->addWidget(Link(logic.GetOnlinePrintUrl(), logic.GetOnlinePrintUrl()));
    layout->addWidget(Text(CPrintEnvInfo::kInstallLine));
    layout->addWidget(Link(kJavaDownloadUrl, kJavaDownloadUrl));
    layout->addLayout(Buttons(false));
}

bool QtPrintDialogs::RunPrintOption(CPrintOptionDlg& dlg) {
    CPrintOptionWnd wnd(dlg, m_parent);
    return wnd.DoModal() == IDOK;
}

void QtPrintDialogs::ShowPrintResult(CPrintResultDlg& dlg) {
    CPrintResultWnd wnd(dlg, m_parent);
    wnd.DoModal();
}

void QtPrintDialogs::ShowPrintOnlineInfo(CPrintOnlineInfoDlg& dlg) {
    CPrintOnlineInfoWnd wnd(dlg, m_parent);
    wnd.DoModal();
}

void QtPrintDialogs::ShowPrintEnvInfo(CPrintEnvInfo& dlg) {
    CPrintEnvInfoWnd wnd(dlg, m_parent);
    wnd.DoModal();
}
