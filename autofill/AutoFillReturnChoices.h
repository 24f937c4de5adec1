#pragma once
// What the preparer chose in the Auto-Fill Return option dialog: apply all
// downloaded data (choice 0) or only the ticked kinds (choice 1). The
// dialog fills the struct; the return's apply step reads it through
// AutoFillReturnChoiceOptions. Every member is 0 after construction, which
// means "apply everything".

#include "model/AutoFillDownload.h"

struct AutoFillReturnChoices {
    int choice = 0;  // 0 all tax data, 1 only the ticked kinds
    int capitalGainsDeduction = 0;
    int capitalGainsLosses = 0;
    int instalments = 0;
    int nonCapitalLosses = 0;
    int rc210 = 0;
    int t3 = 0;
    int rc62 = 0;
    int rrspReceipt = 0;
    int rrspLimit = 0;
    int hbpLlp = 0;
    int t4 = 0;
    int t4a = 0;
    int t4ap = 0;
    int t4e = 0;
    int t4oas = 0;
    int t4rif = 0;
    int t4rsp = 0;
    int t5 = 0;
    int t5007 = 0;
    int t5008 = 0;
    int tuitionCarryover = 0;
    int t1204 = 0;
    int t2202 = 0;  // the dialog has no box for it
    int prpp = 0;
    int mbShelter = 0;

    // True with choice 0, else when the kind is ticked.
    bool IsRRSPReceiptSelected() const;
    bool IsRRSPLimitSelected() const;
    bool IsHBPLLPRepaymentSelected() const;
    bool IsTuitionCarryoverSelected() const;
    bool IsInstalmentSelected() const;
    bool IsNonCapitalLossSelected() const;
    bool IsCapitalGainLossSelected() const;
    // The box of the slip type (ENUMTYPE_SLIP); a type without a box is
    // selected only with choice 0.
    bool IsSlipTypeSelected(int slipType) const;
};

// The choices as the return's apply step asks for them.
class AutoFillReturnChoiceOptions final : public AutoFillApplyOptions {
public:
    explicit AutoFillReturnChoiceOptions(const AutoFillReturnChoices& choices) : m_choices(choices) {}
    bool IsSlipTypeSelected(int slipType) const override { return m_choices.IsSlipTypeSelected(slipType); }
    bool IsInstalmentSelected() const override { return m_choices.IsInstalmentSelected(); }
    bool IsTuitionCarryoverSelected() const override { return m_choices.IsTuitionCarryoverSelected(); }
    bool IsRRSPReceiptSelected() const override { return m_choices.IsRRSPReceiptSelected(); }
    bool IsRRSPLimitSelected() const override { return m_choices.IsRRSPLimitSelected(); }
    bool IsHBPLLPRepaymentSelected() const override { return m_choices.IsHBPLLPRepaymentSelected(); }

private:
    const AutoFillReturnChoices& m_choices;
};
