// An infirm adult claimed as the eligible dependant on Schedule 5, beside an
// infirm mother, recalculated through the installed recalculation and
// worked out by hand from the 2019 Schedule 5.
//
// The employee of RecalculatedReturnTest.h (Ontario, single, 2019 tax on
// 59,919.20 of 9,663.79, credits 12,069 + 2,668.05 + 860.22 + 1,222) lives
// with an infirm brother, Lou Payer (born 1978, net income 20,000), and an
// infirm mother, Ana Payer (born 1940, net income 9,000), both on the
// dependants page. Schedule 5 names the brother as the eligible dependant:
//   30400 14,299 (12,069 + 2,230 for an infirm dependant) - 20,000: nil
//   30425 23,906 - 20,000 = 3,906.00 (below 7,140), less 30400 nil: 3,906.00
//   30450 the mother alone: 23,906 - 9,000 = 14,906, at most 7,140.00;
//         30499 one dependant
//   35000 (12,069 + 3,906 + 7,140 + 2,668.05 + 860.22 + 1,222) = 27,865.27
//         x 15% = 4,179.79; 42000 = 9,663.79 - 4,179.79 = 5,484.00
// When Schedule 5 names someone the dependants page does not hold, the
// brother is one more dependant on line 30450 (3,906.00, two dependants)
// and line 30425 is nil: the same credits, the same tax.
#include <gtest/gtest.h>

#include "calc/tests/RecalculatedReturnTest.h"
#include "platform/forms/DependantInfo.h"
#include "platform/forms/FormTypes.h"

namespace {

struct EligibleDependantCase {
    const char* name;
    const char* named;  // the eligible dependant's name typed on Schedule 5
    double l30425, l30450;
    int l30499;
};

void PrintTo(const EligibleDependantCase& c, std::ostream* os) { *os << c.name; }

class EligibleDependantReturn : public RecalculatedReturnTest,
                                public ::testing::WithParamInterface<EligibleDependantCase> {
protected:
    static void AddDependant(CTaxDataYear2004& ret, int slot, const char* first, int born, int relationship,
                             double netIncome) {
        DependantRecord& d = *ret.Dependants().GetAt(slot);
        DependantRecord::SetName(d.firstName, first);
        DependantRecord::SetName(d.lastName, "Payer");
        d.birthDate = COleDateTime(born, 5, 1, 0, 0, 0);
        d.relationship = relationship;
        d.infirm = DEPINFIRM_YES;
        d.netIncome = netIncome;
    }
};

TEST_P(EligibleDependantReturn, AdultEligibleDependantIsClaimedOnce) {
    const EligibleDependantCase& c = GetParam();
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartEmployee(ret, 9);
    AddDependant(ret, 0, "Lou", 1978, DEPREL_SIBLING, 20000);
    AddDependant(ret, 1, "Ana", 1940, DEPREL_PARENT, 9000);
    CFieldForm& sch5 = FormOf(p, kFormSch5);
    sch5.SetText(6, c.named);
    sch5.SetAmount(7, 20000);
    sch5.SetFlag(11, true);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        RecalculateReturn(ret, -1, nullptr);
        TaxData_T1New& t1 = T1Of(p);
        const std::pair<int, double> lines[] = {{30400, 0},          {30425, c.l30425}, {30450, c.l30450},
                                                {35000, 4179.79},    {42000, 5484.00}};
        ExpectAmounts(t1, lines);
        EXPECT_EQ(t1.GetInt(30499), c.l30499);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Schedule5, EligibleDependantReturn,
    ::testing::Values(EligibleDependantCase{"NamedInFull", "Lou Payer", 3906, 7140, 1},
                      EligibleDependantCase{"FirstNameOtherCase", " lou ", 3906, 7140, 1},
                      EligibleDependantCase{"NotOnTheDependantsPage", "Alex Payer", 0, 11046, 2}),
    [](const ::testing::TestParamInfo<EligibleDependantCase>& info) { return std::string(info.param.name); });

}  // namespace
