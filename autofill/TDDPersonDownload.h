#pragma once
// A person's downloaded data as the return's apply step reads it: the
// slips, the summary texts by their element names and the tuition
// carry-forwards. Borrows the person; it must outlive the adapter.

#include "autofill/TDDTaxDataOnePerson.h"
#include "model/AutoFillDownload.h"

class TDDPersonDownload final : public DownloadedTaxData {
public:
    explicit TDDPersonDownload(TDDTaxDataOnePerson& person) : m_person(person) {}

    int GetSlipCount() const override;
    DownloadedSlip* GetSlip(int index) override;
    // The summary text delivered under that element name
    // ("InstalmentAmount", "DeductionLimitAmount", "UnusedContributionAmount",
    // "HomeBuyerPlanRequiredRepaymentAmount", ...); "" for any other name.
    CString GetSummaryText(const char* name) const override;
    double GetFederalTuitionCarryForward(const char* taxYear) const override;
    double GetProvincialTuitionCarryForward(const char* taxYear) const override;

private:
    TDDTaxDataOnePerson& m_person;
};
