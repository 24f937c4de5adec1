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
    return total;
}

// The summaries show the return as the last pass leaves it: no stage or
// exchange reads a summary, so they are filled once, after every pass.
void FillSummaries(const RecalculationTarget& target, RecalculationSteps& steps) {
    if (!target.coupled) {
        steps.FillSummaryForm(target.taxpayer, nullptr, false);
        return;
    }
    steps.FillSummaryForm(target.taxpayer, &target.spouse, false);
    steps.FillSummaryForm(target.spouse, &target.taxpayer, true);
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
    for (int pass = 0; pass < kRecalculationPasses; ++pass)
        total += OnePass(target, wizardDataChanged, type, changed, steps);
    FillSummaries(target, steps);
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
    ::FillSummaryForm(person, partner, isSpouse, GetCalcEnvironment());
}
