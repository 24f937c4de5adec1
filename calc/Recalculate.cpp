#include "calc/Recalculate.h"

#include "calc/CalcEnvironment.h"
#include "calc/ExchangeSpouseAmounts.h"
#include "calc/PersonCalcAdapter.h"
#include "calc/SummaryForm.h"
#include "model/IndividualTaxData2004.h"

namespace {

constexpr int kSection216Province = 15;
constexpr int kT1 = 1;
int OnePass(const RecalculationTarget& target, bool wizardDataChanged, int changedType, const CTaxData_Form* changed,
            RecalculationSteps& steps) {
    int total = 0;
    if (!target.coupled) {
        for (int stage = kFirstStage; stage <= kLastStage; ++stage)
            total += steps.CalculateStage(target.taxpayer, wizardDataChanged, changedType, stage, false);
        steps.FillSummaryForm(target.taxpayer, nullptr, false);
        return total;
    }
    CIndividualTaxData2004& first = target.Current();
    CIndividualTaxData2004& second = target.Other();
    for (int stage = kFirstStage; stage <= kLastStage; ++stage) {
        // The edit's hint belongs to the person it was made on.
        total += steps.CalculateStage(first, wizardDataChanged, changedType, stage, target.spouseCurrent);
        total += steps.CalculateStage(second, false, 0, stage, !target.spouseCurrent);
        steps.ExchangeSpouseAmounts(target, stage, changed);
    }
    steps.FillSummaryForm(target.taxpayer, &target.spouse, false);
    steps.FillSummaryForm(target.spouse, &target.taxpayer, true);
    return total;
}

}  // namespace

int RunRecalculation(const RecalculationTarget& target, int hint, CTaxData_Form* changed, RecalculationSteps& steps) {
    if (target.taxpayer.GetProvince() == kSection216Province) {
        steps.CalculateStage(target.taxpayer, false, hint, kFirstStage, false);
        return 0;
    }
    if (!target.taxpayer.HasForm(kT1))
        return 0;

    const int kind = changed ? static_cast<int>(changed->GetKind()) : -1;
    const int type = changed ? changed->GetTypeId() : 0;
    if (target.coupled && changed && (kind == TAXOBJ_FORM || kind == TAXOBJ_SLIP))
        steps.SyncSharedTwin(changed);

    const bool wizardDataChanged = kind == TAXOBJ_WIZARD;
    int total = 0;
    for (int pass = 0; pass < kRecalculationPasses; ++pass) {
        steps.PassBegins(pass);
        total += OnePass(target, wizardDataChanged, type, changed, steps);
    }
    return total;
}

void ReturnRecalculationSteps::SyncSharedTwin(CTaxData_Form* changed) {
    if (m_sync)
        m_sync(changed);
}

int ReturnRecalculationSteps::CalculateStage(CIndividualTaxData2004& person, bool wizardDataChanged, int changedType,
                                             int stage, bool isSpouse) {
    return CalculatePersonStage(person, wizardDataChanged, changedType, stage, isSpouse, &m_slipTotals[&person]);
}

void ReturnRecalculationSteps::ExchangeSpouseAmounts(const RecalculationTarget& target, int stage,
                                                     const CTaxData_Form* changed) {
    ::ExchangeSpouseAmounts(target, stage, changed);
}

void ReturnRecalculationSteps::FillSummaryForm(CIndividualTaxData2004& person, CIndividualTaxData2004* partner,
                                               bool isSpouse) {
    if (m_lastPass)
        ::FillSummaryForm(person, partner, isSpouse, GetCalcEnvironment());
}

void ReturnRecalculationSteps::PassBegins(int pass) { m_lastPass = pass == kRecalculationPasses - 1; }
