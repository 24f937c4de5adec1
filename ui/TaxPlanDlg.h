#pragma once
// "Tax Planning": the planner's window over its logic (document/TaxPlanner.h).
// Four rows (RRSP, donation, general income, general deduction), each with
// Minimum, Maximum and Current edits and a slider; the results after
// planning next to those from before.

#include "document/TaxPlanner.h"
#include "platform/qtwin/WorkSheetDlg.h"

class QLabel;
class QSlider;

class CTaxPlanDlg : public CWorkSheetDlg {
public:
    static constexpr UINT IDD = 1489;
    using Row = TaxPlanLogic::Row;

    explicit CTaxPlanDlg(TaxPlanLogic& plan, QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCommand(UINT id, UINT code) override;
    // "Apply the Planning To Tax Return".
    void OnOK() override;
    // Esc and the window's close box take the plan back as "Close" does.
    void OnCancel() override;
    void OnHScroll(Row row, int position);
    void AdjustFields() override {}

    QSlider* Slider(Row row) const { return m_sliders[row]; }
    QLabel* Text(int id) const;

private:
    void ShowState();

    TaxPlanLogic& m_plan;
    QSlider* m_sliders[TaxPlanLogic::RowCount] = {};
    bool m_updating = false;
};

class QtTaxPlanDialog : public ITaxPlanDialog {
public:
    int RunTaxPlan(TaxPlanLogic& plan) override;
};
void InstallTaxPlanDialog();
