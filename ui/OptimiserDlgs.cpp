#include "ui/OptimiserDlgs.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "platform/control/Prompt.h"
#include "platform/qtwin/Edits.h"
#include "ui/WorksheetWidgets.h"

using namespace worksheet_ui;

namespace {

QLabel* AmountLabel(int id) {
    QLabel* l = MakeLabel(id);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

void SetText(QWidget* w, const CString& text) {
    if (auto* l = dynamic_cast<QLabel*>(w)) l->setText(ToQString(text));
}

}  // namespace

// ---- "Determine Sharable Income and Expense Items"

CShareAmtDlg::CShareAmtDlg(ShareAmounts& amounts, QWidget* parent) : CWorkSheetDlg(IDD, parent), m_amounts(amounts) {
    setWindowTitle(QStringLiteral("Determine Sharable Income and Expense Items"));
    OptimiserAmounts& a = m_amounts.sharable;
    struct Cell {
        int id;
        double* value;
        const char* name;
    };
    const Cell cells[] = {
        {IDC_TP_INTEREST, &a.taxpayerInterest, "Taxpayer's sharable bank interest"},
        {IDC_TP_GAIN, &a.taxpayerGain, "Taxpayer's sharable capital gain"},
        {IDC_TP_DONATION, &a.taxpayerDonation, "Taxpayer's sharable donation"},
        {IDC_SP_INTEREST, &a.spouseInterest, "Spouse's sharable bank interest"},
        {IDC_SP_GAIN, &a.spouseGain, "Spouse's sharable capital gain"},
        {IDC_SP_DONATION, &a.spouseDonation, "Spouse's sharable donation"},
        {IDC_UN_INTEREST, &a.unclaimedInterest, "Unclaimed bank interest"},
        {IDC_UN_GAIN, &a.unclaimedGain, "Unclaimed capital gain"},
        {IDC_UN_DONATION, &a.unclaimedDonation, "Unclaimed donation"},
    };
    for (const Cell& c : cells) {
        double* v = c.value;
        BindInput(c.id, [v] { return *v; }, [v](double x) { *v = x; });
    }
    auto edit = [&](int id) {
        for (const Cell& c : cells)
            if (c.id == id) return MakeAmountEdit(id, QString::fromLatin1(c.name));
        return static_cast<QWidget*>(nullptr);
    };

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    for (auto [id, col] : {std::pair{1919, 1}, std::pair{1926, 3}}) {
        QLabel* name = MakeLabel(id);
        name->setStyleSheet(QStringLiteral("font-weight: bold"));
        grid->addWidget(name, 0, col, 1, 2, Qt::AlignCenter);
    }
    for (int col : {1, 3}) {
        grid->addWidget(MakeHeader(QStringLiteral("Amount\nin Return")), 1, col);
        grid->addWidget(MakeHeader(QStringLiteral("Sharable\nAmount")), 1, col + 1);
    }
    grid->addWidget(MakeHeader(QStringLiteral("Unclaimed\nSharable Amount")), 1, 5);
    const char* rows[] = {"Bank Interest", "Capital Gain (after 50%)", "Pension Split", "Donation"};
    const int inReturnTp[] = {1920, 1921, 1922, 1923}, inReturnSp[] = {1927, 1928, 1929, 1930};
    const int sharableTp[] = {IDC_TP_INTEREST, IDC_TP_GAIN, 1037, IDC_TP_DONATION};
    const int sharableSp[] = {IDC_SP_INTEREST, IDC_SP_GAIN, 1038, IDC_SP_DONATION};
    const int unclaimed[] = {IDC_UN_INTEREST, IDC_UN_GAIN, 0, IDC_UN_DONATION};
    for (int r = 0; r < 4; ++r) {
        const int row = r + 2;
        grid->addWidget(new QLabel(QString::fromLatin1(rows[r])), row, 0);
        grid->addWidget(AmountLabel(inReturnTp[r]), row, 1);
        grid->addWidget(r == 2 ? static_cast<QWidget*>(AmountLabel(sharableTp[r])) : edit(sharableTp[r]), row, 2);
        grid->addWidget(AmountLabel(inReturnSp[r]), row, 3);
        grid->addWidget(r == 2 ? static_cast<QWidget*>(AmountLabel(sharableSp[r])) : edit(sharableSp[r]), row, 4);
        if (unclaimed[r]) grid->addWidget(edit(unclaimed[r]), row, 5);
    }

    auto* note = new QLabel(QStringLiteral(
        "Enter the part of each amount the couple may report on either return; amounts neither return "
        "contains yet go under Unclaimed."));
    note->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(MakeButton(IDC_OPTIMIZE, QStringLiteral("Optimize")));
    QPushButton* cancel = MakeButton(IDC_CANCEL_DEFAULT, QStringLiteral("&Cancel"));
    cancel->setDefault(true);
    buttons->addWidget(cancel);
    // The template's second pair: "&Optimize" without the check (IDOK) and
    // the plain cancel; kept for Enter and Esc, not shown.
    for (auto [id, text] : {std::pair{IDOK, "&Optimize"}, std::pair{IDCANCEL, "&Cancel"}}) {
        QPushButton* hidden = MakeButton(id, QString::fromLatin1(text));
        hidden->hide();
        buttons->addWidget(hidden);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(note);
    layout->addLayout(buttons);
}

BOOL CShareAmtDlg::OnInitDialog() {
    CWorkSheetDlg::OnInitDialog();
    const ShareAmounts& s = m_amounts;
    SetText(GetDlgItem(1919), s.taxpayerName);
    SetText(GetDlgItem(1926), s.spouseName);
    const std::pair<int, double> amounts[] = {
        {1920, s.taxpayerInterest}, {1921, s.taxpayerGain}, {1922, s.taxpayerPension}, {1923, s.taxpayerDonation},
        {1927, s.spouseInterest},   {1928, s.spouseGain},   {1929, s.spousePension},   {1930, s.spouseDonation},
        {1037, s.taxpayerSharablePension}, {1038, s.spouseSharablePension},
    };
    for (auto [id, amount] : amounts)
        if (auto* l = dynamic_cast<QLabel*>(GetDlgItem(id))) l->setText(Dollars(amount));
    return TRUE;
}

BOOL CShareAmtDlg::OnCommand(UINT id, UINT code) {
    if (code == BN_CLICKED && id == static_cast<UINT>(IDC_OPTIMIZE)) {
        if (!PutDataToDoc()) return TRUE;
        AdjustFields();
        GetDataFromDoc();
        if (!m_amounts.CanOptimize()) {
            AfxMessageBox(IDS_ADJUST_CAPITAL_GAIN_SHARE, MB_OK);
            return TRUE;
        }
        EndDialog(IDC_OPTIMIZE);
        return TRUE;
    }
    if (code == BN_CLICKED && id == static_cast<UINT>(IDC_CANCEL_DEFAULT)) {
        EndDialog(IDC_CANCEL_DEFAULT);
        return TRUE;
    }
    return CWorkSheetDlg::OnCommand(id, code);
}

// ---- "Tax Optimize"

namespace {

struct WhatIfRowIds {
    const char* label;
    int slider, taxpayerEdit, spouseEdit, total;
};
// Rows in the order of TaxOptimizeWhatIf::Row; the pension row has one edit.
constexpr WhatIfRowIds kWhatIfRows[TaxOptimizeWhatIf::RowCount] = {
    {"Bank Interest", 1035, 1030, 1031, 1050},
    {"Capital Gain (after 50%)", 1036, 1034, 1037, 1051},
    {"Pension Split", 1040, 1039, 0, 1052},
    {"Charity Donation", 1025, 1032, 1033, 1053},
    {"Medical Exp. Line 330", 1045, 1043, 1044, 1054},
    {"Medical Exp. Line 331", 1049, 1047, 1048, 1055},
};
constexpr int kCurrentIds[6] = {1019, 1020, 1017, 1018, 1021, 1022};
constexpr int kBestIds[6] = {1014, 1012, 1015, 1010, 1016, 1013};
// Under the best result: what the run found and what "Set T1032" writes.
constexpr int kVerdictId = 1058;

bool IsMedical(int row) { return row == TaxOptimizeWhatIf::Medical330 || row == TaxOptimizeWhatIf::Medical331; }

}  // namespace

CTaxOptimizeDlg::CTaxOptimizeDlg(TaxOptimizeWhatIf& logic, QWidget* parent) : CWorkSheetDlg(IDD, parent), m_logic(logic) {
    setWindowTitle(QStringLiteral("Tax Optimize"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->addWidget(MakeLabel(1027), 0, 1, Qt::AlignCenter);
    grid->addWidget(MakeLabel(1026), 0, 3, Qt::AlignCenter);
    grid->addWidget(MakeHeader(QStringLiteral("Total")), 0, 4);
    for (int r = 0; r < TaxOptimizeWhatIf::RowCount; ++r) {
        const WhatIfRowIds& ids = kWhatIfRows[r];
        const Row row = static_cast<Row>(r);
        const bool medical = IsMedical(r);
        grid->addWidget(new QLabel(QString::fromLatin1(ids.label)), r + 1, 0);
        const QString label = QString::fromLatin1(ids.label);
        grid->addWidget(MakeAmountEdit(ids.taxpayerEdit, label + " (taxpayer)", medical), r + 1, 1);
        BindInput(ids.taxpayerEdit, [this, row] { return m_logic.At(row).taxpayer; },
                  [this, row](double v) { m_logic.At(row).taxpayer = v; });
        m_sliders[r] = MakeSlider(ids.slider);
        m_sliders[r]->setEnabled(!medical);
        grid->addWidget(m_sliders[r], r + 1, 2);
        if (ids.spouseEdit) {
            grid->addWidget(MakeAmountEdit(ids.spouseEdit, label + " (spouse)", medical), r + 1, 3);
            BindInput(ids.spouseEdit, [this, row] { return m_logic.At(row).spouse; },
                      [this, row](double v) { m_logic.At(row).spouse = v; });
        }
        grid->addWidget(AmountLabel(ids.total), r + 1, 4);
        connect(m_sliders[r], &QSlider::valueChanged, this, [this, row](int position) {
            if (!m_updating) OnHScroll(row, position);
        });
    }
    grid->setColumnStretch(2, 1);

    auto* current = MakeResultGroup(QStringLiteral("Current Tax Optimization"), kCurrentIds, 420);
    auto* best = MakeResultGroup(QStringLiteral("Calculated Best Tax Optimization"), kBestIds, 420);
    QLabel* verdict = MakeLabel(kVerdictId);
    verdict->setWordWrap(true);
    verdict->setStyleSheet(QStringLiteral("font-weight: bold"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(MakeButton(kOptimizeReset, QStringLiteral("&Reset Calc.")));
    buttons->addStretch(1);
    buttons->addWidget(MakeButton(kOptimizeSetT1032, QStringLiteral("&Set T1032 and Close")));
    QPushButton* close = MakeButton(kOptimizeNoChange, QStringLiteral("No change and &Close"));
    close->setDefault(true);
    buttons->addWidget(close);
    QPushButton* cancel = MakeButton(IDCANCEL, QString());
    cancel->hide();  // Esc closes through the base's cancel
    buttons->addWidget(cancel);
    auto* note = new QLabel(QStringLiteral(
        "You can set best pension split by \"Set T1032\" button,  and adjust other items manually after closing "
        "optimize window."));
    note->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(current);
    layout->addWidget(best);
    layout->addWidget(verdict);
    layout->addLayout(buttons);
    layout->addWidget(note);
}

QLabel* CTaxOptimizeDlg::ResultText(int id) const { return dynamic_cast<QLabel*>(GetDlgItem(id)); }

BOOL CTaxOptimizeDlg::OnInitDialog() {
    CWorkSheetDlg::OnInitDialog();
    SetText(GetDlgItem(1027), m_logic.taxpayerFullName);
    SetText(GetDlgItem(1026), m_logic.spouseFullName);
    SetText(GetDlgItem(1019), m_logic.taxpayerFirstName);
    SetText(GetDlgItem(1014), m_logic.taxpayerFirstName);
    SetText(GetDlgItem(1017), m_logic.spouseFirstName);
    SetText(GetDlgItem(1015), m_logic.spouseFirstName);
    for (int id : {1021, 1016}) ResultText(id)->setText(QStringLiteral("Family summary:"));
    SetText(GetDlgItem(1012), m_logic.bestTaxpayer);
    SetText(GetDlgItem(1010), m_logic.bestSpouse);
    SetText(GetDlgItem(1013), m_logic.bestFamily);
    SetText(GetDlgItem(kVerdictId), m_logic.verdict);
    ShowState();
    return TRUE;
}

void CTaxOptimizeDlg::ShowState() {
    GetDataFromDoc();
    m_updating = true;
    for (int r = 0; r < TaxOptimizeWhatIf::RowCount; ++r) {
        const TaxOptimizeWhatIf::WhatIfRow& row = m_logic.At(static_cast<Row>(r));
        SetSlider(m_sliders[r], 0, row.sliderMax, row.sliderPos);
        ResultText(kWhatIfRows[r].total)->setText(Dollars(row.total));
    }
    m_updating = false;
    SetText(GetDlgItem(1020), m_logic.currentTaxpayer);
    SetText(GetDlgItem(1018), m_logic.currentSpouse);
    SetText(GetDlgItem(1022), m_logic.currentFamily);
}

void CTaxOptimizeDlg::OnHScroll(Row row, int position) {
    if (m_logic.IsClosing()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_logic.MoveSlider(row, position);
    QApplication::restoreOverrideCursor();
    ShowState();
}

BOOL CTaxOptimizeDlg::OnCommand(UINT id, UINT code) {
    if (CDialog::OnCommand(id, code)) return TRUE;
    if (m_logic.IsClosing()) return FALSE;
    if (code == BN_CLICKED) {
        switch (static_cast<int>(id)) {
        case kOptimizeReset:
            m_logic.Reset();
            ShowState();
            return TRUE;
        case kOptimizeSetT1032:
            m_logic.SetClosing();
            EndDialog(kOptimizeSetT1032);
            return TRUE;
        case kOptimizeNoChange:
            m_logic.SetClosing();
            EndDialog(0);
            return TRUE;
        default: break;
        }
    }
    if (code != EN_KILLFOCUS) return FALSE;
    for (int r = 0; r < TaxOptimizeWhatIf::RowCount; ++r) {
        const WhatIfRowIds& ids = kWhatIfRows[r];
        if (static_cast<int>(id) != ids.taxpayerEdit && static_cast<int>(id) != ids.spouseEdit) continue;
        if (PutDataToDoc()) m_logic.Edited(static_cast<Row>(r), static_cast<int>(id) == ids.spouseEdit);
        ShowState();
        return TRUE;
    }
    return FALSE;
}

// ---- the medical-expense panel

CTaxOptimizeMedDlg::CTaxOptimizeMedDlg(QWidget* parent) : CDialog(IDD, parent) {
    setWindowFlags(Qt::Widget);
    auto* grid = new QGridLayout(this);
    grid->addWidget(MakeHeader(QStringLiteral("Medical expenses")), 0, 0);
    grid->addWidget(MakeHeader(QStringLiteral("Line 330")), 0, 1);
    grid->addWidget(MakeHeader(QStringLiteral("Line 331")), 0, 3);
    for (int r = 0; r < kRows; ++r) {
        const QString who = r == 0   ? QStringLiteral("Taxpayer")
                            : r == 1 ? QStringLiteral("Spouse")
                                     : QStringLiteral("Dependant %1").arg(r - 1);
        grid->addWidget(new QLabel(who), r + 1, 0);
        grid->addWidget(MakeAmountEdit(1100 + 3 * r, who + " (line 330)", true), r + 1, 1);
        grid->addWidget(MakeSlider(1101 + 3 * r), r + 1, 2);
        grid->addWidget(MakeAmountEdit(1102 + 3 * r, who + " (line 331)", true), r + 1, 3);
    }
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(kRows + 1, 1);
}

// ---- running them

int QtOptimiserDialogs::RunShareAmounts(CTaxDataYear2004&, ShareAmounts& amounts) {
    CShareAmtDlg dialog(amounts, QApplication::activeWindow());
    return static_cast<int>(dialog.DoModal());
}

int QtOptimiserDialogs::RunTaxOptimize(CTaxDataYear2004& copy, const ShareAmounts& amounts,
                                       const OptimiserResult& result) {
    TaxOptimizeWhatIf logic(copy, amounts);
    logic.Load();
    logic.verdict = result.verdict;
    CTaxOptimizeDlg dialog(logic, QApplication::activeWindow());
    return static_cast<int>(dialog.DoModal());
}

void InstallOptimiserDialogs() {
    static QtOptimiserDialogs dialogs;
    SetOptimiserDialogs(&dialogs);
}
