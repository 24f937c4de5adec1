// The module's duties beyond the tax: its own checks, its question before
// filing, the summary's provincial block and the start of a new return.

#include <gtest/gtest.h>

#include "platform/provinces/tests/ProvincialTestSupport.h"
#include "platform/control/Prompt.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/SummaryFields.h"
#include "platform/forms/T1Fields.h"
#include "platform/provinces/common/ProvincialAmountCodes.h"
#include "platform/provinces/common/ProvincialFormFields.h"

namespace {

class ProvincialDuties : public ::testing::Test {
protected:
    static CStringList Validate(CMultiProvsTaxMgr& host, TaxData_T1New& t1, CTaxData_Form* sch11)
    {
        CStringList messages;
        host.Validate(messages, &t1, nullptr, nullptr, nullptr, sch11, nullptr, nullptr);
        return messages;
    }
};

bool Contains(const CStringList& messages, const char* part)
{
    for (const CString& message : messages)
        if (std::string(message.c_str()).find(part) != std::string::npos)
            return true;
    return false;
}

}  // namespace

// A clean return raises nothing; each fault raises its own message.
TEST_F(ProvincialDuties, ProvincialChecksFireOnFaultsAndStaySilentOtherwise)
{
    CMultiProvsTaxMgr host(TRUE, nullptr);
    ASSERT_TRUE(LoadResidentModule(host, 2));
    std::unique_ptr<CFieldForm> transfer(dynamic_cast<CFieldForm*>(host.CreateForm(43, true)));
    std::unique_ptr<CFieldForm> tuition(dynamic_cast<CFieldForm*>(host.CreateForm(44, true)));
    ASSERT_NE(transfer, nullptr);
    ASSERT_NE(tuition, nullptr);
    TaxData_T1New t1;
    MakeResident(t1, 2, 50000);
    TaxData_Sch11 sch11;
    t1.SetLineAmount(12000, 1150);
    t1.SetLineAmount(12010, 1150);
    tuition->SetAmount(ProvTuitionF::ThisYear, 3000);
    EXPECT_TRUE(Validate(host, t1, &sch11).empty());

    transfer->SetAmount(kProvTransferFromSpouse, 2000);  // a single person
    tuition->SetAmount(ProvTuitionF::ThisYear, 3000);
    t1.SetLineAmount(12010, 1500);                       // more than line 12000
    CStringList messages = Validate(host, t1, nullptr);  // no federal Schedule 11
    EXPECT_EQ(messages.size(), 3u);
    EXPECT_TRUE(Contains(messages, "BC(S2)"));
    EXPECT_TRUE(Contains(messages, "BC(S11)"));
    EXPECT_TRUE(Contains(messages, "line 12010"));

    // A married person may take the transfer.
    t1.SetInt(T1F::MaritalStatus, 0);
    t1.SetLineAmount(12010, 1150);
    EXPECT_TRUE(Validate(host, t1, &sch11).empty());
    host.DeleteForm(transfer.get(), true);
    host.DeleteForm(tuition.get(), true);
}

// The province asks before filing when unused provincial tuition would be
// left unclaimed; the answer decides.
TEST_F(ProvincialDuties, QuestionBeforeFilingAboutUnclaimedTuition)
{
    CMultiProvsTaxMgr host(TRUE, nullptr);
    ASSERT_TRUE(LoadResidentModule(host, 9));
    TaxData_T1New t1;
    MakeResident(t1, 9, 50000);

    ScriptedPromptHandler prompts;
    ScopedPromptHandler scope(prompts);
    EXPECT_TRUE(host.ConfirmBeforeFiling(&t1, nullptr));  // nothing carried forward: no question
    EXPECT_TRUE(prompts.GetShown().empty());

    host.SetProvincialAmount(kProvAmtTuitionCarryForward, 1800);
    prompts.AnswerButton(IDCANCEL);
    EXPECT_FALSE(host.ConfirmBeforeFiling(&t1, nullptr));
    ASSERT_EQ(prompts.GetShown().size(), 1u);
    EXPECT_NE(std::string(prompts.GetShown()[0].text.c_str()).find("ON(S11)"), std::string::npos);
    prompts.AnswerButton(IDOK);
    EXPECT_TRUE(host.ConfirmBeforeFiling(&t1, nullptr));

    // With the tuition form in the return the amounts are claimed: no question.
    std::unique_ptr<CTaxData_Form> tuition(host.CreateForm(27, true));
    EXPECT_TRUE(host.ConfirmBeforeFiling(&t1, nullptr));
    EXPECT_EQ(prompts.GetShown().size(), 2u);
    host.DeleteForm(tuition.get(), true);
}

// The summary's provincial block shows the resident province's steps.
TEST_F(ProvincialDuties, SummaryBlockCarriesTheProvincialSteps)
{
    CMultiProvsTaxMgr host(TRUE, nullptr);
    ASSERT_TRUE(LoadResidentModule(host, 9));
    TaxData_T1New t1;
    MakeResident(t1, 9, 60000);
    RunProvincialSteps(host, t1);
    TaxData_T1KSNew summary;
    host.FillSummaryFormAmounts(&summary, nullptr, nullptr, nullptr);
    EXPECT_EQ(summary.GetInt(T1KSF::ProvincialSelector), 9);
    EXPECT_EQ(std::string(summary.GetText(T1KSF::ProvincialText).c_str()), "ON");
    EXPECT_NEAR(summary.GetAmount(T1KSF::ProvincialAmounts, 0), 60000, 0.005);    // taxable income
    EXPECT_NEAR(summary.GetAmount(T1KSF::ProvincialAmounts, 1), 3689.85, 0.005);  // Part A
    EXPECT_NEAR(summary.GetAmount(T1KSF::ProvincialAmounts, 2), 534.39, 0.005);   // line 61500
    EXPECT_NEAR(summary.GetAmount(T1KSF::ProvincialAmounts, 8), 600.00, 0.005);   // health premium
    EXPECT_NEAR(summary.GetAmount(T1KSF::ProvincialAmounts, 9), 3755.46, 0.005);  // line 42800

    // A new calculation drops the last results until the tax is worked again.
    host.StartCalculation(false, 0, &t1);
    double tax = -1;
    ASSERT_TRUE(host.GetProvincialAmount(kProvAmtProvincialTax, &tax));
    EXPECT_EQ(tax, 0.0);
}

// A new return takes the provincial tuition carried forward from the T1.
TEST_F(ProvincialDuties, NewReturnTakesTheCarriedForwardTuition)
{
    CMultiProvsTaxMgr host(TRUE, nullptr);
    ASSERT_TRUE(LoadResidentModule(host, 3));
    std::unique_ptr<CFieldForm> tuition(dynamic_cast<CFieldForm*>(host.CreateForm(91, true)));
    ASSERT_NE(tuition, nullptr);
    host.CreateWizardData();
    TaxData_T1New t1;
    MakeResident(t1, 3, 30000);
    t1.SetAmount(T1F::ProvTuitionCarryForward, 2400);
    host.InitFromT1(&t1, nullptr);
    double carried = 0;
    ASSERT_TRUE(host.GetProvincialAmount(kProvAmtTuitionCarryForward, &carried));
    EXPECT_EQ(carried, 2400);
    EXPECT_EQ(tuition->GetAmount(ProvTuitionF::CarriedForward), 2400);
    host.DeleteForm(tuition.get(), true);
}
