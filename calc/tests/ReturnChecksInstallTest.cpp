// The installed checks run the calculation layer's report and questions on
// the persons the coupled return names.

#include "calc/ReturnChecksInstall.h"
#include "calc/ValidationForms.h"
#include "model/tests/CoupleTestSupport.h"
#include "platform/control/Prompt.h"
#include "platform/control/StringTable.h"

namespace {

class ReturnChecksInstallTest : public CoupleTest {
protected:
    void SetUp() override {
        CoupleTest::SetUp();
        InstallReturnChecks([this] { return settings; });
    }
    void TearDown() override {
        SetReturnChecks({});
        CoupleTest::TearDown();
    }
    ValidationSettings settings;
};

TEST_F(ReturnChecksInstallTest, TheReportIsThePersonsAskedFor) {
    CTaxDataYear2004 ret;
    StartCouple(ret, PROV_ON);
    // A T1170 without Schedule 3: an error of the taxpayer's alone.
    ret.Taxpayer().GetForm(kFormT1170, true);
    if (CTaxData_Form* sch3 = ret.Taxpayer().GetForm(kFormSch3)) ret.Taxpayer().RemoveForm(sch3, false);
    CString taxpayerReport, spouseReport;
    EXPECT_GE(ret.GetValidationReport(0, taxpayerReport, false), 1);
    ret.GetValidationReport(0, spouseReport, true);
    EXPECT_EQ(taxpayerReport.Find("<body face=DEFAULT_GUI_FONT bgcolor=COLOR_WHITE>"), 0);
    EXPECT_NE(taxpayerReport.Find(LoadString(54094)), -1);
    EXPECT_NE(spouseReport.Find("Part 3"), -1);
    EXPECT_EQ(spouseReport.Find(LoadString(54094)), -1) << "the taxpayer's form is not the spouse's";
}

TEST_F(ReturnChecksInstallTest, FilingModeReadsTheSettingsAtEachReport) {
    CTaxDataYear2004 ret;
    StartTaxpayer(ret, PROV_ON);
    CString without, with;
    ret.GetValidationReport(VALIDATION_MODE_FILING, without, false);
    settings.efilerNumber = "A1B2C";
    settings.efilerPassword = "1234567";
    ret.GetValidationReport(VALIDATION_MODE_FILING, with, false);
    for (UINT id : {54178u, 54096u}) {
        EXPECT_NE(without.Find(LoadString(id)), -1) << id;
        EXPECT_EQ(with.Find(LoadString(id)), -1) << id;
    }
}

TEST_F(ReturnChecksInstallTest, QuestionsAndCoupleChecksFollowTheReturn) {
    CTaxDataYear2004 ret;
    StartCouple(ret, PROV_ON);
    for (CIndividualTaxData2004* p : {&ret.Taxpayer(), &ret.Spouse()})
        dynamic_cast<CFieldForm*>(p->GetForm(1))->SetAmount(30500, 100);
    ScriptedPromptHandler prompts;
    ScopedPromptHandler scope(prompts);
    prompts.AnswerButton(IDCANCEL);
    // Both persons claim field 30500: the couple's question, after the DCN one is skipped.
    EXPECT_EQ(ret.ConfirmBeforeFiling(1, true), 0);
    EXPECT_EQ(prompts.GetShownIds(), std::vector<UINT>{54134});

    CTaxDataYear2004 single;
    StartTaxpayer(single, PROV_ON);
    CStringList none;
    single.ValidateCouple(0, none, false);
    EXPECT_TRUE(none.empty());
}

}  // namespace
