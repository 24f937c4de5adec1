#pragma once
// One person's downloaded CRA tax data as the return reads it when the
// download is applied. The Auto-Fill layer adapts its own records (the
// person's data, its slips and the option dialog's choices) to these.

#include "platform/mfc/CString.h"

class CTaxData_Form;

// One downloaded information slip.
class DownloadedSlip {
public:
    virtual ~DownloadedSlip() = default;
    virtual int GetSlipType() const = 0;  // ENUMTYPE_SLIP
    // A box's amount (0 when the slip has no such box) and text.
    virtual double GetBoxAmount(int box) const = 0;
    virtual CString GetBoxText(int box) const = 0;
    // A named element of the slip ("CurrentYearRRSPContributionAmount").
    virtual CString GetNamedText(const char* name) const = 0;
    // Fills the return's slip of the same type.
    virtual int ApplyToForm(CTaxData_Form* slip) = 0;
};

class DownloadedTaxData {
public:
    virtual ~DownloadedTaxData() = default;
    virtual int GetSlipCount() const = 0;
    virtual DownloadedSlip* GetSlip(int index) = 0;
    // Summary texts: "InstalmentAmount", "DeductionLimitAmount", ...
    virtual CString GetSummaryText(const char* name) const = 0;
    virtual double GetFederalTuitionCarryForward(const char* taxYear) const = 0;
    virtual double GetProvincialTuitionCarryForward(const char* taxYear) const = 0;
};

// What the user chose to take over.
class AutoFillApplyOptions {
public:
    virtual ~AutoFillApplyOptions() = default;
    virtual bool IsSlipTypeSelected(int slipType) const = 0;
    virtual bool IsInstalmentSelected() const = 0;
    virtual bool IsTuitionCarryoverSelected() const = 0;
    virtual bool IsRRSPReceiptSelected() const = 0;
    virtual bool IsRRSPLimitSelected() const = 0;
    virtual bool IsHBPLLPRepaymentSelected() const = 0;
};
