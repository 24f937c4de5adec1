/*
 * Presents one person's stored download through the DownloadedTaxData interface. It reads directly
 * from the referenced TDDTaxDataOnePerson, which must outlive this object.
 */
#include "autofill/TddPersonDownload.h"

#include <cstring>

#include "autofill/TaxSlip.h"

// Clamps the stored count to the range 0 to kMaxSlips, so a count of -3 gives 0 and a count above
// kMaxSlips gives kMaxSlips; GetSlip relies on this bound.
int TddPersonDownload::GetSlipCount() const {
    if (m_person.slipCount < 0) return 0;
    return m_person.slipCount < TDDTaxDataOnePerson::kMaxSlips ? m_person.slipCount : TDDTaxDataOnePerson::kMaxSlips;
}

DownloadedSlip* TddPersonDownload::GetSlip(int index) {
    // Out-of-range indexes, negative ones included, give null rather than reading past the slip
    // array.
    if (index < 0 || index >= GetSlipCount()) return nullptr;
    return m_person.slips[index];
}

CString TddPersonDownload::GetSummaryText(const char* name) const {
    const TDDSummaryInfo& s = m_person.summary;
    // Maps each accepted name to its summary field; any other name falls through to an empty
    // CString.
    const struct {
        const char* name;
        const std::string* text;
    } texts[] = {
        {"InstalmentAmount", &s.instalmentAmount},
        {"DeductionLimitAmount", &s.rrspDeductionLimit},
        {"UnusedContributionAmount", &s.rrspUnusedContribution},
        {"HomeBuyerPlanRequiredRepaymentAmount", &s.hbpRequiredRepayment},
        {"LifeLongLearningPlanRequiredRepaymentAmount", &s.llpRequiredRepayment},
    };
    for (const auto& t : texts)
        if (std::strcmp(t.name, name) == 0) return CString(*t.text);
    return CString();
}

double TddPersonDownload::GetFederalTuitionCarryForward(const char* taxYear) const {
    return m_person.carryOver.GetFederalTuitionCarryForward(taxYear);
}

double TddPersonDownload::GetProvincialTuitionCarryForward(const char* taxYear) const {
    return m_person.carryOver.GetProvincialTuitionCarryForward(taxYear);
}
