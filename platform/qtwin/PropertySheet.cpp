#include "platform/qtwin/PropertySheet.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/qtwin/Modal.h"

CPropertyPage::CPropertyPage(UINT templateId, const CString& caption, QWidget* parent)
    : QWidget(parent), m_templateId(templateId), m_caption(caption) {}

BOOL CPropertyPage::OnInitDialog() { return UpdateData(FALSE); }

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CPropertyPage::UpdateData(BOOL saveAndValidate) {
    return RunDataExchange(this, saveAndValidate != FALSE, [this](CDataExchange* pDX) { DoDataExchange(pDX); }) ? TRUE
                                                                                                              : FALSE;
}

CPropertySheet::CPropertySheet(const CString& caption, QWidget* parent)
    : QDialog(parent),
      m_stack(new QStackedWidget(this)),
      m_title(new QLabel(this)),
      m_back(new QPushButton(QStringLiteral("< &Back"), this)),
      m_next(new QPushButton(QStringLiteral("&Next >"), this)),
      m_finish(new QPushButton(QStringLiteral("&Finish"), this)),
      m_cancel(new QPushButton(QStringLiteral("Cancel"), this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this)),
      m_tabs(new QTabBar(this)) {
    setWindowTitle(ToQString(caption));
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    m_title->setFont(titleFont);
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_back);
    buttons->addWidget(m_next);
    buttons->addWidget(m_finish);
    buttons->addSpacing(12);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(m_tabs);
    layout->addWidget(m_stack, 1);
    layout->addWidget(rule);
    layout->addLayout(buttons);
    // Queued: the page handlers may end the sheet; a button is never
    // deleted or hidden inside its own clicked signal.
    connect(m_back, &QPushButton::clicked, this, [this] { PressBack(); }, Qt::QueuedConnection);
    connect(m_next, &QPushButton::clicked, this, [this] { PressNext(); }, Qt::QueuedConnection);
    connect(m_finish, &QPushButton::clicked, this, [this] { PressFinish(); }, Qt::QueuedConnection);
    connect(m_cancel, &QPushButton::clicked, this, [this] { PressCancel(); }, Qt::QueuedConnection);
    connect(m_ok, &QPushButton::clicked, this, [this] { PressOK(); }, Qt::QueuedConnection);
    m_ok->hide();
    m_tabs->hide();
    m_tabs->setDrawBase(false);
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) { ChooseTab(index); });
    m_next->setDefault(true);
    SetWizardButtons(m_buttons);
}

void CPropertySheet::AddPage(CPropertyPage* page) {
    page->m_sheet = this;
    m_pages.push_back(page);
    m_stack->addWidget(page);
    m_tabs->addTab(ToQString(page->GetCaption()));
}

void CPropertySheet::SetWizardMode() {
    m_wizard = true;
    m_tabs->hide();
    m_ok->hide();
    m_cancel->setDefault(false);
    SetWizardButtons(m_buttons);
}

void CPropertySheet::SetPropertyMode() {
    m_wizard = false;
    m_title->hide();
    m_tabs->show();
    m_back->hide();
    m_next->hide();
    m_finish->hide();
    m_ok->show();
    m_ok->setDefault(true);
}

void CPropertySheet::ChooseTab(int index) {
    if (m_wizard || index == m_active || !GetPage(index)) return;
    // The tab bar follows the page shown, never the click alone.
    if (GetActivePage() && !GetActivePage()->OnKillActive()) {
        m_tabs->setCurrentIndex(m_active);
        return;
    }
    SetActivePage(index);
}

void CPropertySheet::PressOK() {
    if (m_wizard) return;
    CPropertyPage* active = GetActivePage();
    if (active && !active->OnKillActive()) return;
    for (int i = 0; i < GetPageCount(); ++i) {
        CPropertyPage* page = GetPage(i);
        if (!page->m_initialised) continue;
        // A page shown earlier was checked when it was left; ask it again.
        if (page != active && !page->OnKillActive()) {
            SetActivePage(i);
            return;
        }
        if (!page->OnApply()) {
            if (i != m_active) SetActivePage(i);
            return;
        }
    }
    done(IDOK);
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const {
    for (int i = 0; i < GetPageCount(); ++i)
        if (m_pages[static_cast<size_t>(i)] == page) return i;
    return -1;
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(m_active); }

int CPropertySheet::IndexOfTemplate(UINT templateId) const {
    for (int i = 0; i < GetPageCount(); ++i)
        if (m_pages[static_cast<size_t>(i)]->GetTemplateId() == templateId) return i;
    return -1;
}

BOOL CPropertySheet::SetActivePage(int index) {
    CPropertyPage* page = GetPage(index);
    if (!page) return FALSE;
    if (!page->m_initialised) {
        page->m_initialised = true;
        page->OnInitDialog();
    }
    m_active = index;
    m_stack->setCurrentWidget(page);
    m_tabs->setCurrentIndex(index);
    m_title->setText(ToQString(page->GetCaption()));
    page->OnSetActive();
    return TRUE;
}

void CPropertySheet::SetWizardButtons(DWORD flags) {
    m_buttons = flags;
    m_back->setEnabled(flags & PSWIZB_BACK);
    const bool finish = flags & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH);
    // Finish takes the place of Next on the last page, as wizards show it.
    m_next->setVisible(!finish);
    m_next->setEnabled(flags & PSWIZB_NEXT);
    m_finish->setVisible(finish);
    m_finish->setEnabled(flags & PSWIZB_FINISH);
    (finish ? m_finish : m_next)->setDefault(true);
}

void CPropertySheet::Go(LRESULT answer, int sheetOrderIndex, bool validate) {
    if (answer == -1) return;  // the page stays
    const int target = answer == 0 ? sheetOrderIndex : IndexOfTemplate(static_cast<UINT>(answer));
    if (!GetPage(target)) return;
    if (validate && GetActivePage() && !GetActivePage()->OnKillActive()) return;
    SetActivePage(target);
}

void CPropertySheet::PressBack() {
    CPropertyPage* page = GetActivePage();
    if (!page || !m_back->isEnabled()) return;
    Go(page->OnWizardBack(), m_active - 1, false);
}

void CPropertySheet::PressNext() {
    CPropertyPage* page = GetActivePage();
    if (!page || !m_next->isEnabled() || m_next->isHidden()) return;
    Go(page->OnWizardNext(), m_active + 1, true);
}

void CPropertySheet::PressFinish() {
    CPropertyPage* page = GetActivePage();
    if (!page || !m_finish->isEnabled() || m_finish->isHidden()) return;
    if (!page->OnKillActive() || !page->OnWizardFinish()) return;
    done(ID_WIZFINISH);
}

void CPropertySheet::PressCancel() {
    if (CPropertyPage* page = GetActivePage()) page->OnCancel();
    done(IDCANCEL);
}

INT_PTR CPropertySheet::DoModal() {
    setResult(IDCANCEL);
    if (m_active < 0 && !SetActivePage(0)) return IDCANCEL;
    const int answer = RunModal(*this);
    if (!m_wizard) return answer == IDOK ? IDOK : IDCANCEL;
    return answer == ID_WIZFINISH ? ID_WIZFINISH : IDCANCEL;
}
