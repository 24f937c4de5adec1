#include "ui/NetfileDlgs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <sstream>
#include <string>

#include "platform/qtwin/Dialog.h"
#include "platform/qtwin/Edits.h"
#include "platform/qtwin/Modal.h"
#include "zedev/WebServiceClient.h"

namespace {

// Control ids of the windows.
constexpr int IDC_NETFILE_FILE = 1931, IDC_NETFILE_NAME = 1932, IDC_NETFILE_SUMMARY = 1933,
              IDC_NETFILE_TEST_CASE = 2004, IDC_NETFILE_SUBMIT = 6;
constexpr int IDC_TERMS_AGREE = 1975, IDC_TERMS_REFUSE = 1976, IDC_TERMS_TEXT = 1978, IDC_TERMS_LINK_TEXT = 1980,
              IDC_TERMS_LINK = 1981, IDC_TERMS_PROGRAM = 2025;
constexpr int IDC_AFTER_MYACCOUNT_TEXT = 1986, IDC_AFTER_DEPOSIT_TEXT = 1987, IDC_AFTER_OWE_TEXT = 1988,
              IDC_AFTER_PAY_NOW = 1989, IDC_AFTER_LATER_TEXT = 1990, IDC_AFTER_MYACCOUNT = 1991,
              IDC_AFTER_DEPOSIT = 1992, IDC_AFTER_OR_TEXT = 1993, IDC_AFTER_ARRANGE = 1994;
constexpr int IDC_PROMOTION_YES = 2026, IDC_PROMOTION_NO = 1927;

QLabel* Line(const QString& text, int id, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    if (id > 0) SetDlgItemId(label, id);
    return label;
}

CHyperLink* Link(const char* text, const char* url, int id, QWidget* parent) {
    auto* link = new CHyperLink(parent);
    link->setText(QString::fromLatin1(text));
    link->SetURL(QString::fromLatin1(url));
    link->setToolTip(QString::fromLatin1(url));
    SetDlgItemId(link, id);
    return link;
}

QRadioButton* Radio(const char* text, int id, QWidget* parent) {
    auto* radio = new QRadioButton(QString::fromLatin1(text), parent);
    SetDlgItemId(radio, id);
    return radio;
}

// The program's plain terms as markup: each line a paragraph, the text
// escaped so nothing in it is read as markup.
std::string TermsMarkup(const CString& text) {
    std::string markup = "<body face=DEFAULT_GUI_FONT bgcolor=COLOR_WHITE>";
    std::istringstream lines(text.ToUtf8());
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        markup += QString::fromStdString(line).toHtmlEscaped().toStdString() + "<br><br>";
    }
    return markup + "</body>";
}

// A dialog's busy cursor stays off while the user reads another window.
class ArrowWhileShown {
public:
    ArrowWhileShown() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~ArrowWhileShown() { QApplication::restoreOverrideCursor(); }
    ArrowWhileShown(const ArrowWhileShown&) = delete;
    ArrowWhileShown& operator=(const ArrowWhileShown&) = delete;
};

}  // namespace

// ---- "Netfile Result"

CNetfileResultWnd::CNetfileResultWnd(CNetfileResultDlg& logic, QWidget* parent) : QDialog(parent), m_logic(logic) {
    setWindowTitle(QString::fromLatin1(CNetfileResultDlg::kTitle));
    setObjectName("CNetfileResultDlg");
    auto* layout = new QVBoxLayout(this);
    QLabel* name = Line(ToQString(logic.GetNameText()), IDC_NETFILE_NAME, this);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    layout->addWidget(name);
    layout->addWidget(Line(ToQString(logic.GetSummaryText()), IDC_NETFILE_SUMMARY, this));
    QLabel* file = Line(QString(), IDC_NETFILE_FILE, this);
    file->hide();
    layout->addWidget(file);
    layout->addWidget(Line(QStringLiteral("Press \"Submit Netfile\" to read the CRA's NETFILE terms and conditions. Once "
                                          "you agree to them, this return is sent to the CRA and the outcome is shown "
                                          "and stored in the return."),
                           0, this));

    auto* testRow = new QHBoxLayout;
    auto* testLabel = new QLabel(QStringLiteral("Test case:"), this);
    m_testCase = new QLineEdit(this);
    m_testCase->setMaxLength(20);
    SetDlgItemId(m_testCase, IDC_NETFILE_TEST_CASE);
    testRow->addWidget(testLabel);
    testRow->addWidget(m_testCase);
    layout->addLayout(testRow);
    testLabel->setVisible(logic.IsTestCaseShown());
    m_testCase->setVisible(logic.IsTestCaseShown());

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_submit = new QPushButton(QString::fromLatin1(CNetfileResultDlg::kSubmitText), this);
    SetDlgItemId(m_submit, IDC_NETFILE_SUBMIT);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    SetDlgItemId(cancel, IDCANCEL);
    m_submit->setDefault(true);
    buttons->addWidget(m_submit);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(m_submit, &QPushButton::clicked, this, &CNetfileResultWnd::OnSubmitNetfile);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(480);
    adjustSize();
}

void CNetfileResultWnd::OnSubmitNetfile() {
    // One press: the dialog ends whatever happened.
    if (!m_submit->isEnabled()) return;
    m_submit->setEnabled(false);
    m_logic.SetTestCase(FromQStringLossy(m_testCase->text()));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool sent = m_logic.OnSubmitNetfile();
    QApplication::restoreOverrideCursor();
    if (sent) accept();
    else reject();
}

// ---- the NETFILE terms

CNetfileTermAgreeWnd::CNetfileTermAgreeWnd(CNetfileTermAgreeDlg& logic, QWidget* parent)
    : QDialog(parent), m_logic(logic) {
    m_logic.OnInitDialog(WebServiceTemplateFolder());
    setWindowTitle(QStringLiteral("NETFILE Terms and Conditions"));
    setObjectName("CNetfileTermAgreeDlg");
    auto* layout = new QVBoxLayout(this);

    m_programTerms = new CSMLStatic(this);
    SetDlgItemId(m_programTerms, IDC_TERMS_PROGRAM);
    m_programTerms->setFrameShape(QFrame::StyledPanel);
    m_programTerms->SetMarkup(TermsMarkup(logic.GetProgramTerms()));
    m_programTerms->setMinimumHeight(m_programTerms->fontMetrics().lineSpacing() * 6);
    layout->addWidget(m_programTerms, 1);

    layout->addWidget(new QLabel(QStringLiteral("The CRA's terms:"), this));
    m_serviceTerms = new QPlainTextEdit(ToQString(logic.GetTermsText()), this);
    SetDlgItemId(m_serviceTerms, IDC_TERMS_TEXT);
    m_serviceTerms->setReadOnly(true);
    m_serviceTerms->setMinimumHeight(m_serviceTerms->fontMetrics().lineSpacing() * 8);
    layout->addWidget(m_serviceTerms, 2);

    auto* linkRow = new QHBoxLayout;
    QLabel* linkText = Line(ToQString(logic.GetLinkText()) + QStringLiteral(":"), IDC_TERMS_LINK_TEXT, this);
    linkText->setWordWrap(false);
    linkRow->addWidget(linkText);
    m_link = new CHyperLink(this);
    SetDlgItemId(m_link, IDC_TERMS_LINK);
    m_link->SetURL(ToQString(logic.GetLinkUrl()));
    m_link->setText(QStringLiteral("read them on the CRA's site"));
    m_link->setToolTip(ToQString(logic.GetLinkUrl()));
    linkRow->addWidget(m_link);
    linkRow->addStretch();
    layout->addLayout(linkRow);

    m_agree = Radio(CNetfileTermAgreeDlg::kAgreeText, IDC_TERMS_AGREE, this);
    m_refuse = Radio(CNetfileTermAgreeDlg::kRefuseText, IDC_TERMS_REFUSE, this);
    auto* group = new QButtonGroup(this);
    group->addButton(m_agree, 0);
    group->addButton(m_refuse, 1);
    m_agree->setChecked(logic.GetChoice() == 0);
    m_refuse->setChecked(logic.GetChoice() == 1);
    layout->addWidget(m_agree);
    layout->addWidget(m_refuse);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    SetDlgItemId(m_ok, IDOK);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    SetDlgItemId(cancel, IDCANCEL);
    m_ok->setDefault(true);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &CNetfileTermAgreeWnd::OnOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(620, 520);
}

void CNetfileTermAgreeWnd::OnOK() {
    m_logic.SetChoice(m_agree->isChecked() ? 0 : m_refuse->isChecked() ? 1 : -1);
    if (m_logic.OnOK()) accept();
}

// ---- "After Netfile"

CDlgAfterNetfileWnd::CDlgAfterNetfileWnd(const CDlgAfterNetfile& logic, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromLatin1(CDlgAfterNetfile::kTitle));
    setObjectName("CDlgAfterNetfile");
    auto* layout = new QVBoxLayout(this);
    // One row a part; a hidden part hides its whole row.
    auto addRow = [&](bool shown, std::initializer_list<QWidget*> parts) {
        auto* row = new QWidget(this);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        for (QWidget* part : parts) {
            part->setParent(row);
            if (auto* label = qobject_cast<QLabel*>(part)) label->setWordWrap(false);
            rowLayout->addWidget(part);
        }
        rowLayout->addStretch();
        row->setVisible(shown);
        layout->addWidget(row);
    };
    addRow(logic.IsMyAccountShown(),
           {Line(QStringLiteral("You provided your email address. Don't forget to sign up for"),
                 IDC_AFTER_MYACCOUNT_TEXT, this),
            Link("My Account", CraPages::kMyAccount, IDC_AFTER_MYACCOUNT, this)});
    addRow(logic.IsDirectDepositShown(),
           {Line(QStringLiteral("Want to get your refund faster? Sign up for"), IDC_AFTER_DEPOSIT_TEXT, this),
            Link("direct deposit", CraPages::kDirectDeposit, IDC_AFTER_DEPOSIT, this)});
    addRow(logic.IsPaymentShown(),
           {Line(QStringLiteral("Owe money?"), IDC_AFTER_OWE_TEXT, this),
            Link("Pay now", CraPages::kPayNow, IDC_AFTER_PAY_NOW, this), Line(QStringLiteral("or"), IDC_AFTER_OR_TEXT, this),
            Link("arrange to pay", CraPages::kPaymentArrangement, IDC_AFTER_ARRANGE, this),
            Line(QStringLiteral("it later."), IDC_AFTER_LATER_TEXT, this)});
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    SetDlgItemId(ok, IDOK);
    ok->setDefault(true);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    setMinimumWidth(420);
    adjustSize();
}

// ---- "Online Email Promotion"

CEmailPromotionWnd::CEmailPromotionWnd(CEmailPromotionDlg& logic, QWidget* parent) : QDialog(parent), m_logic(logic) {
    setWindowTitle(QString::fromLatin1(CEmailPromotionDlg::kTitle));
    setObjectName("CEmailPromotionDlg");
    auto* layout = new QVBoxLayout(this);
    QLabel* heading = Line(QString::fromLatin1(CEmailPromotionDlg::kHeading), 0, this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    m_yes = Radio(CEmailPromotionDlg::kYesText, IDC_PROMOTION_YES, this);
    m_no = Radio(CEmailPromotionDlg::kNoText, IDC_PROMOTION_NO, this);
    auto* group = new QButtonGroup(this);
    group->addButton(m_yes, 0);
    group->addButton(m_no, 1);
    layout->addWidget(m_yes);
    layout->addWidget(m_no);
    layout->addWidget(Line(QString::fromLatin1(CEmailPromotionDlg::kNote), 0, this));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_continue = new QPushButton(QStringLiteral("&Continue"), this);
    SetDlgItemId(m_continue, IDOK);
    m_continue->setDefault(true);
    buttons->addWidget(m_continue);
    layout->addLayout(buttons);
    connect(m_continue, &QPushButton::clicked, this, [this] {
        m_logic.SetChoice(m_yes->isChecked() ? 0 : m_no->isChecked() ? 1 : -1);
        if (m_logic.OnOK()) accept();
    });
    setMinimumWidth(460);
    adjustSize();
}

// ---- the EFILER notice

CEFilerSetupMsgWnd::CEFilerSetupMsgWnd(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromLatin1(CEFilerSetupMsgDlg::kTitle));
    setObjectName("CEFilerSetupMsgDlg");
    auto* layout = new QHBoxLayout(this);
    auto* icon = new QLabel(this);
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(size, size));
    icon->setAlignment(Qt::AlignTop);
    layout->addWidget(icon);
    auto* text = new QVBoxLayout;
    // The lines as the notice sets them: the warning, the rule, where to
    // set the number later, the question.
    auto line = [](int i) { return QString::fromLatin1(CEFilerSetupMsgDlg::Line(i).c_str()); };
    text->addWidget(Line(line(0).trimmed() + " " + line(1), 0, this));
    text->addWidget(Line(line(2) + " " + line(3), 0, this));
    text->addWidget(Line(line(4), 0, this));
    QLabel* question = Line(line(5), 0, this);
    QFont bold = question->font();
    bold.setBold(true);
    question->setFont(bold);
    text->addWidget(question);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* yes = new QPushButton(QStringLiteral("&Yes"), this);
    SetDlgItemId(yes, IDOK);
    auto* no = new QPushButton(QStringLiteral("&No"), this);
    SetDlgItemId(no, IDCANCEL);
    yes->setDefault(true);
    buttons->addWidget(yes);
    buttons->addWidget(no);
    text->addLayout(buttons);
    layout->addLayout(text, 1);
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(no, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(520);
    adjustSize();
}

// ---- installation

void QtNetfileDialogs::RunNetfileResult(CNetfileResultDlg& dlg) {
    CNetfileResultWnd window(dlg, QApplication::activeWindow());
    ArrowWhileShown arrow;
    RunModal(window);
}

bool QtNetfileDialogs::RunNetfileTermAgree(CNetfileTermAgreeDlg& dlg) {
    CNetfileTermAgreeWnd window(dlg, QApplication::activeWindow());
    ArrowWhileShown arrow;
    return RunModal(window) == QDialog::Accepted;
}

void QtNetfileDialogs::RunAfterNetfile(CDlgAfterNetfile& dlg) {
    CDlgAfterNetfileWnd window(dlg, QApplication::activeWindow());
    ArrowWhileShown arrow;
    RunModal(window);
}

bool QtNetfileDialogs::RunEmailPromotion(CEmailPromotionDlg& dlg) {
    CEmailPromotionWnd window(dlg, QApplication::activeWindow());
    return RunModal(window) == QDialog::Accepted;
}

int QtNetfileDialogs::RunEFilerSetupMsg(CEFilerSetupMsgDlg&) {
    CEFilerSetupMsgWnd window(QApplication::activeWindow());
    return RunModal(window) == QDialog::Accepted ? IDOK : IDCANCEL;
}

void InstallNetfileDialogs() {
    static QtNetfileDialogs dialogs;
    SetNetfileDialogs(&dialogs);
}
