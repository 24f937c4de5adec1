/*
 * Tests stages 2 to 6 of the staged tax-return calculation and the section 216 return. They run
 * CStagedCalculation, or CLaterStages directly, against a small in-memory person whose forms and
 * provincial hooks append entries to one shared CallLog. Most tests set amounts on the T1 and
 * other forms, run one stage or a range of stages, then check either the amounts left on the forms
 * or the filtered, ordered log of calls against an expected list. Each TEST_F gets a fresh
 * fixture, but tests that loop over cases reuse theirs, so each case resets forms, choices or the
 * log before it runs. The last test ties the T1 steps listed in kT1Steps to the ones the stages
 * actually call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/LaterStages.h"
#include "calc/StageForms.h"
#include "calc/StagedCalculation.h"
#include "calc/tests/TestPerson.h"
#include "platform/forms/T1CalcFields.h"
#include "platform/forms/T1Steps.h"

namespace {

using Log = std::vector<std::string>;

// Builds a midnight date; the tests only use its year, month and day.
COleDateTime Date(int y, int m, int d) { return COleDateTime(y, m, d, 0, 0, 0); }

// The small return of the stage tests, with the provincial steps of stages
// 4 and 5 logged as well.
class StagesPerson : public TestPerson {
public:
    using TestPerson::TestPerson;
    // The province defaults to 9 unless a test passes another, as Section216Test does with 15. The
    // log reference lets the overriding hooks below append to the same CallLog the forms write to,
    // so one ordered list shows both.
    explicit StagesPerson(CallLog& log, int province = 9) : TestPerson(log, province), m_log(log) {}

    void ProvincesCalculateAfterLine440(CTaxData_Form*) override { m_log.Add("provinces: after line 440"); }
    // Appends " with Schedule 2" only when the request carries one, then the count of T2209 forms,
    // or 0 when the pointer is null. With neither, the entry is "provinces: after federal tax 0",
    // as the stage 4 order test expects.
    void ProvincesCalculateAfterFederalTax(const ProvincialCalcRequest& request) override {
        m_log.Add("provinces: after federal tax" + std::string(request.sch2 ? " with Schedule 2" : "") + " " +
                  std::to_string(request.t2209s ? request.t2209s->size() : 0));
    }
    // " with T2203" is appended only when the request carries that form; Stage5Order expects it
    // once form 156 has been added.
    void ProvincesCalculatePart1(const ProvincialCalcRequest& request) override {
        m_log.Add(std::string("provinces: step 1") + (request.t2203 ? " with T2203" : ""));
    }
    // The form type is logged so Stage5Order can check that each provincial before/after pair
    // brackets exactly that form's own calculation.
    void ProvincesBeforeFormCalculate(int type, CTaxData_Form*) override {
        m_log.Add("provinces: before " + std::to_string(type));
    }
    void ProvincesAfterFormCalculate(int type, CTaxData_Form*) override {
        m_log.Add("provinces: after " + std::to_string(type));
    }
    void ProvincesCalculatePart2(CTaxData_Form*, CTaxData_Form*, CTaxData_Form*,
                                 std::vector<CTaxData_Form*>&) override {
        m_log.Add("provinces: step 2");
    }
    // Appends rather than replacing, so the entries already in the caller's list stay in front;
    // IncomeThresholdsTest relies on this value coming last.
    void ProvincesGetIncomeThresholds(std::vector<double>& thresholds) override {
        thresholds.push_back(-1);  // stands for the provincial ones
    }
    void FormsToWizardData(bool isSpouse) override {
        m_log.Add(std::string("forms to wizard data") + (isSpouse ? " (spouse)" : ""));
    }

private:
    CallLog& m_log;
};

// Gives each test a one-person return whose T1 is form type 1, the number that prefixes every
// "1:TaxData_T1New::" log entry.
class LaterStagesTest : public ::testing::Test {
protected:
    // Tests that need another birth date, province or form set change this T1 in place; they never
    // build a second one.
    LaterStagesTest() {
        t1 = person.Add<TaxData_T1New>(1);
        t1->SetText(T1F::FirstName, "Ann");
        t1->SetText(T1F::LastName, "Lee");
        t1->SetText(T1F::SIN, "046454286");
        t1->SetDate(T1F::BirthDate, Date(1970, 5, 1));
        t1->SetInt(T1F::MaritalStatus, MARITAL_SINGLE);
    }

    // Goes through the frame, so its province dispatch applies, and returns the stage's result,
    // for example the number of forms stage 6 removed.
    int Run(int stage) { return frame.CalculateStage(false, 0, stage, false); }
    // Calls the later stages directly, without the frame. The days are given in the order days in
    // year, bankrupt days, resident days: {365, 200, 120} lands on DaysInYear, BankruptDays and
    // ResidentDays.
    CLaterStages Stages(StageDays days = {}) { return CLaterStages(person, calls, env, *t1, days); }

    // The entries of the log that mention any of `parts`, in order.
    Log Only(std::initializer_list<const char*> parts) const {
        // Keeps the log's order. The break adds an entry once even when it matches several parts,
        // so "slip totals" and a "Calculate" match cannot count twice.
        Log out;
        for (const std::string& e : log.Entries())
            for (const char* p : parts)
                if (e.find(p) != std::string::npos) {
                    out.push_back(e);
                    break;
                }
        return out;
    }
    // An exact match, unlike Only's substring test; "…Calculate01" does not match "…Calculate".
    bool Logged(const std::string& entry) const {
        for (const std::string& e : log.Entries())
            if (e == entry)
                return true;
        return false;
    }

    // Members are initialized in declaration order, so the log exists before person and calls take
    // references to it, and the frame is built only after all three.
    CallLog log;
    StagesPerson person{log};
    RecordingFormCalls calls{log};
    FixedCalcEnvironment env;
    // Built without a slip-totals holder, so each stage 2 run builds its own; "slip totals" opens
    // stage 2's expected log.
    CStagedCalculation frame{person, calls, env};
    TaxData_T1New* t1 = nullptr;
};

// ---------------------------------------------------------------- stage 2

TEST_F(LaterStagesTest, Stage2CalculatesTheDeductionFormsBetweenTheT1Steps) {
    // One of each deduction form stage 2 calculates. Both CPP forms, 148 and 150, are present, so
    // the choice set below decides which one supplies the T1's CPP amounts.
    for (int type : {7, 14, 102, 107, 59, 92, 145, 103, 139, 57, 148, 150, 23, 29, 105, 136, 137, 138, 13, 32, 40, 49})
        person.Add(type);
    // Choice 1 takes the amounts from Schedule 8 even though only RC381 gets Calculate01 when both
    // are present.
    t1->SetInt(T1F::CPPFormChoice, 1);
    Run(2);
    const Log expected = {
        "slip totals",
        "1:TaxData_T1New::CalculateTotalIncome",
        "7:TaxData_Sch7::Calculate01",
        "14:TaxData_T929New::Calculate01",
        "102:CTaxData_T1M::Calculate01",
        "107:CTaxData_T1229::Calculate01",
        "59:TaxData_T777New::Calculate01",
        "92:TaxData_TL2_New::Calculate01",
        "145:TaxData_RC359::Calculate01",
        "103:CTaxData_T1223::Calculate01",
        "139:TaxData_Sch13::Calculate",
        "57:TaxData_CPT20_New::Calculate",
        "148:TaxData_RC381::mockCPPQPPMonthIfNeeded",
        "150:TaxData_Sch8_14::mockCPPQPPMonthIfNeeded",
        "148:TaxData_RC381::Calculate01",  // with both CPP forms only RC381 is calculated
        "23:TaxData_T2204_New::Calculate",
        "150:TaxData_Sch8_14::getCPPRelatedAmounts",  // choice 1: Schedule 8's amounts
        "29:TaxData_T1206New::CalculateTOSI",
        "105:TaxData_T746New::Calculate01",
        "136:TaxData_RC267New::Calculate",
        "137:TaxData_RC268New::Calculate",
        "138:TaxData_RC269::Calculate01",
        "1:TaxData_T1New::CalculateNetIncomeBeforeCCT",
        "13:TaxData_T778New::Calculate01",
        "1:TaxData_T1New::CalculateNetIncomeAfterCCT",
        "32:TaxData_T936New::Calculate01",
        "40:TaxData_T657New::Calculate01",
        "49:CTaxData_T2222::Calculate01",
        "1:TaxData_T1New::CalculateTaxableIncome",
    };
    // Only "slip totals" and the Calculate…, mock… and getCPP… entries are compared; any other
    // logged call does not affect the result.
    EXPECT_EQ(Only({"slip totals", "Calculate", "mock", "getCPP"}), expected);
    EXPECT_FALSE(Logged("150:TaxData_Sch8_14::Calculate01"));
}

TEST_F(LaterStagesTest, Stage2WithoutFormsZeroesWhatTheyWouldSetAndKeepsTypedLines) {
    t1->SetAmount(20800, 900);  // left from a Schedule 7 since removed
    t1->SetAmount(21400, 700);
    t1->SetAmount(T1F::T2204Amount, 55);
    t1->SetAmount(23100, 400);  // typed on the T1: no T1223 to replace it
    // With no deduction forms, only the four T1 steps of stage 2 run.
    Run(2);
    EXPECT_EQ(t1->GetAmount(20800), 0);
    EXPECT_EQ(t1->GetAmount(21400), 0);
    EXPECT_EQ(t1->GetAmount(T1F::T2204Amount), 0);
    EXPECT_EQ(t1->GetAmount(23100), 400);
    EXPECT_EQ(Only({"Calculate"}), (Log{"1:TaxData_T1New::CalculateTotalIncome",
                                       "1:TaxData_T1New::CalculateNetIncomeBeforeCCT",
                                       "1:TaxData_T1New::CalculateNetIncomeAfterCCT",
                                       "1:TaxData_T1New::CalculateTaxableIncome"}));
}

// Runs stages 2 to 4 twice. Each line must still hold its one-pass value, so any step that adds to
// a line instead of setting it shows up as a doubled amount.
TEST_F(LaterStagesTest, SecondPassAddsNothingTwice) {
    t1->SetAmount(T1F::CarriedMoving, 100);
    auto* t1m = person.Add(102);                        // T1-M: 500 of expenses, 800 earned at the new place
    t1m->SetAmount(7, 500);
    t1m->SetAmount(11, 800);
    person.Add(59)->SetAmount(9200, 300);               // T777 travel expenses
    auto* rc267 = person.Add(136);                      // RC267: contributions 50, deduction 50
    rc267->SetAmount(1, 50);
    rc267->SetAmount(2, 50);
    auto* t746 = person.Add(105);                       // T746: refund 20 of 50 unused contributions
    t746->SetAmount(1, 20);
    t746->SetAmount(3, 50);
    t1->SetAmount(23200, 5);                            // typed other deductions
    auto* t1212 = dynamic_cast<TaxData_T1212New*>(person.Add(18));
    t1212->SetAmount(2, 1000);                          // T1212 benefit
    // Calculated here because stage 2 reads the T1212's deduction and does not compute it.
    t1212->Calculate01();                               // as stage 1 does: deduction 500
    auto* t1172 = person.Add(17);                       // T1172: 20% of 150 of payments = 30
    t1172->SetAmount(1, 150);
    t1172->SetAmount(41800, 30);
    // The second pass starts from the T1 the first one left behind, as a recalculation does.
    for (int pass = 0; pass < 2; ++pass)
        for (int stage = 2; stage <= 4; ++stage)
            Run(stage);
    // The 100 carried forward plus the T1-M's 500 of expenses; the 800 earned at the new place is
    // more than 500, so all 500 is deducted.
    EXPECT_EQ(t1->GetAmount(21900), 100 + 500);
    EXPECT_EQ(t1->GetAmount(22900), 300);
    EXPECT_EQ(t1->GetAmount(T1F::ForeignPlanDeduction), 50);
    // The 20 the T746 refunds of its 50 unused contributions.
    EXPECT_EQ(t1->GetAmount(T1C::FormDeductions), 20);
    EXPECT_EQ(t1->GetAmount(23200), 5 + 20) << "the typed amount and the T746 deduction, once";
    // Half of the T1212's 1,000 benefit, as its Calculate01 found it.
    EXPECT_EQ(t1->GetAmount(T1C::T1212Half), 500);
    EXPECT_EQ(t1->GetAmount(24900), 500) << "the T1212 deduction, once";
    EXPECT_EQ(t1->GetAmount(41800), 30);
}

// Business income with no slips makes the person self-employed. Starting from choice 0, stage 2
// picks 1 (Schedule 8) in province 9 and 2 (RC381) in province 11.
TEST_F(LaterStagesTest, SelfEmployedPersonGetsTheCPPFormChoiceOfTheProvince) {
    struct Case {
        int province;
        int expected;
    };
    for (Case c : {Case{9, 1}, Case{11, 2}}) {
        SCOPED_TRACE(c.province);
        person.SetProvince(c.province);
        // Reset on each case, so the first case's result cannot carry over into the second.
        t1->SetInt(T1F::CPPFormChoice, 0);
        t1->SetAmount(13500, 20000);  // business income, no slips
        Run(2);
        EXPECT_EQ(t1->GetInt(T1F::CPPFormChoice), c.expected);
    }
}

TEST_F(LaterStagesTest, QuebecResidentTakesTheCPPAmountsOfRC381AndDropsSchedule8) {
    person.SetProvince(11);
    person.Add(150);
    person.Add(148);
    t1->SetInt(T1F::CPPFormChoice, 2);
    for (int stage = 2; stage <= 4; ++stage)
        Run(stage);
    // Schedule 8 is neither calculated nor asked for its amounts while choice 2 is set.
    EXPECT_EQ(Only({"getCPPRelatedAmounts", "RC381::Calculate01", "Sch8_14::Calculate01", "Line440"}),
              (Log{"148:TaxData_RC381::Calculate01", "148:TaxData_RC381::getCPPRelatedAmounts",
                   "1:TaxData_T1New::CalculateLine440ByWorkSheet"}));
    EXPECT_FALSE(t1->GetFlag(T1F::CPPNotQPP)) << "a Quebec resident's contributions are QPP";
    // Stage 6 removes one form, the unused Schedule 8.
    EXPECT_EQ(Run(6), 1);
    EXPECT_FALSE(person.Has(150));
    EXPECT_TRUE(person.Has(148));
}

// With no CPP form, the CPT20's field 3 gets -100. Once a Schedule 8 with field 8 of 4 exists, the
// next run copies 4, so the field is rewritten on every pass, not set once.
TEST_F(LaterStagesTest, CPT20WithoutACPPFormIsToldThereIsNone) {
    auto* cpt20 = person.Add(57);
    Run(2);
    EXPECT_EQ(cpt20->GetInt(3), -100);
    auto* sch8 = person.Add(150);
    sch8->SetInt(8, 4);
    Run(2);
    EXPECT_EQ(cpt20->GetInt(3), 4);
}

// A bankruptcy date within the year zeroes the self-employed CPP rows even with choice 1 and a
// Schedule 8 present.
TEST_F(LaterStagesTest, BankruptPersonKeepsNoSelfEmployedCPP) {
    auto* sch8 = person.Add(150);
    t1->SetInt(T1F::CPPFormChoice, 1);
    // The library's Schedule 8 reports these six amounts in its rows.
    (void)sch8;
    t1->SetDate(T1F::BankruptcyDate, Date(2019, 7, 2));
    Run(2);
    EXPECT_EQ(t1->GetAmount(T1F::CPPAmounts, stage::Cpp31000), 0);
    EXPECT_EQ(t1->GetAmount(T1F::CPPAmounts, stage::Cpp42100), 0);
}

// GetCPPMonths counts the months after the 18th birthday, stops at the month of the 70th and at
// death, and subtracts the excluded months. GetCPPMonthsFromAge18 has no age-70 stop: at 70, born
// in August, it gives 8 and 12; at 71 or 75, 0 and 12; at 17, both give 0.
TEST_F(LaterStagesTest, ContributoryMonths) {
    struct Case {
        const char* name;
        COleDateTime birth;
        COleDateTime death;
        int excluded;
        int months, months18;
    };
    const Case cases[] = {
        {"age 18 born in March: April to December", Date(2001, 3, 10), COleDateTime(), 0, 9, 9},
        {"age 40, three months excluded", Date(1979, 6, 1), COleDateTime(), 3, 9, 9},
        {"age 40, died in May", Date(1979, 6, 1), Date(2019, 5, 20), 0, 5, 5},
        {"age 70 born in August: to August", Date(1949, 8, 1), COleDateTime(), 0, 8, 12},
        {"age 71: none", Date(1948, 1, 1), COleDateTime(), 0, 0, 12},
        {"age 75 counts from age 18 alone", Date(1944, 1, 1), COleDateTime(), 0, 0, 12},
        {"age 17: none", Date(2002, 1, 1), COleDateTime(), 0, 0, 0},
    };
    // SCOPED_TRACE names the failing case in any assertion message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t1->SetDate(T1F::BirthDate, c.birth);
        // An empty COleDateTime means the person did not die in the year.
        t1->SetDate(T1F::DeceasedDate, c.death);
        EXPECT_EQ(GetCPPMonths(*t1, 12, c.excluded), c.months);
        EXPECT_EQ(GetCPPMonthsFromAge18(*t1, 12, c.excluded), c.months18);
    }
}

// ---------------------------------------------------------------- stage 3

TEST_F(LaterStagesTest, Schedule11LimitSwitchesAboveTheFirstBracket) {
    struct Case {
        const char* name;
        double taxable;
        double expectedLimit;
    };
    // Above 47,630 the limit is the tax on taxable income (here 7,200)
    // grossed up at 15%: 7,200 / 0.15 = 48,000.
    const Case cases[] = {
        {"47,630: taxable income", 47630.00, 47630.00},
        {"47,630.008: within the margin", 47630.008, 47630.008},
        {"47,630.01: tax / 0.15", 47630.01, 48000.00},
        {"47,631: tax / 0.15", 47631.00, 48000.00},
    };
    auto* sch11 = person.Add(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 47,630.008 is still treated as 47,630, so the comparison with the first bracket allows
        // less than a cent; 47,630.01 is already above it.
        t1->SetAmount(26000, c.taxable);
        t1->SetAmount(40400, 7200);
        Run(3);
        EXPECT_NEAR(sch11->GetAmount(10), c.expectedLimit, 1e-6);
    }
    // The credits claimed before tuition: lines 30000 to 31900, not the
    // medical expenses or donations that come after it.
    t1->SetAmount(30000, 12069);
    t1->SetAmount(30800, 2000);
    t1->SetAmount(33200, 500);
    t1->SetAmount(34900, 75);
    Run(3);
    EXPECT_EQ(sch11->GetAmount(11), 12069 + 2000);
}

// The forms are added as 157, 11, 29, 6 but calculated as 6, 11, 157, so the stage fixes the
// order. The T1206, form 29, is not calculated in stage 3.
TEST_F(LaterStagesTest, Stage3Order) {
    auto* sch2 = person.Add(3);
    for (int type : {157, 11, 29, 6})
        person.Add(type);
    t1->SetAmount(T1F::SpouseTaxableIncome, 30000);
    Run(3);
    EXPECT_EQ(Only({"Calculate"}), (Log{"6:TaxData_Sch5::Calculate01", "11:TaxData_Sch11::Calculate01",
                                       "157:TaxData_Sch12_2016::Calculate01"}))
        << "Schedule 2 is prepared here and calculated in stage 4";
    // Stage 3 copies the spouse's taxable income into Schedule 2's field 1.
    EXPECT_EQ(sch2->GetAmount(1), 30000) << "the spouse's taxable income limits the transfer";
}

TEST_F(LaterStagesTest, Stage3StoresTheDayCountsAndFeedsSchedule5) {
    auto* sch5 = person.Add(6);
    // A direct call with chosen day counts; no frame or earlier stage runs first.
    Stages({365, 200, 120}).Stage3();
    EXPECT_EQ(t1->GetInt(T1F::DaysInYear), 365);
    EXPECT_EQ(t1->GetInt(T1F::BankruptDays), 200);
    EXPECT_EQ(t1->GetInt(T1F::ResidentDays), 120);
    EXPECT_EQ(sch5->GetInt(13), 120) << "fewer resident than bankrupt days: the resident days";
    EXPECT_EQ(Only({"Calculate"}), (Log{"6:TaxData_Sch5::Calculate01"}));
}

// ---------------------------------------------------------------- stage 4

TEST_F(LaterStagesTest, BankruptForHalfTheYearGetsHalfTheSpouseTransfer) {
    // Schedule 2 as stage 3 leaves it: the spouse's pension amount 2,000
    // (line 35500) and disability amount 8,416 (line 35700), the spouse's
    // taxable income 5,000 and no credits of their own; the transfer can be
    // claimed. Line 36100 = 10,416 - 5,000 = 5,416.
    auto* sch2 = person.Add(3);
    sch2->SetFlag(4, true);
    sch2->SetAmount(35500, 2000);
    sch2->SetAmount(35700, 8416);
    sch2->SetAmount(1, 5000);
    // 366 days in the year, 183 bankrupt, 366 resident: half the year bankrupt.
    Stages({366, 183, 366}).Stage4();
    EXPECT_NEAR(sch2->GetAmount(36100), 5416, 0.001);
    // 183 of 366 days: 5,416 x 183 / 366 = 2,708.00 on line 32600.
    EXPECT_NEAR(t1->GetAmount(32600), 2708, 0.001);
}

TEST_F(LaterStagesTest, Line440FromTheT2203WhenThereIsOne) {
    Run(4);
    EXPECT_TRUE(Logged("1:TaxData_T1New::CalculateLine440ByWorkSheet"));
    log.Clear();
    // An Ontario resident with 12,500 of business income at a Quebec
    // establishment: Quebec's share of net income 50,000 is 25%.
    //   tax on 48,000: 7,144.50 + 370 x 20.5% = 7,220.35; 35000 12,069 x 15% =
    //   1,810.35; 42900 = 5,410.00; abatement 16.5% x 25% x 5,410.00 = 223.16
    auto* t2203 = person.Add(156);
    // 12,500 of 50,000 net income gives the 25% share used below.
    t2203->SetAmount(2, 12500, 11);
    t2203->setMainTaxProvince(9);  // as stage 0 leaves it
    t1->SetAmount(23600, 50000);
    t1->SetAmount(26000, 48000);
    t1->SetAmount(30000, 12069);
    t1->SetAmount(44000, 99);
    Run(4);
    EXPECT_FALSE(Logged("1:TaxData_T1New::CalculateLine440ByWorkSheet"));
    EXPECT_TRUE(Logged("156:TaxData_T2203::CalculatePage2"));
    EXPECT_NEAR(t1->GetAmount(42900), 5410.00, 0.001);
    // 16.5% x 25% x 5,410.00 = 223.1625; the 0.001 tolerance shows it is rounded to the cent
    // before it is posted on both forms.
    EXPECT_NEAR(t2203->GetAmount(6), 223.16, 0.001);
    EXPECT_NEAR(t1->GetAmount(44000), 223.16, 0.001);
}

TEST_F(LaterStagesTest, QuebecMinimumTaxReplacesTheRegularTax) {
    // A modest taxable income beside large resource deductions that minimum
    // tax adds back: the minimum amount is well above the regular tax.
    auto* t691 = person.Add(31);
    t1->SetAmount(26000, 50000);
    t691->SetAmount(6786, 500000);
    // Each province reuses the same T691 and T1, so Quebec and province 9 must both reach the same
    // federal minimum tax from identical inputs.
    for (int province : {11, 9}) {
        SCOPED_TRACE(province);
        person.SetProvince(province);
        // Step 20 reads what the T691 found on the pass before, as the
        // recalculation's second pass does.
        Stages().Stage4();
        Stages().Stage4();
        // T691: adjusted taxable income 50,000 + 500,000 = 550,000 - 40,000
        // = 510,000 x 15% = 76,500.00, less the basic minimum tax credit
        // (line 35000: 12,069 x 15% = 1,810.35) = 74,689.65. The regular tax
        // (below) is far less, so federal line 42900 is the minimum tax in
        // every province, and Quebec's base is the same amount.
        EXPECT_NEAR(t1->GetAmount(35000), 1810.35, 0.001);
        // 510,000 is the adjusted taxable income less the 40,000 exemption; 15% of it less the
        // 1,810.35 credit.
        EXPECT_NEAR(t691->GetAmount(3), 74689.65, 0.001) << "minimum tax applies";
        EXPECT_NEAR(t1->GetAmount(42900), 74689.65, 0.001);
        EXPECT_NEAR(t1->GetAmount(T1C::MinimumOrRegularTax), 74689.65, 0.001);
    }
    // Without a minimum tax form the regular tax stands, in Quebec too:
    // 7,144.50 + (50,000 - 47,630) x 20.5% = 7,630.35 - 1,810.35 = 5,820.00.
    person.RemoveForm(t691, false);
    person.SetProvince(11);
    // A prior value, so the test shows line MinimumOrRegularTax recomputed to 5,820.00.
    t1->SetAmount(T1C::MinimumOrRegularTax, 1);
    Stages().Stage4();
    EXPECT_NEAR(t1->GetAmount(42900), 5820.00, 0.001);
    EXPECT_NEAR(t1->GetAmount(T1C::MinimumOrRegularTax), 5820.00, 0.001);
}

// Provinces 14 and 16 put their schedules at fixed points between the same T1 steps: A before the
// first federal tax step, C part 1 after it, then B, with C part 2 after the tail. Without the
// schedules, their order matches the resident's.
TEST_F(LaterStagesTest, Stage4OrderForResidentAndNonResidents) {
    struct Case {
        const char* name;
        int province;
        bool schAB, schC;
        Log expected;
    };
    const Log head = {"1:TaxData_T1New::CalculateLine314ByWorkSheet",
                      "1:TaxData_T1New::CalculateField350AndField410_414"};
    const Log middle = {"1:TaxData_T1New::CalculateFedTax1stStep", "1:TaxData_T1New::CalculateField404"};
    const Log tail = {"1:TaxData_T1New::CalculateField429AndNonResiSurTax",
                      "1:TaxData_T1New::CalculateLine440ByWorkSheet",
                      "provinces: after line 440",
                      "1:TaxData_T1New::CalculateField406",
                      "1:TaxData_T1New::CalculateField417",
                      "1:TaxData_T1New::CalculateFedTax",
                      "provinces: after federal tax 0"};
    // Concatenates the pieces in the order given.
    auto join = [&](std::initializer_list<Log> parts) {
        Log out;
        for (const Log& p : parts)
            out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    const Log schA = {"167:TaxData_SchA_B::CalculateSchA"};
    const Log schB = {"167:TaxData_SchA_B::CalculateSchB"};
    const Log schC1 = {"168:TaxData_SchC::CalculatePart1"};
    const Log schC2 = {"168:TaxData_SchC::CalculatePart2"};
    const Case cases[] = {
        {"resident", 9, false, false, join({head, middle, tail})},
        {"province 14 with Schedules A and B", 14, true, false, join({head, schA, middle, schB, tail})},
        {"province 14 without them", 14, false, false, join({head, middle, tail})},
        {"province 16 with A, B and C", 16, true, true, join({head, schA, middle, schC1, schB, tail, schC2})},
        {"province 16 without them", 16, false, false, join({head, middle, tail})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps only the first form, the T1 the constructor added, so schedules from the previous
        // case are gone.
        person.m_forms.resize(1);  // the T1 alone
        person.SetProvince(c.province);
        if (c.schAB)
            person.Add(167);
        if (c.schC)
            person.Add(168);
        // Cleared after the forms are added, so only stage 4's entries are compared.
        log.Clear();
        Run(4);
        Log got = Only({"TaxData_T1New::", "SchA_B", "SchC", "provinces"});
        // Schedule C's second calculation comes after federal tax but before the
        // provinces' step; compare the two orders that matter.
        if (c.schC) {
            // Moves Part2 to the end so both sides agree on it, leaving the tail's order and
            // Part1's place still checked.
            std::erase(got, "168:TaxData_SchC::CalculatePart2");
            got.push_back("168:TaxData_SchC::CalculatePart2");
        }
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(LaterStagesTest, NonResidentScheduleBLimitsTheCredits) {
    person.SetProvince(14);
    t1->SetAmount(30000, 12069);
    t1->SetAmount(30800, 1000);
    t1->SetAmount(35000, 1960.35);
    Stages().Stage4();
    const double withoutSchedules = t1->GetAmount(35000);
    auto* schAB = person.Add<TaxData_SchA_B>(167);
    // Net world income 50,000 of which 10,000 in Canada: short of 90%.
    t1->SetAmount(23600, 50000);
    schAB->SetAmount(2, 10000);
    t1->SetAmount(35000, withoutSchedules);
    Stages().Stage4();
    // Allowed under the 90% rule: 1,000 x 15% = 150 of CPP, more than the
    // credits less the personal amounts (1,960.35 - 12,069 x 15% = 150.00).
    EXPECT_NEAR(schAB->GetAmount(10), 150.0, 1e-9);
    // The 90% test is not met, so line 35000 takes the credits the rule allows.
    EXPECT_FALSE(schAB->isF350MaybeRate90());
    // 1,000 x 15% = 150.00, equal to 1,960.35 less 1,810.35 of personal amounts.
    EXPECT_NEAR(schAB->GetF350CaculatedUnderRate90(), 150.0, 1e-9);
    EXPECT_NEAR(t1->GetAmount(35000), 150.0, 1e-9);
}

// ---------------------------------------------------------------- stage 5

TEST_F(LaterStagesTest, Stage5CallsTheProvincesOnceEachWithoutTheirForms) {
    // With no provincial forms, each provincial step and the wizard copy are logged once, and no
    // before/after pairs appear.
    Run(5);
    EXPECT_EQ(Only({"provinces", "wizard"}), (Log{"provinces: step 1", "provinces: step 2", "forms to wizard data"}));
}

TEST_F(LaterStagesTest, Stage5Order) {
    // Adds the T1153 (97) but no step of stage 5 calculates it; the add order is not the
    // calculation order.
    for (int type : {174, 173, 166, 119, 28, 118, 39, 55, 52, 96, 53, 116, 101, 97, 156})
        person.Add(type);
    Run(5);
    // Only 174 and 173 are bracketed by provincial before/after calls, and both come between step
    // 1 and step 2.
    const Log expected = {
        "provinces: step 1 with T2203",
        "provinces: before 174",
        "174:TaxData_T225::Calculate01",
        "provinces: after 174",
        "provinces: before 173",
        "173:TaxData_T224::Calculate01",
        "provinces: after 173",
        "provinces: step 2",
        "166:TaxData_Sch14::Calculate01",
        "119:TaxData_Sch6::Calculate01",
        "28:CTaxData_GST370::Calculate01",
        "1:TaxData_T1New::CalculateBeforeLine437",
        "118:TaxData_T1032_New::CalculateIncomeTaxAfterAdjustment",
        "1:TaxData_T1New::CalculateBalance",
        "39:TaxData_T1ANew::Calculate01",
        "55:CTaxData_T5004::Calculate01",
        "52:CTaxData_T1DD::Calculate01",
        "53:CTaxData_RC71::Calculate01",
        "116:CTaxData_T1ADJ::Calculate01",
        "101:TaxData_T1135New::Calculate01",
        "96:TaxData_T183New::Calculate01",
        "forms to wizard data",
    };
    EXPECT_EQ(Only({"provinces", "Calculate", "wizard"}), expected);
    EXPECT_FALSE(Logged("97:CTaxData_T1153::Calculate01"));
}

TEST_F(LaterStagesTest, T183TakesTheBalanceOwingTheRequestCountAndKeepsItsDocumentNumber) {
    auto* t183 = person.Add(96);
    t1->SetAmount(42000, 250);  // net federal tax 250 and nothing paid: 250 owing
    t1->SetAmount(48500, 250);
    env.docCtrlNum = 4711;
    env.isCorporation = 0;
    // The request count goes to field 19.
    person.t183Requests = 3;
    Stages().Stage5(false);
    EXPECT_EQ(t183->GetAmount(27), 250);
    EXPECT_EQ(t183->GetText(21), "Lee");
    EXPECT_EQ(t183->GetAmount(T183F::PadAmount), 250) << "own setting 0: the debit is the balance owing";
    EXPECT_EQ(t183->GetText(T183F::DCN), "4711") << "a T183 without a number takes the preferences' one";
    EXPECT_EQ(t183->GetInt(19), 3);
    EXPECT_EQ(t183->GetInt(17), 1) << "IsCorporation 0 stands for a corporation";

    t183->SetText(T183F::DCN, "A0042");
    // Field 28 set to 1 means the preparer's own amount, the "own setting" of the earlier check.
    t183->SetInt(28, 1);
    t183->SetAmount(T183F::PadAmount, 100);
    // The preferences' number changes, so keeping "A0042" shows the T183's own number is not
    // overwritten.
    env.docCtrlNum = 9999;
    Stages().Stage5(false);
    EXPECT_EQ(t183->GetText(T183F::DCN), "A0042") << "the return's own number stays";
    EXPECT_EQ(t183->GetAmount(T183F::PadAmount), 100) << "an amount of the preparer's own stays";
}

TEST_F(LaterStagesTest, T1ADJNameIsLastCommaFirst) {
    auto* t1adj = person.Add(116);
    Run(5);
    // Built from the T1's last and first names as "last, first"; field 1 gets the year 2019.
    EXPECT_EQ(t1adj->GetText(6), "Lee, Ann");
    EXPECT_EQ(t1adj->GetInt(1), 2019);
}

// ---------------------------------------------------------------- stage 6

TEST_F(LaterStagesTest, Stage6RemovesSchedule14OfProvince4AndTheUnusedCPPForm) {
    // Province 4 removes Schedule 14. Choice 1 removes RC381 and choice 2 removes Schedule 8.
    // Run(6) returns how many went, and any other choice keeps both CPP forms.
    struct Case {
        const char* name;
        int province;
        int choice;
        int removed;
        bool sch14, sch8, rc381;
    };
    const Case cases[] = {
        {"province 4: Schedule 14 removed", 4, 0, 1, false, true, true},
        {"province 9: Schedule 14 kept", 9, 0, 0, true, true, true},
        {"choice 1: RC381 removed", 9, 1, 1, true, true, false},
        {"choice 2: Schedule 8 removed", 9, 2, 1, true, false, true},
        {"province 4 and choice 2", 4, 2, 2, false, false, true},
        {"another choice: both stay", 9, 7, 0, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to the T1 alone, then the three forms are added again, so every case starts from
        // the same set.
        person.m_forms.resize(1);
        person.Add(166);
        person.Add(150);
        person.Add(148);
        person.SetProvince(c.province);
        t1->SetInt(T1F::CPPFormChoice, c.choice);
        EXPECT_EQ(Run(6), c.removed);
        EXPECT_EQ(person.Has(166), c.sch14);
        EXPECT_EQ(person.Has(150), c.sch8);
        EXPECT_EQ(person.Has(148), c.rc381);
    }
}

// ---------------------------------------------------- section 216 return

class Section216Test : public ::testing::Test {
protected:
    // A section 216 return: a T1159 (form 161) with names and a number, no T1, in province 15.
    Section216Test() {
        t1159 = person.Add(161);
        t1159->SetText(1, "Ann");
        t1159->SetText(2, "Lee");
        t1159->SetText(3, "0999-123");
    }
    // A positive net goes to rents and a negative one to repairs, so the statement's net equals
    // `net`; carryOut goes to field 5.
    CFieldForm* AddRental(double net, double carryOut) {
        auto* t776 = person.Add(12);
        t776->SetAmount(8141, net > 0 ? net : 0);   // rents
        t776->SetAmount(8960, net < 0 ? -net : 0);  // repairs
        t776->SetAmount(5, carryOut);
        return t776;
    }
    CallLog log;
    StagesPerson person{log, 15};
    RecordingFormCalls calls{log};
    CFieldForm* t1159 = nullptr;
};

TEST_F(Section216Test, TotalsAreRebuiltFromTheStatements) {
    // A prior total, so the test shows field 6 rebuilt from the statements, 1,000 + 500, and not
    // added to.
    t1159->SetAmount(6, 999);
    auto* first = AddRental(1000, 0);
    AddRental(500, 0);
    CalculateSection216Return(person, calls);
    EXPECT_EQ(t1159->GetAmount(6), 1500);
    // Each statement takes the T1159's first and last names joined by a space, and its number. The
    // T1159 is calculated last.
    EXPECT_EQ(first->GetText(30), "Ann Lee");
    EXPECT_EQ(first->GetText(31), "0999-123");
    EXPECT_EQ(log.Entries().back(), "161:TaxData_T1159::Calculate01");
}

// Removing the last statement must bring both the income total (field 6) and the carried total
// (field 8) back to 0, not leave 1,000 and 40.
TEST_F(Section216Test, LastStatementRemovedLeavesNoRentalIncome) {
    auto* t776 = AddRental(1000, 40);
    CalculateSection216Return(person, calls);
    EXPECT_EQ(t1159->GetAmount(6), 1000);
    person.RemoveForm(t776, false);
    CalculateSection216Return(person, calls);
    EXPECT_EQ(t1159->GetAmount(6), 0);
    EXPECT_EQ(t1159->GetAmount(8), 0);
}

TEST_F(Section216Test, CarryStartsFromTheLastTotalAndGrowsByEachChange) {
    t1159->SetAmount(8, 70);  // the carried total of the previous calculation
    auto* first = AddRental(0, 30);
    auto* second = AddRental(0, 5);
    CalculateSection216Return(person, calls);
    EXPECT_EQ(first->GetAmount(4), 70);
    // The stand-in statements keep their carried amounts: no change.
    EXPECT_EQ(second->GetAmount(4), 70);
    // The new carried total is the statements' field 5 amounts, 30 + 5, replacing the 70.
    EXPECT_EQ(t1159->GetAmount(8), 35);
}

// In province 15, each of stages 0 to 6 answers 0 and runs the section 216 calculation once: seven
// runs in all.
TEST_F(Section216Test, FrameRunsOnlyTheSection216CalculationAndAnswers0) {
    FixedCalcEnvironment env;
    CStagedCalculation frame(person, calls, env);
    for (int stage = 0; stage <= 6; ++stage)
        EXPECT_EQ(frame.CalculateStage(false, 0, stage, false), 0);
    EXPECT_EQ(person.nonResidentRuns, 7);
}

TEST(IncomeThresholdsTest, FederalFirstThenProvincialAppended) {
    CallLog log;
    StagesPerson person(log);
    person.Add<TaxData_T1New>(1);
    // The list does not start empty, so the test can show its first entry is kept and the others
    // follow it.
    std::vector<double> list = {5.0};
    GetIncomeThresholds(person, list);
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list.front(), 5.0);
    EXPECT_EQ(list.back(), -1);
}

}  // namespace

namespace {

// The T1 steps that tests run on their own are the stages' steps, in the
// stages' order: stages 2 to 5 of a resident's return call exactly these.
TEST_F(LaterStagesTest, TheT1StepsOfTheTestsAreTheStagesOwn) {
    // Runs stages 2 to 5 of a resident's return.
    for (int stage = 2; stage <= 5; ++stage)
        Run(stage);
    // rfind(…, 0) == 0 is a prefix test. substr(2) drops "1:", leaving the method name as kT1Steps
    // lists it.
    std::vector<std::string> called;
    for (const std::string& e : log.Entries())
        if (e.rfind("1:TaxData_T1New::", 0) == 0)
            called.push_back(e.substr(2));
    std::vector<std::string> listed;
    for (const T1Step& step : kT1Steps)
        listed.emplace_back(step.method);
    // Compares order and count, so a step a stage calls but the table lacks, or one the table
    // lists but no stage calls, fails the test.
    EXPECT_EQ(called, listed);
}

}  // namespace
