#pragma once
// The amounts a slip derives from its own boxes: the earnings a T4 gives for
// CPP and EI when its boxes 26 and 24 are blank, the T1 lines the pension and
// benefit slips feed, the dividend gross-up and credit of the T5 and T3, a
// partner's share of a T5013 amount, and the months of a T2202.

#include <vector>

namespace fedcalc {

// T4: box 26 (CPP/QPP pensionable earnings) and box 24 (EI insurable
// earnings) are blank when they equal box 14; the slip then gives box 14, up
// to the year's maximum, unless the slip is exempt from that plan.
struct T4Slip {
    double box14 = 0;  // employment income
    double box24 = 0;  // EI insurable earnings
    double box26 = 0;  // CPP/QPP pensionable earnings
    bool cppExempt = false;  // box 28 CPP/QPP
    bool eiExempt = false;   // box 28 EI
};
double T4PensionableEarnings(const T4Slip& slip);
double T4InsurableEarnings(const T4Slip& slip);

// T4A(OAS): box 18 taxable pension = box 19 gross pension less box 20
// overpayment recovered; box 21 net supplements go to line 14600.
struct T4AOasSlip {
    double box19 = 0;
    double box20 = 0;
    double box21 = 0;
};
struct T4AOasLines {
    double box18 = 0;   // line 11300
    double l14600 = 0;
};
T4AOasLines T4AOasAmounts(const T4AOasSlip& slip);

// T4E: box 14 total benefits go to line 11900; the regular benefits of
// box 15 are subject to repayment when box 7 shows a repayment rate.
struct T4ESlip {
    double box7 = 0;   // repayment rate (30 or 0)
    double box14 = 0;
    double box15 = 0;
};
struct T4ELines {
    double l11900 = 0;
    double benefitsSubjectToRepayment = 0;
};
T4ELines T4EAmounts(const T4ESlip& slip);

// T4RSP: boxes 16 to 34 are RRSP income (line 12900), except box 25 (LLP
// withdrawal) and box 27 (HBP withdrawal), which are not income; box 16
// annuity payments count for the pension amount at 65 or over.
struct T4RspSlip {
    double box16 = 0, box18 = 0, box20 = 0, box22 = 0, box26 = 0, box28 = 0, box34 = 0;
};
struct T4RspLines {
    double l12900 = 0;
    double pensionAmountBase = 0;
};
T4RspLines T4RspAmounts(const T4RspSlip& slip, bool age65OrOlder);

// T4RIF: box 16 taxable amounts and box 18 amounts on death go to line 11500
// when the annuitant is 65 or older (or received them on a spouse's death),
// else to line 13000; box 20 and box 24 go to line 13000.
struct T4RifSlip {
    double box16 = 0, box18 = 0, box20 = 0, box24 = 0;
};
struct T4RifLines {
    double l11500 = 0;
    double l13000 = 0;
};
T4RifLines T4RifAmounts(const T4RifSlip& slip, bool age65OrOlderOrSpouseDeath);

// T4A: box 16 pension and box 24 annuities go to line 11500; box 105
// scholarships to line 13010 less the exemption (all of it for a full-time
// qualifying student, else $500 at most); box 18 lump sums and box 28 other
// income to line 13000; box 20 self-employed commissions to line 13900.
struct T4ASlip {
    double box16 = 0, box18 = 0, box20 = 0, box24 = 0, box28 = 0, box105 = 0;
};
struct T4ALines {
    double l11500 = 0;
    double l13000 = 0;
    double l13010 = 0;
    double l13900 = 0;
};
T4ALines T4AAmounts(const T4ASlip& slip, bool fullyExemptScholarship);

// T4A(P): box 20 taxable CPP benefits go to line 11400, of which box 16
// disability benefits are shown on line 11410.
struct T4APSlip {
    double box16 = 0, box20 = 0;
};
struct T4APLines {
    double l11400 = 0;
    double l11410 = 0;
};
T4APLines T4APAmounts(const T4APSlip& slip);

// T5 and T3: taxable amount and dividend tax credit from the actual amount.
struct DividendBoxes {
    double actual = 0;
    double taxable = 0;
    double credit = 0;
};
DividendBoxes EligibleDividendBoxes(double actual);  // T5 boxes 24, 25, 26; T3 boxes 49, 50, 51
DividendBoxes OtherDividendBoxes(double actual);     // T5 boxes 10, 11, 12; T3 boxes 23, 32, 39

// T5013: the partner's share of a partnership amount.
double PartnerShare(double partnershipAmount, double sharePercent);

// T2202: months of full-time and part-time enrolment over the year's
// sessions. A month counts once; full-time wins when both are shown, and
// each kind is capped at 12.
struct T2202Session {
    int firstMonth = 1;  // 1 to 12
    int lastMonth = 1;
    bool fullTime = false;
};
struct T2202Months {
    int fullTime = 0;
    int partTime = 0;
};
T2202Months T2202MonthsOfStudy(const std::vector<T2202Session>& sessions);

// T2202 totals from the months of each session: full-time months first, and
// the part-time months only in what is left of the twelve.
T2202Months T2202MonthTotals(const std::vector<int>& fullTimeMonths, const std::vector<int>& partTimeMonths);

}  // namespace fedcalc
