#pragma once
// A person's stored Auto-Fill download as the return's apply step reads it.

#include "autofill/TDDTaxDataOnePerson.h"
#include "model/AutoFillDownload.h"

class TddPersonDownload final : public DownloadedTaxData {
public:
    explicit TddPersonDownload(TDDTaxDataOnePerson& person) : m_person(person) {}
    int GetSlipCount() const override;
    DownloadedSlip* GetSlip(int index) override;
    // "InstalmentAmount", "DeductionLimitAmount", "UnusedContributionAmount",
    // "HomeBuyerPlanRequiredRepaymentAmount",
    // "LifeLongLearningPlanRequiredRepaymentAmount"; "" for any other name.
    CString GetSummaryText(const char* name) const override;
    double GetFederalTuitionCarryForward(const char* taxYear) const override;
    double GetProvincialTuitionCarryForward(const char* taxYear) const override;

private:
    TDDTaxDataOnePerson& m_person;
};
