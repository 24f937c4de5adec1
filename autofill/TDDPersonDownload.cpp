/*
 * Adapts a TDDTaxDataOnePerson to the DownloadedTaxData interface by reading the person's members
 * directly. Slips are returned by index, summary texts are found through a table of element names,
 * and tuition carry-forwards come from the person's carry-over lists.
 */
#include "autofill/TDDPersonDownload.h"

#include <cstring>

#include "autofill/TaxSlip.h"

int TDDPersonDownload::GetSlipCount() const { return m_person.slipCount; }

DownloadedSlip* TDDPersonDownload::GetSlip(int index) {
    // An out-of-range index, negative included, gives null rather than reading past slipCount.
    return index >= 0 && index < m_person.slipCount ? m_person.slips[index] : nullptr;
}

CString TDDPersonDownload::GetSummaryText(const char* name) const {
    if (!name) return CString();
    const TDDSummaryInfo& s = m_person.summary;
    // The table holds references into the person's summary, so each lookup reads the current text.
    // The search compares with strcmp, so the first exact, case-sensitive match wins, and a null
    // or unknown name gives an empty CString.
    const struct {
        const char* element;
        const std::string& text;
    } fields[] = {
        {"InstalmentAmount", s.instalmentAmount},
        {"DeductionLimitAmount", s.rrspDeductionLimit},
        {"UnusedContributionAmount", s.rrspUnusedContribution},
        {"HomeBuyerPlanRequiredRepaymentAmount", s.hbpRequiredRepayment},
        {"HomeBuyerPlanOutstandingBalanceAmount", s.hbpOutstandingBalance},
        {"LifeLongLearningPlanRequiredRepaymentAmount", s.llpRequiredRepayment},
        {"LifeLongLearningPlanOutstandingBalanceAmount", s.llpOutstandingBalance},
    };
    for (const auto& f : fields)
        if (std::strcmp(f.element, name) == 0) return CString::FromUtf8(f.text);
    return CString();
}

double TDDPersonDownload::GetFederalTuitionCarryForward(const char* taxYear) const {
    return m_person.carryOver.GetFederalTuitionCarryForward(taxYear);
}

double TDDPersonDownload::GetProvincialTuitionCarryForward(const char* taxYear) const {
    return m_person.carryOver.GetProvincialTuitionCarryForward(taxYear);
}
