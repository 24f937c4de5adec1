// The module's tuition (S11) and spouse transfer (S2) forms: what the
// student claims and keeps, what the spouse's return gives, and the
// amounts this return gives the spouse's.
#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/fedcalc/Money.h"
#include "platform/provinces/common/ProvincialAmountCodes.h"
#include "platform/provinces/common/ProvincialFormFields.h"
#include "platform/provinces/common/ProvincialTaxModule.h"

namespace {

// Each amount of the spouse's return and the transfer form's field holding it.
constexpr std::pair<int, DWORD> kSpouseFields[] = {
    {kProvAmtS2AgeAmount, ProvTransferF::AgeAmount},
    {kProvAmtS2PensionAmount, ProvTransferF::PensionAmount},
    {kProvAmtS2DisabilityAmount, ProvTransferF::DisabilityAmount},
    {kProvAmtS2Tuition, ProvTransferF::Tuition},
    {kProvAmtS2Income, ProvTransferF::SpouseIncome},
    {kProvAmtS2OwnAmounts, ProvTransferF::SpouseOwnAmounts},
};

}  // namespace

// The tuition claim and the spouse's transfer come before the tax: the
// claim uses the credit amounts of the lines above the tuition line.
void ProvincialTaxModule::ClaimTuitionAndSpouseTransfer()
{
    m_tuition = TuitionClaim{};
    m_input.tuitionAmount = 0;
    m_input.transferFromSpouse = 0;
    if (CFieldForm* tuition = FindOwnForm(m_province.tuitionForm)) {
        const ProvincialTaxResult before = ProvincialTaxBeforeCredits(m_figures, m_input);
        TuitionClaimInput in;
        in.carriedForward = tuition->GetAmount(ProvTuitionF::CarriedForward);
        in.thisYear = tuition->GetAmount(ProvTuitionF::ThisYear);
        in.designatedToSpouse = tuition->GetAmount(ProvTuitionF::DesignatedToSpouse);
        in.absorbingIncome = CreditAbsorbingIncome(m_figures, m_input.taxableIncome, before.bracketTax);
        in.creditsBefore = RoundCents(before.creditAmounts - before.medical);
        m_tuition = ClaimProvincialTuition(in);
        tuition->SetAmount(ProvTuitionF::Available, m_tuition.available);
        tuition->SetAmount(ProvTuitionF::CarriedForwardClaimed, m_tuition.carriedForwardClaimed);
        tuition->SetAmount(ProvTuitionF::ThisYearClaimed, m_tuition.thisYearClaimed);
        tuition->SetAmount(ProvTuitionF::Claimed, m_tuition.claimed);
        tuition->SetAmount(ProvTuitionF::TransferredToSpouse, m_tuition.transferred);
        tuition->SetAmount(ProvTuitionF::Unused, m_tuition.unused);
        m_input.tuitionAmount = m_tuition.claimed;
    }
    if (CFieldForm* transfer = FindOwnForm(m_province.transferForm))
        m_input.transferFromSpouse = SpouseTransferOnForm(*transfer);
}

// Line 58640 worked out from the spouse's amounts on the form (brought from
// the spouse's return on a couple's return, typed otherwise). A form that
// holds none of them keeps the amount typed on line 58640 itself.
double ProvincialTaxModule::SpouseTransferOnForm(CFieldForm& transfer) const
{
    const bool given = std::any_of(std::begin(kSpouseFields), std::end(kSpouseFields), [&](const auto& field) {
        return fedcalc::isPositive(transfer.GetAmount(field.second));
    });
    if (!given)
        return transfer.GetAmount(kProvTransferFromSpouse);
    SpouseTransferInput in;
    in.ageAmount = transfer.GetAmount(ProvTransferF::AgeAmount);
    in.pensionAmount = transfer.GetAmount(ProvTransferF::PensionAmount);
    if (const FigureRow* maximum = FindFigure(m_figures, Fig::PensionMaximum))
        in.pensionAmount = std::min(in.pensionAmount, maximum->a);
    in.disabilityAmount = transfer.GetAmount(ProvTransferF::DisabilityAmount);
    in.tuition = transfer.GetAmount(ProvTransferF::Tuition);
    in.absorbingIncome = transfer.GetAmount(ProvTransferF::SpouseIncome);
    in.ownAmounts = transfer.GetAmount(ProvTransferF::SpouseOwnAmounts);
    const SpouseTransfer result = ProvincialSpouseTransfer(in);
    transfer.SetAmount(ProvTransferF::Total, result.total);
    transfer.SetAmount(ProvTransferF::AdjustedTaxableIncome, result.adjustedTaxableIncome);
    transfer.SetAmount(kProvTransferFromSpouse, result.transferred);
    return result.transferred;
}

// The spouse's amounts, set by the exchange between spouses: the transfer
// schedule's go on the transfer form, the cost of living credit is kept
// for the family's supplement.
bool ProvincialTaxModule::ReceiveFromSpouse(int fieldCode, double value)
{
    if (fieldCode == kProvAmtLivingCostBasic + kProvAmtFromSpouse) {
        m_spouseLivingCostBasic = value;
        return true;
    }
    for (auto [code, id] : kSpouseFields) {
        if (fieldCode != code + kProvAmtFromSpouse)
            continue;
        if (CFieldForm* transfer = FindOwnForm(m_province.transferForm))
            transfer->SetAmount(id, value);
        return true;
    }
    return false;
}

// What this return gives the spouse's transfer schedule, from the last
// calculation.
bool ProvincialTaxModule::GetScheduleAmount(int fieldCode, double* value) const
{
    const ProvincialTaxResult& r = m_result;
    switch (fieldCode) {
    case kProvAmtS2AgeAmount: *value = RoundCents(r.ageAmount + r.seniorSupplement); return true;
    case kProvAmtS2PensionAmount: *value = r.pensionAmount; return true;
    case kProvAmtS2DisabilityAmount: *value = r.disabilityAmount; return true;
    case kProvAmtS2Tuition: *value = m_tuition.transferred; return true;
    case kProvAmtS2Income: *value = CreditAbsorbingIncome(m_figures, m_input.taxableIncome, r.bracketTax); return true;
    case kProvAmtS2OwnAmounts:
        *value = RoundCents(r.basicPersonal + r.cppEmployment + r.cppSelfEmployment + r.eiEmployment +
                            r.eiSelfEmployment + r.employmentAmount + r.tuition);
        return true;
    default: return false;
    }
}
