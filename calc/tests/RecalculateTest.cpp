#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/Recalculate.h"
#include "model/IndividualTaxData2004.h"
#include "platform/forms/DependantInfo.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormFactory.h"

namespace {

// Logs every step as text and answers each stage with a fixed result.
class RecordingSteps : public RecalculationSteps {
public:
    // stageResult is what every CalculateStage call returns, so the run's total is that value
    // times the number of stage calls.
    RecordingSteps(CIndividualTaxData2004& taxpayer, int stageResult) : m_taxpayer(taxpayer), m_result(stageResult) {}

    void SyncSharedTwin(CTaxData_Form* changed) override { log.push_back("sync " + std::to_string(changed->GetTypeId())); }
    int CalculateStage(CIndividualTaxData2004& person, bool wizard, int type, int stage, bool isSpouse) override {
        // Entry format is person, stage, " w" for wizard data or " -" otherwise, then the type and
        // role. For example, the spouse at stage 3 with type 0 logs "S3 -0 spouse".
        log.push_back(Who(person) + std::to_string(stage) + (wizard ? " w" : " -") + std::to_string(type) +
                      (isSpouse ? " spouse" : " taxpayer"));
        return m_result;
    }
    void ExchangeSpouseAmounts(const RecalculationTarget&, int stage, const CTaxData_Form*) override {
        // Only the stage number is logged, so the tests check where exchanges fall, not what they
        // carry.
        log.push_back("X" + std::to_string(stage));
    }
    void FillSummaryForm(CIndividualTaxData2004& person, CIndividualTaxData2004* partner, bool isSpouse) override {
        log.push_back("summary " + Who(person) + (partner ? "with " + Who(*partner) : "alone") +
                      (isSpouse ? " spouse" : " taxpayer"));
    }

    std::vector<std::string> log;

private:
    // Identity is by address: any person other than the one given at construction logs as "S".
    std::string Who(CIndividualTaxData2004& p) const { return &p == &m_taxpayer ? "T" : "S"; }
    CIndividualTaxData2004& m_taxpayer;
    int m_result;
};

std::vector<std::string> Repeat(const std::vector<std::string>& pass, int times) {
    std::vector<std::string> out;
    for (int i = 0; i < times; ++i)
        out.insert(out.end(), pass.begin(), pass.end());
    return out;
}

class RecalculationOrderTest : public ::testing::Test {
protected:
    RecalculationOrderTest() {
        // Both persons get province 9 and a T1; without form 1 a run does nothing, as
        // ReturnWithoutT1RunsNothing shows.
        deps.AllocData(12);
        for (CIndividualTaxData2004* p : {&taxpayer, &spouse}) {
            p->SetProvinceValue(9);
            p->GetForm(1, true);
        }
    }
    RecalculationTarget Target(bool coupled, bool spouseCurrent) {
        // Field order is taxpayer, spouse, spouseCurrent, coupled, the reverse of this method's
        // parameters.
        return RecalculationTarget{taxpayer, spouse, spouseCurrent, coupled};
    }

    _DependantInfoStruct deps;
    CIndividualTaxData2004 taxpayer{TRUE, &deps};
    CIndividualTaxData2004 spouse{TRUE, &deps};
    // Answers 1 per stage, so a run's result equals its stage-call count.
    RecordingSteps steps{taxpayer, 1};
};

TEST_F(RecalculationOrderTest, SingleReturnRunsTheTaxpayersStagesTwiceThenItsSummaryAlone) {
    std::vector<std::string> pass;
    for (int stage = 0; stage <= 6; ++stage)
        pass.push_back("T" + std::to_string(stage) + " -1 taxpayer");
    std::vector<std::string> expected = Repeat(pass, 2);
    expected.push_back("summary Talone taxpayer");

    CTaxData_Form* t4 = taxpayer.InsertSlip(1, taxpayer.NewId(), 0)->slip;
    EXPECT_EQ(RunRecalculation(Target(false, false), -1, t4, steps), 14);  // 2 passes x 7 stages x 1
    EXPECT_EQ(steps.log, expected) << "the edited slip's type reaches the stages; nothing is synchronised";
}

// The two passes of a coupled return, each stage of the first person, the
// same stage of the second, the exchange; then the taxpayer's summary, then
// the spouse's, whoever is current.
std::vector<std::string> CoupledPasses(bool spouseCurrent, const std::string& hint) {
    // The current person goes first in every stage, and hint carries the wizard flag and type only
    // their stages get.
    const std::string first = spouseCurrent ? "S" : "T", second = spouseCurrent ? "T" : "S";
    const std::string firstRole = spouseCurrent ? " spouse" : " taxpayer", secondRole = spouseCurrent ? " taxpayer" : " spouse";
    std::vector<std::string> pass;
    for (int stage = 0; stage <= 6; ++stage) {
        pass.push_back(first + std::to_string(stage) + hint + firstRole);
        // The other person always logs type 0 without the wizard flag.
        pass.push_back(second + std::to_string(stage) + " -0" + secondRole);
        pass.push_back("X" + std::to_string(stage));
    }
    std::vector<std::string> passes = Repeat(pass, 2);
    passes.push_back("summary Twith S taxpayer");
    passes.push_back("summary Swith T spouse");
    return passes;
}

TEST_F(RecalculationOrderTest, CoupledReturnInterleavesThePersonsStageByStage) {
    for (bool spouseCurrent : {false, true}) {
        SCOPED_TRACE(spouseCurrent ? "spouse current" : "taxpayer current");
        steps.log.clear();
        EXPECT_EQ(RunRecalculation(Target(true, spouseCurrent), -1, nullptr, steps), 28);  // 2 x 7 x 2 persons
        EXPECT_EQ(steps.log, CoupledPasses(spouseCurrent, " -0"));
    }
}

TEST_F(RecalculationOrderTest, EditedSlipReachesItsTwinBeforeAnyStage) {
    CTaxData_Form* slip = spouse.InsertSlip(3, spouse.NewId(), 0)->slip;
    // The hint is 7, yet the stages log type 3: the edited form's type reaches them instead of the
    // hint.
    RunRecalculation(Target(true, true), 7, slip, steps);
    ASSERT_FALSE(steps.log.empty());
    EXPECT_EQ(steps.log.front(), "sync 3");
    std::vector<std::string> expected{"sync 3"};
    const auto passes = CoupledPasses(true, " -3");
    expected.insert(expected.end(), passes.begin(), passes.end());
    EXPECT_EQ(steps.log, expected) << "the form's type goes to the current person's stages only";
}

TEST_F(RecalculationOrderTest, EditedWizardDataIsNotSynchronisedAndFlagsTheCurrentPersonsStages) {
    // A wizard data object of type 3 shows as " w3" on the taxpayer's stages, and no sync entry
    // appears.
    std::unique_ptr<CTaxData_Form> wizard(NewWizardDataObject(3));
    ASSERT_NE(wizard, nullptr);
    RunRecalculation(Target(true, false), -1, wizard.get(), steps);
    EXPECT_EQ(steps.log, CoupledPasses(false, " w3"));
}

TEST_F(RecalculationOrderTest, SectionTwoSixteenReturnRunsItsOwnCalculationOnceAndAnswersZero) {
    // Only the taxpayer's province changes; the run still makes one stage-0 call and totals 0
    // although that stage answers 5.
    taxpayer.SetProvinceValue(15);
    RecordingSteps answersFive(taxpayer, 5);
    EXPECT_EQ(RunRecalculation(Target(true, true), 42, nullptr, answersFive), 0);
    EXPECT_EQ(answersFive.log, std::vector<std::string>{"T0 -42 taxpayer"}) << "the hint is passed on; the spouse is not touched";
}

TEST_F(RecalculationOrderTest, ReturnWithoutT1RunsNothing) {
    // Only the taxpayer loses the T1; the spouse's is kept, yet nothing runs.
    taxpayer.RemoveForm(taxpayer.GetForm(1), true);
    ASSERT_FALSE(taxpayer.HasForm(1));
    EXPECT_EQ(RunRecalculation(Target(true, false), -1, nullptr, steps), 0);
    EXPECT_TRUE(steps.log.empty());
}

}  // namespace
