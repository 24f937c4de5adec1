// Whether a person's return may be filed electronically: each rule's
// message, the ZEDEV-only and NETFILE-only rules, and the order in which
// the first objection wins.

#include <gtest/gtest.h>

#include <functional>

#include "model/tests/ModelTestSupport.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormTypes.h"

namespace {

class FilingEligibilityTest : public ModelTest {
public:
    // A resident of Ontario with a T1 and a SIN not beginning with 0.
    std::unique_ptr<CIndividualTaxData2004> Resident(int province = 9) {
        auto p = MakePerson(province);
        T1(*p).SetText(T1F::SIN, "130692544");
        T1(*p).SetInt(T1F::Province, province);
        return p;
    }
    static TaxData_T1New& T1(CIndividualTaxData2004& p) { return dynamic_cast<TaxData_T1New&>(*p.GetForm(kFormT1, true)); }
    static CFieldForm& Add(CIndividualTaxData2004& p, int type) {
        return dynamic_cast<CFieldForm&>(*p.InsertForm(type, p.NewId(), true, 0, false)->form);
    }
    static void Deposit(CIndividualTaxData2004& p, const char* account, bool requested) {
        CFieldForm& dd = Add(p, kFormT1DD);
        dd.SetText(T1DDF::Account, account);
        dd.SetFlag(T1DDF::DepositRequested, requested);
    }
};

TEST_F(FilingEligibilityTest, EachRuleGivesItsMessage) {
    const COleDateTime in2019(2019, 6, 30, 0, 0, 0);
    struct Case {
        const char* name;
        std::function<void(CIndividualTaxData2004&)> arrange;
        int zedev;    // CheckNetfileEligibility(1)
        int netfile;  // CheckNetfileEligibility(2)
        int province = 9;
    };
    const Case cases[] = {
        {"nothing in the way", [](CIndividualTaxData2004&) {}, 0, 0},
        {"non-resident return", [](CIndividualTaxData2004&) {}, 62605, 62605, 14},
        {"SIN beginning with 0", [](CIndividualTaxData2004& p) { T1(p).SetText(T1F::SIN, "046454286"); }, 54199, 0},
        {"SIN beginning with 09", [](CIndividualTaxData2004& p) { T1(p).SetText(T1F::SIN, "091234567"); }, 54199, 62585},
        {"left Canada in 2019", [&](CIndividualTaxData2004& p) { T1(p).SetDate(T1F::DepartureDate, in2019); }, 62608, 62608},
        {"died in 2019", [&](CIndividualTaxData2004& p) { T1(p).SetDate(T1F::DeceasedDate, in2019); }, 0, 62609},
        {"bankrupt in 2019", [&](CIndividualTaxData2004& p) { T1(p).SetDate(T1F::BankruptcyDate, in2019); }, 0, 62843},
        {"after a bankruptcy", [](CIndividualTaxData2004& p) { T1(p).SetFlag(T1F::PostBankrupt, true); }, 62843, 62843},
        {"deposit account of 13 digits", [](CIndividualTaxData2004& p) { Deposit(p, "1234567890123", true); }, 61447, 61447},
        {"deposit account of 12 digits", [](CIndividualTaxData2004& p) { Deposit(p, "123456789012", true); }, 0, 0},
        {"deposit not requested", [](CIndividualTaxData2004& p) { Deposit(p, "1234567890123", false); }, 0, 0},
        {"bankrupt, to be filed on paper",
         [&](CIndividualTaxData2004& p) {
             T1(p).SetDate(T1F::BankruptcyDate, in2019);
             T1(p).SetFlag(T1F::ZedevBankruptBlock, true);
         },
         62853, 62843},
        {"two foreign-plan forms",
         [](CIndividualTaxData2004& p) {
             T1(p).SetAmount(T1F::RC267Amount, 1200);
             T1(p).SetAmount(T1F::RC269Amount, 0.01);
         },
         0, 54152},
        {"one foreign-plan form", [](CIndividualTaxData2004& p) { T1(p).SetAmount(T1F::RC268Amount, 1200); }, 0, 0},
        {"four T2209",
         [](CIndividualTaxData2004& p) {
             for (int i = 0; i < 4; ++i) Add(p, kFormT2209);
         },
         54176, 54176},
        {"three T2209",
         [](CIndividualTaxData2004& p) {
             for (int i = 0; i < 3; ++i) Add(p, kFormT2209);
         },
         0, 0},
        {"a T1273", [](CIndividualTaxData2004& p) { Add(p, kFormT1273); }, 62787, 62787},
        {"farm in another province", [](CIndividualTaxData2004& p) { Add(p, kFormT1163).SetInt(30, 2); }, 61487, 61487},
        {"farm in the province of residence", [](CIndividualTaxData2004& p) { Add(p, kFormT1163).SetInt(30, 9); }, 0, 0},
        {"the first rule wins: SIN before emigration",
         [&](CIndividualTaxData2004& p) {
             T1(p).SetText(T1F::SIN, "046454286");
             T1(p).SetDate(T1F::DepartureDate, in2019);
         },
         54199, 62608},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = Resident(c.province);
        c.arrange(*p);
        EXPECT_EQ(p->CheckNetfileEligibility(1), c.zedev);
        EXPECT_EQ(p->CheckNetfileEligibility(2), c.netfile);
    }
}

TEST_F(FilingEligibilityTest, AnAmendedReturnsOwnConditions) {
    const COleDateTime in2019(2019, 3, 1, 0, 0, 0);
    auto p = Resident();
    EXPECT_EQ(p->CheckRefileEligibility(1), 0);
    T1(*p).SetDate(T1F::EntryDate, in2019);
    EXPECT_EQ(p->CheckRefileEligibility(1), 54073);
    T1(*p).SetFlag(T1F::PostBankrupt, true);
    EXPECT_EQ(p->CheckRefileEligibility(1), 54169) << "bankruptcy is tested first";
    EXPECT_EQ(p->CheckRefileRestrictions(), 0);
}

}  // namespace
