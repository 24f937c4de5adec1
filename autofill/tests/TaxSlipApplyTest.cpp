// Copying a downloaded slip into the return's slip form of its type.
#include <memory>
#include <string>

#include "autofill/tests/SlipTestSupport.h"
#include "platform/control/Prompt.h"
#include "platform/forms/FormFactory.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/Slips.h"

namespace {

// A fresh slip form of the type, as the return's apply step makes it.
std::unique_ptr<CFieldForm> NewSlipForm(int type) {
    // NewSlipObject makes the type's object, and the cast gives null when that object is not a
    // CFieldForm. Apply's check then reports the null form.
    return std::unique_ptr<CFieldForm>(dynamic_cast<CFieldForm*>(NewSlipObject(type)));
}

// The slip is kept together with its form so a test can read the form and also write the slip's
// report.
struct Applied {
    std::unique_ptr<TaxSlip> slip;
    std::unique_ptr<CFieldForm> form;
};

// Parses the slip, makes a fresh form of the slip's own type and applies the slip, which must
// return 0. On any failure it returns early with a null form, so callers stop at their ASSERT on
// the form.
Applied Apply(const std::string& xml) {
    Applied a{SlipFromXml(xml), nullptr};
    EXPECT_TRUE(a.slip) << xml;
    if (!a.slip) return a;
    a.form = NewSlipForm(a.slip->type);
    EXPECT_TRUE(a.form) << xml;
    if (a.form) EXPECT_EQ(a.slip->ApplyToForm(a.form.get()), 0);
    return a;
}

// Each test runs with the scripted handler installed, so prompts raised while applying are
// recorded for GetShown rather than shown. `prompts` is declared before `scope`, so it is built
// first and outlives the scope that refers to it.
class TaxSlipApplyTest : public ::testing::Test {
protected:
    ScriptedPromptHandler prompts;
    ScopedPromptHandler scope{prompts};
};

// A T4 with every kind of child: the name, the province text, amounts including one with a
// thousands comma, the three exemption codes, and boxes read through the box map.
TEST_F(TaxSlipApplyTest, T4CopiesItsBoxesCodesAndMapAmounts) {
    Applied a = Apply(
        "<T4Slip><EmployerName>O\x19" "Brien \xc3\x89" "cole</EmployerName>"
        "<P boxNumber=\"10\">bc</P><I boxNumber=\"14\">60,000.05</I><C boxNumber=\"16\">2748.90</C>"
        "<Q boxNumber=\"17\">1</Q><E boxNumber=\"18\">860.22</E><R boxNumber=\"20\">300</R>"
        "<T boxNumber=\"22\">11000</T><U boxNumber=\"24\">0.01</U><V boxNumber=\"26\">57400</V>"
        "<CPPQPPExemptCode boxNumber=\"28\">1</CPPQPPExemptCode>"
        "<EmploymentInsurancePremiumExemptCode boxNumber=\"28\">0.5</EmploymentInsurancePremiumExemptCode>"
        "<ProvincialParentalInsurancePlanExemptCode boxNumber=\"28\">1</ProvincialParentalInsurancePlanExemptCode>"
        "<a boxNumber=\"42\">42</a><a boxNumber=\"44\">44</a><a boxNumber=\"46\">46</a><a boxNumber=\"52\">52</a>"
        "<a boxNumber=\"55\">55</a><a boxNumber=\"56\">56</a><a boxNumber=\"66\">66</a><a boxNumber=\"67\">67</a>"
        "<a boxNumber=\"71\">71</a></T4Slip>");
    ASSERT_TRUE(a.form);
    CFieldForm& f = *a.form;
    EXPECT_EQ(f.GetText(1), CString::FromUtf8("O'Brien \xc3\x89" "cole"));
    // The lower-case province text is stored as an integer choice, 2 here.
    EXPECT_EQ(f.GetInt(10), 2) << "BC";
    const std::pair<DWORD, double> amounts[] = {{14, 60000.05}, {16, 2748.90}, {17, 1},  {18, 860.22}, {20, 300},
                                                {22, 11000},    {24, 0.01},    {26, 57400}, {42, 42},  {44, 44},
                                                {46, 46},       {52, 52},      {55, 55},  {66, 66},   {67, 67},
                                                {71, 71}};
    for (auto [box, amount] : amounts) EXPECT_DOUBLE_EQ(f.GetAmount(box), amount) << "box " << box;
    EXPECT_DOUBLE_EQ(f.GetAmount(56), 0.0) << "box 56 is not copied";
    // The flags in fields 2 and 3 follow from boxes 24 and 26 holding amounts, not from any
    // delivered flag.
    EXPECT_EQ(f.GetInt(2), 1) << "box 24 entered";
    EXPECT_EQ(f.GetInt(3), 1) << "box 26 entered";
    EXPECT_EQ(f.GetInt(4), 1) << "CPP/QPP exempt";
    EXPECT_EQ(f.GetInt(5), 0) << "0.5 is not a set code";
    EXPECT_EQ(f.GetInt(6), 0) << "the PPIP code is not copied";
}

// Boxes 24 and 26 are written, with their flags, only from one cent on.
TEST_F(TaxSlipApplyTest, T4InsurableAndPensionableEarningsOnlyWhenPresent) {
    struct Case {
        const char* box24;
        double amount;
        LONG flag;
    };
    // Six texts for box 24: 0 and 0.008 leave the amount and the flag at 0, while 0.009 and 0.01
    // are copied unrounded with the flag set. Empty or non-numeric text counts as absent.
    for (const Case& c : {Case{"0", 0.0, 0}, Case{"0.008", 0.0, 0}, Case{"0.009", 0.009, 1}, Case{"0.01", 0.01, 1},
                          Case{"", 0.0, 0}, Case{"abc", 0.0, 0}}) {
        Applied a = Apply(std::string("<T4Slip><U boxNumber=\"24\">") + c.box24 + "</U></T4Slip>");
        ASSERT_TRUE(a.form);
        EXPECT_DOUBLE_EQ(a.form->GetAmount(24), c.amount) << c.box24;
        EXPECT_EQ(a.form->GetInt(2), c.flag) << c.box24;
        EXPECT_EQ(a.form->GetInt(4), 0) << "no code: not exempt";
    }
}

// A code is set only by a value above 0.9: 1 sets it, while 0.9, 0 and empty do not. The rule
// holds for the T4RSP's box 24 field and for the T4's EI exemption flag in field 5.
TEST_F(TaxSlipApplyTest, CodeFlagsAreSetAboveNineTenths) {
    struct Case {
        const char* xml;
        DWORD field;
        LONG expected;
    };
    const Case cases[] = {
        {"<T4RSPSlip><S boxNumber=\"24\">1</S></T4RSPSlip>", 24, 1},
        {"<T4RSPSlip><S boxNumber=\"24\">0.9</S></T4RSPSlip>", 24, 0},
        {"<T4RSPSlip><S boxNumber=\"24\"></S></T4RSPSlip>", 24, 0},
        {"<T4Slip><CPPQPPExemptCode boxNumber=\"28\">0</CPPQPPExemptCode></T4Slip>", 4, 0},
        {"<T4Slip><EmploymentInsurancePremiumExemptCode boxNumber=\"28\">1</EmploymentInsurancePremiumExemptCode></T4Slip>", 5, 1},
    };
    for (const Case& c : cases) {
        Applied a = Apply(c.xml);
        ASSERT_TRUE(a.form);
        EXPECT_EQ(a.form->GetInt(c.field), c.expected) << c.xml;
    }
}

TEST_F(TaxSlipApplyTest, T4EAlwaysMarksItsTotalAsEntered) {
    // Field 2 is set even though no box 14 was delivered, and box 14 stays 0. Box 26 is delivered
    // but not copied.
    Applied a = Apply("<T4ESlip><R boxNumber=\"7\">30</R><X boxNumber=\"15\">100</X><O boxNumber=\"26\">5</O></T4ESlip>");
    ASSERT_TRUE(a.form);
    EXPECT_EQ(a.form->GetInt(2), 1);
    EXPECT_DOUBLE_EQ(a.form->GetAmount(14), 0.0);
    EXPECT_DOUBLE_EQ(a.form->GetAmount(7), 30);
    EXPECT_DOUBLE_EQ(a.form->GetAmount(15), 100);
    EXPECT_DOUBLE_EQ(a.form->GetAmount(26), 0.0) << "box 26 is not copied";
}

TEST_F(TaxSlipApplyTest, T4AWritesEveryBoxItKnowsAbsentOnesAsZero) {
    Applied a = Apply("<T4ASlip><PayerName>Pension Co</PayerName><a boxNumber=\"16\">800</a>"
                      "<a boxNumber=\"196\">12.5</a></T4ASlip>");
    ASSERT_TRUE(a.form);
    // The form already holds the slip after Apply. Box 28 is set to 5 and the slip is applied a
    // second time, so reading back 0 shows that an absent box is written as zero rather than
    // skipped.
    a.form->SetAmount(28, 5);  // whatever was there before is overwritten
    a.slip->ApplyToForm(a.form.get());
    EXPECT_EQ(a.form->GetText(1), CString("Pension Co"));
    EXPECT_DOUBLE_EQ(a.form->GetAmount(16), 800);
    EXPECT_DOUBLE_EQ(a.form->GetAmount(196), 12.5);
    EXPECT_DOUBLE_EQ(a.form->GetAmount(28), 0.0);
}

TEST_F(TaxSlipApplyTest, T2202FillsTheSchoolAndOnlyTheSessionsRead) {
    // The school and the text boxes fill single fields. The two sessions fill rows 0 and 1 of the
    // repeated fields, and rows 2 and 3 stay empty. A part-time count of 3.6 is stored as 4, and
    // the delivered box 26 is not copied.
    Applied a = Apply(
        "<T2202Slip><a boxNumber=\"10\">Coll\xc3\xa8ge</a><a boxNumber=\"11\">1</a><a boxNumber=\"12\">N</a>"
        "<a boxNumber=\"13\">Nursing</a><a boxNumber=\"14\">S-9</a><a boxNumber=\"15\">F-1</a>"
        "<a boxNumber=\"26\">9999</a><TuitionSessionPeriods>"
        "<TuitionSessionPeriod><FromPeriod>2019-01</FromPeriod><ToPeriod>2019-04</ToPeriod>"
        "<PartTimeMonthCount>0</PartTimeMonthCount><FullTimeMonthCount>4</FullTimeMonthCount>"
        "<TuitionSessionEligibleFeesAmount>2500.50</TuitionSessionEligibleFeesAmount></TuitionSessionPeriod>"
        "<TuitionSessionPeriod><FromPeriod>2019-09</FromPeriod><ToPeriod>2019-12</ToPeriod>"
        "<PartTimeMonthCount>3.6</PartTimeMonthCount><FullTimeMonthCount></FullTimeMonthCount>"
        "<TuitionSessionEligibleFeesAmount>700</TuitionSessionEligibleFeesAmount></TuitionSessionPeriod>"
        "</TuitionSessionPeriods></T2202Slip>");
    ASSERT_TRUE(a.form);
    CFieldForm& f = *a.form;
    EXPECT_EQ(f.GetText(1), CString::FromUtf8("Coll\xc3\xa8ge"));
    EXPECT_EQ(f.GetText(10), CString("1"));
    EXPECT_EQ(f.GetText(12), CString("N"));
    EXPECT_EQ(f.GetText(13), CString("Nursing"));
    EXPECT_EQ(f.GetText(14), CString("S-9"));
    EXPECT_EQ(f.GetText(15), CString("F-1"));
    EXPECT_EQ(f.GetText(19, 0), CString("2019-01"));
    EXPECT_EQ(f.GetText(20, 1), CString("2019-12"));
    EXPECT_EQ(f.GetInt(22, 0), 4);
    EXPECT_EQ(f.GetInt(21, 1), 4) << "3.6 months round to 4";
    EXPECT_DOUBLE_EQ(f.GetAmount(23, 0), 2500.50);
    EXPECT_DOUBLE_EQ(f.GetAmount(23, 1), 700);
    for (int row : {2, 3}) {
        EXPECT_TRUE(f.GetText(19, row).IsEmpty());
        EXPECT_DOUBLE_EQ(f.GetAmount(23, row), 0.0);
    }
    EXPECT_DOUBLE_EQ(f.GetAmount(26), 0.0) << "the totals are the calculation's";
}

TEST_F(TaxSlipApplyTest, SlipsWithNamedFieldsAndTheT5Calculation) {
    // The contract number fills fields 1 and 2, the version description fills field 3, and the
    // five contribution amounts fill fields 4 to 8 in delivered order.
    Applied prpp = Apply(
        "<PRPPSlip><SlipVersionDescription>Amended</SlipVersionDescription>"
        "<PooledRegisteredPensionPlanContractNumber>C-77</PooledRegisteredPensionPlanContractNumber>"
        "<EmployeeCurrentYearPooledRegisteredPensionPlanContributionAmount>1</EmployeeCurrentYearPooledRegisteredPensionPlanContributionAmount>"
        "<EmployeeCurrentYearTaxExemptIncomePooledRegisteredPensionPlanContributionAmount>2</EmployeeCurrentYearTaxExemptIncomePooledRegisteredPensionPlanContributionAmount>"
        "<EmployeePriorYearPooledRegisteredPensionPlanContributionAmount>3</EmployeePriorYearPooledRegisteredPensionPlanContributionAmount>"
        "<EmployeePriorYearTaxExemptIncomePooledRegisteredPensionPlanContributionAmount>4</EmployeePriorYearTaxExemptIncomePooledRegisteredPensionPlanContributionAmount>"
        "<EmployerPooledRegisteredPensionPlanContributionAmount>5</EmployerPooledRegisteredPensionPlanContributionAmount>"
        "</PRPPSlip>");
    ASSERT_TRUE(prpp.form);
    EXPECT_EQ(prpp.form->GetText(1), CString("C-77"));
    EXPECT_EQ(prpp.form->GetText(2), CString("C-77"));
    EXPECT_EQ(prpp.form->GetText(3), CString("Amended"));
    for (auto [field, amount] : {std::pair<DWORD, double>{4, 1}, {5, 2}, {6, 3}, {7, 4}, {8, 5}})
        EXPECT_DOUBLE_EQ(prpp.form->GetAmount(field), amount) << field;

    // The Manitoba amount is read with its thousands comma, so 1,200 becomes 1200.
    Applied mb = Apply("<ManitobaRentAssistSlip><PayerName>Manitoba</PayerName>"
                       "<ManitobaShelterBenefitAmount>1,200</ManitobaShelterBenefitAmount></ManitobaRentAssistSlip>");
    ASSERT_TRUE(mb.form);
    EXPECT_EQ(mb.form->GetText(1), CString("Manitoba"));
    EXPECT_DOUBLE_EQ(mb.form->GetAmount(10), 1200);

    // The T1204 copies both boxes but leaves the payer's name field empty.
    Applied t1204 = Apply("<T1204Slip><PayerName>PWGSC</PayerName><a boxNumber=\"82\">1500</a>"
                          "<a boxNumber=\"84\">250</a></T1204Slip>");
    ASSERT_TRUE(t1204.form);
    EXPECT_DOUBLE_EQ(t1204.form->GetAmount(82), 1500);
    EXPECT_DOUBLE_EQ(t1204.form->GetAmount(84), 250);
    EXPECT_TRUE(t1204.form->GetText(1).IsEmpty()) << "the payer's name is not copied";

    // The T5's own calculation runs once the boxes are in.
    Applied t5 = Apply("<T5Slip><PayerName>Bank</PayerName><a boxNumber=\"13\">100</a><b boxNumber=\"14\">7</b>"
                       "<c boxNumber=\"27\">USD</c></T5Slip>");
    ASSERT_TRUE(t5.form);
    // The expected form is built by hand with the same name and boxes and run through Calculate02.
    // Matching every listed box shows that Apply ran that calculation after copying.
    auto expected = NewSlipForm(kSlipT5);
    expected->SetText(1, "Bank");
    expected->SetAmount(13, 100);
    expected->SetAmount(14, 7);
    expected->Calculate02();
    for (DWORD box : {10u, 11u, 12u, 13u, 14u, 18u, 24u, 25u, 26u, 90u})
        EXPECT_DOUBLE_EQ(t5.form->GetAmount(box), expected->GetAmount(box)) << box;
    EXPECT_TRUE(t5.form->GetText(27).IsEmpty()) << "the currency is not copied";
}

// A delivered box that the slip's page has a field for reaches it, and the
// report shows it under the box and the page's label; it used to stay in
// the box map only, so a T5's foreign income or a T4's security options
// deduction never reached the return.
TEST_F(TaxSlipApplyTest, BoxesWithAFieldOnTheSlipReachItAndTheReport) {
    struct Case {
        const char* xml;
        DWORD box;
        double amount;
        const char* row;
    };
    // Each case checks the amount in the form and a report row "Box N - label: text". The text is
    // the delivered one unchanged, so 500 prints as 500, not 500.00.
    const Case cases[] = {
        {"<T5Slip><a boxNumber=\"15\">812.40</a><b boxNumber=\"16\">121.86</b></T5Slip>", 15, 812.40,
         "Box 15 - Foreign income: 812.40<br>\n"},
        {"<T5Slip><a boxNumber=\"15\">812.40</a><b boxNumber=\"16\">121.86</b></T5Slip>", 16, 121.86,
         "Box 16 - Foreign tax paid: 121.86<br>\n"},
        {"<T4Slip><a boxNumber=\"39\">500</a></T4Slip>", 39, 500,
         "Box 39 - Security options deductions 110(1)(d): 500<br>\n"},
        {"<T3Slip><a boxNumber=\"35\">12000</a></T3Slip>", 35, 12000, "Box 35 - Eligible death benefits: 12000<br>\n"},
        {"<T4RIFSlip><a boxNumber=\"35\">75</a></T4RIFSlip>", 35, 75,
         "Box 35 - Transfers on breakdown of marriage or common-law partnership: 75<br>\n"},
    };
    for (const Case& c : cases) {
        Applied a = Apply(c.xml);
        ASSERT_TRUE(a.form) << c.xml;
        EXPECT_DOUBLE_EQ(a.form->GetAmount(c.box), c.amount) << c.xml;
        EXPECT_NE(Report(*a.slip).find(c.row), std::string::npos) << c.row << "\n" << Report(*a.slip);
    }
    // A text box: the T4's employment code, which the totals read.
    Applied t4 = Apply("<T4Slip><a boxNumber=\"29\">12</a></T4Slip>");
    ASSERT_TRUE(t4.form);
    EXPECT_EQ(t4.form->GetText(29), CString("12"));
}

TEST_F(TaxSlipApplyTest, AFormOfAnotherClassIsLeftUntouched) {
    // A T4 applied to a T5 form returns 0 and changes nothing, so the form still equals a fresh T5
    // form. A null form also returns 0.
    auto t4 = SlipFromXml("<T4Slip><EmployerName>Acme</EmployerName><I boxNumber=\"14\">500</I>"
                          "<S boxNumber=\"13\">9</S></T4Slip>");
    ASSERT_TRUE(t4);
    auto t5 = NewSlipForm(kSlipT5);
    auto before = NewSlipForm(kSlipT5);
    EXPECT_EQ(t4->ApplyToForm(t5.get()), 0);
    EXPECT_FALSE(*t5 != *before);
    EXPECT_EQ(t4->ApplyToForm(nullptr), 0);
    // The slips without a slip form take nothing.
    for (const char* xml : {"<T5008Slip><a boxNumber=\"20\">5</a></T5008Slip>",
                            "<RRSPContributionReceiptSlip><CurrentYearRRSPContributionAmount>5"
                            "</CurrentYearRRSPContributionAmount></RRSPContributionReceiptSlip>"}) {
        // Slip types with no slip form apply as a no-op returning 0, even when handed a form of
        // another type.
        auto slip = SlipFromXml(xml);
        ASSERT_TRUE(slip);
        EXPECT_EQ(slip->ApplyToForm(t5.get()), 0);
        EXPECT_FALSE(*t5 != *before) << xml;
    }
}

// An amount the return cannot hold is refused with a message naming the
// slip and box; the field keeps what it had and the other boxes still come.
TEST_F(TaxSlipApplyTest, AnAmountBeyondTheReturnsRangeIsRefusedWithAMessage) {
    // Box 14's 5,000,000,000,000 is refused, so that field stays 0 while box 22 is still copied.
    // Exactly one prompt is recorded, and it holds "out of range".
    Applied a = Apply("<T4Slip><I boxNumber=\"14\">5000000000000</I><T boxNumber=\"22\">100</T></T4Slip>");
    ASSERT_TRUE(a.form);
    EXPECT_DOUBLE_EQ(a.form->GetAmount(14), 0.0);
    EXPECT_DOUBLE_EQ(a.form->GetAmount(22), 100);
    const auto shown = prompts.GetShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].text.ToUtf8().find("out of range"), std::string::npos) << shown[0].text.ToUtf8();
}

}  // namespace
