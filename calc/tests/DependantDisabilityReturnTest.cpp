// The disability amount transferred from a dependant (line 31800), from the
// answer on the dependants page to the line, through the recalculation.
// The person is the Ontario employee of StartEmployee (T4 60,000.05).
//
// Federal Worksheet for line 31800, one dependant:
//   disability amount 8,416, plus for a dependant under 18 the supplement
//   4,909 less child care and attendant care claimed above 2,875;
//   less the dependant's taxable income (their net income on the page)
//   above their own basic personal amount 12,069.
//   A son born 2011 without income:          8,416 + 4,909 = 13,325.00
//   the same son with 3,000 of care:         8,416 + 4,909 - 125 = 13,200.00
//   a brother born 1985 with 15,069 income:  8,416 - 3,000 = 5,416.00
// Each dollar of line 31800 is 15% off federal tax: 13,325 gives 1,998.75.
#include <gtest/gtest.h>

#include "calc/tests/RecalculatedReturnTest.h"
#include "platform/fedcalc/Money.h"
#include "platform/forms/DependantInfo.h"
#include "platform/forms/WizardData.h"

namespace {

constexpr int kOntario = 9;

class DependantDisabilityReturn : public RecalculatedReturnTest {
protected:
    // Types one dependant on the person's dependants page, row 0.
    static CFieldForm& TypeDependant(CIndividualTaxData2004& p, const char* name, int birthYear, int relationship,
                                     double netIncome, int disability, double care) {
        auto& page = dynamic_cast<CFieldForm&>(*p.GetWizardData(WIZARD_DEPENDANT, true));
        page.SetText(WizDependant::FirstName, name, 0);
        page.SetDate(WizDependant::BirthDate, COleDateTime(birthYear, 3, 15, 0, 0, 0), 0);
        page.SetInt(WizDependant::Relationship, relationship, 0);
        page.SetAmount(WizDependant::NetIncome, netIncome, 0);
        page.SetInt(WizDependant::Disability, disability, 0);
        page.SetAmount(WizDependant::CareExpenses, care, 0);
        return page;
    }
};

TEST_F(DependantDisabilityReturn, EligibleDependantsAmountReachesLine31800) {
    const struct {
        const char* name;
        int birthYear, relationship;
        double netIncome, care;
        int disability;
        double l31800;
    } cases[] = {
        {"son born 2011", 2011, DEPREL_SON, 0, 0, DEPDISABILITY_TAXPAYER_CLAIMS, 13325},
        {"son with 3,000 of care", 2011, DEPREL_SON, 0, 3000, DEPDISABILITY_TAXPAYER_CLAIMS, 13200},
        {"brother with 15,069 of income", 1985, DEPREL_SIBLING, 15069, 0, DEPDISABILITY_TAXPAYER_CLAIMS, 5416},
        {"single person, answered for the spouse", 2011, DEPREL_SON, 0, 0, DEPDISABILITY_SPOUSE_CLAIMS, 13325},
        {"not eligible", 2011, DEPREL_SON, 0, 0, DEPDISABILITY_NOT_ELIGIBLE, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTaxDataYear2004 ret;
        CIndividualTaxData2004& p = StartEmployee(ret, kOntario);
        CFieldForm& page =
            TypeDependant(p, "Alex", c.birthYear, c.relationship, c.netIncome, DEPDISABILITY_NOT_ELIGIBLE, c.care);
        RecalculateReturn(ret, -1, &page);
        TaxData_T1New& t1 = T1Of(p);
        EXPECT_NEAR(t1.GetAmount(31800), 0, 0.001);
        const double credits = t1.GetAmount(35000), tax = t1.GetAmount(42000);

        page.SetInt(WizDependant::Disability, c.disability, 0);
        RecalculateReturn(ret, -1, &page);
        RecalculateReturn(ret, -1, nullptr);
        EXPECT_NEAR(t1.GetAmount(31800), c.l31800, 0.001);
        const double credit = fedcalc::cents(c.l31800 * 0.15);
        EXPECT_NEAR(t1.GetAmount(35000), credits + credit, 0.001);
        EXPECT_NEAR(t1.GetAmount(42000), tax - credit, 0.001);
    }
}

// On a couple's return the answer says which spouse claims the amount; the
// other's line 31800 stays empty. A save and reopen keeps the answer.
TEST_F(DependantDisabilityReturn, TheAnswerSaysWhichSpouseClaimsItAndIsKept) {
    for (int answer : {DEPDISABILITY_TAXPAYER_CLAIMS, DEPDISABILITY_SPOUSE_CLAIMS}) {
        SCOPED_TRACE(answer);
        CTaxDataYear2004 ret;
        StartCouple(ret, kOntario);
        for (CIndividualTaxData2004* p : {&ret.Taxpayer(), &ret.Spouse()}) {
            T1Of(*p).SetDate(T1F::BirthDate, COleDateTime(1980, 6, 1, 0, 0, 0));
            NoClimateActionIncentive(*p);
            AddT4(*p, 60000.05, 2748.90, 860.22, 11000);
        }
        CFieldForm& page = TypeDependant(ret.Taxpayer(), "Alex", 2011, DEPREL_SON, 0, answer, 0);
        RecalculateReturn(ret, -1, &page);
        const bool taxpayerClaims = answer == DEPDISABILITY_TAXPAYER_CLAIMS;
        EXPECT_NEAR(T1Of(ret.Taxpayer()).GetAmount(31800), taxpayerClaims ? 13325 : 0, 0.001);
        EXPECT_NEAR(T1Of(ret.Spouse()).GetAmount(31800), taxpayerClaims ? 0 : 13325, 0.001);

        CTaxDataYear2004 loaded;
        ASSERT_GE(RoundTrip(ret, loaded), 0);
        EXPECT_EQ(loaded.Dependants().GetAt(0)->disability, answer);
        RecalculateReturn(loaded, -1, nullptr);
        EXPECT_NEAR(T1Of(loaded.Taxpayer()).GetAmount(31800), taxpayerClaims ? 13325 : 0, 0.001);
        EXPECT_NEAR(T1Of(loaded.Spouse()).GetAmount(31800), taxpayerClaims ? 0 : 13325, 0.001);
    }
}

}  // namespace
