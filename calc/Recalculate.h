#pragma once
// The recalculation of a whole return: the edited object's shared twin is
// brought up to date, then two identical passes run. In a pass each stage
// 0 to 6 runs for the current person, then for the other person, then the
// amounts of that stage move between the two. After the last pass the
// summary forms are filled, the taxpayer's before the spouse's: no stage
// or exchange reads a summary, so an earlier fill would only be
// overwritten. A single return runs only the taxpayer; a section 216
// return runs its own calculation once.
//
// The passes do not depend on which person is current: the stages of one
// step read only their own person's forms, and every rule of the exchange
// that must choose between the spouses chooses by the edited form or by
// taxpayer and spouse, never by the page in view.

#include <functional>
#include <map>

#include "calc/KeptSlipTotals.h"

#include "platform/forms/CTaxData_Form.h"

class CIndividualTaxData2004;
class CTaxDataYear2004;  // model/TaxDataYear2004.h

// The return as a run sees it.
struct RecalculationTarget {
    CIndividualTaxData2004& taxpayer;
    CIndividualTaxData2004& spouse;
    bool spouseCurrent = false;
    bool coupled = false;

    CIndividualTaxData2004& Current() const { return spouseCurrent ? spouse : taxpayer; }
    CIndividualTaxData2004& Other() const { return spouseCurrent ? taxpayer : spouse; }
};

// What a run does at each step. Production runs the staged calculation,
// the exchange and the summary form; tests record the calls.
class RecalculationSteps {
public:
    virtual ~RecalculationSteps() = default;
    // The edited form or slip gives its shared contents to its twin.
    virtual void SyncSharedTwin(CTaxData_Form* changed) = 0;
    virtual int CalculateStage(CIndividualTaxData2004& person, bool wizardDataChanged, int changedType, int stage,
                               bool isSpouse) = 0;
    virtual void ExchangeSpouseAmounts(const RecalculationTarget& target, int stage, const CTaxData_Form* changed) = 0;
    virtual void FillSummaryForm(CIndividualTaxData2004& person, CIndividualTaxData2004* partner, bool isSpouse) = 0;
};

constexpr int kFirstStage = 0;
constexpr int kLastStage = 6;
constexpr int kRecalculationPasses = 2;

// One run; the sum of the stage results (0 on a section 216 return and on
// a return without a T1).
int RunRecalculation(const RecalculationTarget& target, int hint, CTaxData_Form* changed, RecalculationSteps& steps);

// The production steps: the staged calculation with the installed
// environment, the exchange, the summary form. The twin synchronisation is
// the return's own (the sharing rules live with the coupled return).
class ReturnRecalculationSteps : public RecalculationSteps {
public:
    using TwinSync = std::function<void(CTaxData_Form*)>;
    explicit ReturnRecalculationSteps(TwinSync sync) : m_sync(std::move(sync)) {}
    void SyncSharedTwin(CTaxData_Form* changed) override;
    int CalculateStage(CIndividualTaxData2004& person, bool wizardDataChanged, int changedType, int stage,
                       bool isSpouse) override;
    void ExchangeSpouseAmounts(const RecalculationTarget& target, int stage, const CTaxData_Form* changed) override;
    void FillSummaryForm(CIndividualTaxData2004& person, CIndividualTaxData2004* partner, bool isSpouse) override;

private:
    TwinSync m_sync;
    // Each person's slip totals from stage 1 to stage 2 of a pass.
    std::map<const CIndividualTaxData2004*, KeptSlipTotals> m_slipTotals;
};

// Recalculates the open return with the production steps.
int RecalculateReturn(CTaxDataYear2004& ret, int hint, CTaxData_Form* changed);

// Installs RecalculateReturn as the return's recalculation. Application
// start-up and tests call it once.
void InstallRecalculation();
