#pragma once
// Windows of the "Optimize Coupled Return" command (the logic is
// document/OptimizeCommand.h): "Determine Sharable Income and Expense
// Items", where the preparer confirms the amounts the couple can share, and
// "Tax Optimize", the optimiser's result next to a what-if state moved with
// sliders. Both work on the command's working copy only.

#include "document/OptimizeCommand.h"
#include "platform/qtwin/WorkSheetDlg.h"

class QLabel;
class QSlider;

class CShareAmtDlg : public CWorkSheetDlg {
public:
    static constexpr UINT IDD = 1491;
    // Edit ids of the sharable amounts (taxpayer, spouse, unclaimed).
    enum : int {
        IDC_TP_INTEREST = 1041, IDC_TP_GAIN = 1009, IDC_TP_DONATION = 1011,
        IDC_SP_INTEREST = 1010, IDC_SP_GAIN = 1014, IDC_SP_DONATION = 1015,
        IDC_UN_INTEREST = 1018, IDC_UN_GAIN = 1019, IDC_UN_DONATION = 1020,
        IDC_OPTIMIZE = 3, IDC_CANCEL_DEFAULT = 1040,
    };

    // amounts: loaded from the copy by the command; the nine sharable ones
    // are what the preparer edits.
    explicit CShareAmtDlg(ShareAmounts& amounts, QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCommand(UINT id, UINT code) override;
    // Keeps the sharable amounts within what each return holds.
    void AdjustFields() override { m_amounts.Adjust(); }

private:
    ShareAmounts& m_amounts;
};

class CTaxOptimizeDlg : public CWorkSheetDlg {
public:
    static constexpr UINT IDD = 1490;
    using Row = TaxOptimizeWhatIf::Row;

    explicit CTaxOptimizeDlg(TaxOptimizeWhatIf& logic, QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCommand(UINT id, UINT code) override;
    // A slider moved (or was stepped with the keyboard).
    void OnHScroll(Row row, int position);
    void AdjustFields() override {}

    QSlider* Slider(Row row) const { return m_sliders[row]; }
    QLabel* ResultText(int id) const;

private:
    void ShowState();

    TaxOptimizeWhatIf& m_logic;
    QSlider* m_sliders[TaxOptimizeWhatIf::RowCount] = {};
    bool m_updating = false;
};

// The medical-expense panel of the optimiser's family: a row for the
// taxpayer, the spouse and each of twelve dependants, each with a slider
// between two amount edits. A child panel without a caption; it holds no
// data of its own and the optimiser's window does not use it yet.
class CTaxOptimizeMedDlg : public CDialog {
public:
    static constexpr UINT IDD = 1492;
    static constexpr int kRows = 14;
    explicit CTaxOptimizeMedDlg(QWidget* parent = nullptr);
};

// Runs both windows modally for the command.
class QtOptimiserDialogs : public IOptimiserDialogs {
public:
    int RunShareAmounts(CTaxDataYear2004& copy, ShareAmounts& amounts) override;
    int RunTaxOptimize(CTaxDataYear2004& copy, const ShareAmounts& amounts, const OptimiserResult& result) override;
};
void InstallOptimiserDialogs();
