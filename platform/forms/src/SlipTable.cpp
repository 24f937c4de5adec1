// The slip table (SlipTable.h): every slip box with its page label, its
// delivered element, the total it adds to and where that total goes; the
// slips' own rules; the field tables, totals and destinations built from it.
#include "platform/forms/SlipTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/fedcalc/Money.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/FedCalcFields.h"
#include "platform/forms/FormTables.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/Slips.h"
#include "platform/forms/T1CalcFields.h"
#include "platform/forms/T1Fields.h"

namespace {

using namespace FieldCols;
using namespace SlipSlot;
using LayoutChoices::Provinces;
using LayoutChoices::Ticked;

constexpr LayoutChoice kCppOrQpp[] = {{1, "CPP"}, {2, "QPP"}};

bool Present(double v) { return fedcalc::isPresent(v); }
bool Positive(double v) { return fedcalc::isPositive(v); }
double PositivePart(double v) { return v > 0 ? v : 0; }
// Keeps the greater value when the slip's exceeds it by a cent or more.
void KeepGreatest(double& kept, double value) {
    if (fedcalc::exceeds(value, kept)) kept = value;
}

constexpr int kProvinceQuebec = 11;
constexpr double kDeathBenefitExemption = 10000;  // eligible death benefits not taxed (T3 box 35)

// ---- destinations

SlipTo Line(DWORD field) { return SlipTo{.form = kFormT1, .field = field}; }
SlipTo Part(DWORD line, T1C::SlipPart part) {
    return SlipTo{.form = kFormT1, .field = line, .post = SlipPost::Part, .part = part};
}
SlipTo Statement(DWORD line) { return SlipTo{.form = kFormT1, .field = line, .post = SlipPost::Statement}; }
SlipTo Field(int form, DWORD field) { return SlipTo{.form = form, .field = field, .post = SlipPost::Field}; }
SlipTo Own(int form, DWORD field) { return SlipTo{.form = form, .field = field, .post = SlipPost::Own}; }

#define TOT PW_SLIP_TOTAL

// ---- delivered elements

// An element the apply step writes into the field, with its report row.
constexpr SlipDelivered Delivered(const char* element, const char* label, const char* skip = "") {
    return SlipDelivered(element).Reported(label, skip);
}
// A box the apply step writes into the field, shown in the report with the
// page's label.
constexpr SlipDelivered AsOnPage(const char* box) { return SlipDelivered(box).ReportedAsOnPage(); }
// An element read and shown in the download report only.
constexpr SlipDelivered Shows(const char* element, const char* label, const char* skip = "") {
    return SlipDelivered(element, SlipDownload::Shown).Reported(label, skip);
}

// ---- the slips' own rules

// T4 (box 14): the slip's group (Quebec without CPP contributions or not),
// its CPP/QPP and EI exemptions, the insurable earnings (box 24, or box 14
// where box 24 is blank on a slip not exempt from EI), the employment code
// and the income exempt under the Indian Act.
// A text as CString::Trim leaves it, read in place.
std::string_view WithoutSurroundingSpaces(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

void T4Groups(STRUCT_SLIPS_TOTAL& t, const CFieldForm& s, const SlipContext&) {
    const double b14 = s.GetAmount(14), b16 = s.GetAmount(16), b22 = s.GetAmount(22), b26 = s.GetAmount(26);
    const bool quebec = s.GetInt(10) == kProvinceQuebec;
    const bool eiExempt = Present(s.GetInt(5)), cppExempt = Present(s.GetInt(4));
    if (quebec && !Positive(b16))
        ++t.t4CountQuebecNoCpp;
    else
        ++t.t4CountOthers;
    (quebec ? t.t4Box14Quebec : t.t4Box14Others) += b14;
    if (!Present(b16) && quebec) {
        t.t4Box26QuebecNoCpp += b26;
        if (cppExempt) t.t4CppExemptAmongQuebecNoCpp = 1;
    } else {
        t.t4Box26Others += b26;
        if (cppExempt) t.t4CppExemptAmongOthers = 1;
    }
    if (eiExempt) {
        t.t4Box14EiExempt += b14;
        t.t4Box55EiExempt += s.GetAmount(55);
    } else {
        t.t4AllEiExempt = 0;
    }
    if (Positive(b22) && !Present(b14))
        t.t4Box6667NoIncomeTaxed += PositivePart(s.GetAmount(66)) + PositivePart(s.GetAmount(67));
    if (!t.exemptIncome) {
        auto* t4 = dynamic_cast<const CSlipData_T4*>(&s);
        t.exemptIncome = t4 && t4->containIndianItem() ? 1 : 0;
    }
    const double b24 = s.GetAmount(24);
    t.t4InsurableEarnings += Present(b24) ? b24 : eiExempt ? 0.0 : b14;
    // The employment code (box 29): 11 a placement or employment agency
    // worker, 12 a driver of a taxi or other passenger vehicle, 13 a barber
    // or hairdresser.
    const std::string_view code = WithoutSurroundingSpaces(s.TextRef(29).str());
    const int kind = code == "11" ? 0 : code == "12" ? 1 : code == "13" ? 2 : -1;
    if (kind >= 0) {
        t.t4IncomeKindSeen[kind] = 1;
        t.t4IncomeKindAmount[kind] += b14;
    }
}

// T4A box 24: annuities are pension income from 65 on.
void T4AAnnuities(STRUCT_SLIPS_TOTAL& t, const CFieldForm& s, const SlipContext& c) {
    (c.senior ? t.t4aBox24Senior : t.t4aBox24Other) += s.GetAmount(24);
}
// T4A box 104: research grants, never below 0 slip by slip.
void T4AResearchGrants(STRUCT_SLIPS_TOTAL& t, const CFieldForm& s, const SlipContext&) {
    t.t4aBox104Less += PositivePart(s.GetAmount(104));
}
// T4A box 22: the income the tax deducted was withheld from, and the tax
// deducted on a pension (box 16).
void T4ATaxWithheld(STRUCT_SLIPS_TOTAL& t, const CFieldForm& s, const SlipContext&) {
    const double b22 = s.GetAmount(22), b105 = s.GetAmount(105);
    if (Positive(b22)) {
        double withheld = s.GetAmount(18);
        if (Positive(b105)) withheld += PositivePart(b105 - 500);
        withheld += s.GetAmount(28) + s.GetAmount(30) + s.GetAmount(40) + s.GetAmount(107) + s.GetAmount(127);
        t.t4aIncomeTaxWithheld += withheld;
    }
    if (Present(s.GetAmount(16))) t.pensionTaxWithheld += b22;
}

// T4A(P) box 20: the taxable benefits less the death benefit (box 18, on line 13000 apart).
void T4APTaxable(STRUCT_SLIPS_TOTAL& t, const CFieldForm& s, const SlipContext&) {
    t.t4apBox20LessBox18 += s.GetAmount(20) - s.GetAmount(18);
}
void T4APDeathBenefit(STRUCT_SLIPS_TOTAL& t, const CFieldForm& s, const SlipContext&) {
    if (Present(s.GetAmount(18)) || Present(s.GetAmount(22))) t.t4apBox18With18Or22 += s.GetAmount(18);
}
// T4A(P) boxes 21 and 23: the greatest month counts of the slips paying a
// retirement or disability benefit.
void T4APMonths(STRUCT_SLIPS_TOTAL& t, const CFieldForm& s, const SlipContext&) {
    if (!Present(s.GetAmount(14)) && !Present(s.GetAmount(16))) return;
    KeepGreatest(t.t4apMaxBox21, s.GetInt(21));
    KeepGreatest(t.t4apMaxBox21NotFlag2, s.GetInt(21));
    KeepGreatest(t.t4apMaxBox23, s.GetInt(23));
    KeepGreatest(t.t4apMaxBox23NotFlag2, s.GetInt(23));
}

// T4RSP box 28: income when positive, a deduction when negative.
void T4RSPOther(STRUCT_SLIPS_TOTAL& t, const CFieldForm& s, const SlipContext&) {
    const double b28 = s.GetAmount(28);
    if (b28 > 0) t.t4rspBox28Positive += b28;
    if (b28 < 0) t.t4rspBox28Negative -= b28;
}
// T4RSP box 24: the withdrawals from a plan a spouse contributed to.
void T4RSPSpousalPlan(STRUCT_SLIPS_TOTAL& t, const CFieldForm& s, const SlipContext&) {
    if (Present(s.GetInt(24))) t.t4rspBox24Set += s.GetAmount(20) + s.GetAmount(22) + s.GetAmount(26);
}

// T4E box 7: the repayment rate of the latest slip that shows one.
void T4ERate(STRUCT_SLIPS_TOTAL& t, const CFieldForm& s, const SlipContext&) {
    if (Positive(s.GetAmount(7))) t.t4eBox7 = s.GetAmount(7);
}
// T4E box 14: the benefits less the exempt part (box 18), never below 0 slip by slip.
void T4EBenefits(STRUCT_SLIPS_TOTAL& t, const CFieldForm& s, const SlipContext&) {
    const double b14 = s.GetAmount(14), net = PositivePart(b14 - s.GetAmount(18));
    t.t4eBox14LessBox18 += net;
    if (Present(s.GetAmount(23))) t.t4eBox14LessBox18Box23 += net;
    if (Present(s.GetAmount(22))) t.t4eBox14WithBox22 += b14;
}
// T4E box 15: subject to repayment when the slip shows a repayment rate.
void T4ERepayable(STRUCT_SLIPS_TOTAL& t, const CFieldForm& s, const SlipContext&) {
    if (Positive(s.GetAmount(7))) t.t4eBox15Repayable += s.GetAmount(15);
}
// T4E box 30, the total repayment, is the sum of boxes 26 (benefits
// overpaid and recovered) and 27 (the tax deducted on them reversed): a
// slip typed with the parts only still repays their total.
void T4ERepaid(STRUCT_SLIPS_TOTAL& t, const CFieldForm& s, const SlipContext&) {
    const double b30 = s.GetAmount(30);
    t.t4eBox30 += Present(b30) ? b30 : s.GetAmount(26) + s.GetAmount(27);
}

// T4RIF (box 16): boxes 16 and 20 are pension income from 65 on; box 22 is
// income when positive (on line 13000) and a deduction when negative; what
// the tax deducted (box 28) was withheld from.
void T4RIFIncome(STRUCT_SLIPS_TOTAL& t, const CFieldForm& s, const SlipContext& c) {
    const double b16 = s.GetAmount(16), b22 = s.GetAmount(22), b28 = s.GetAmount(28);
    (c.senior ? t.t4rifBox16Senior : t.t4rifBox16Other) += b16;
    (c.senior ? t.t4rifBox20Senior : t.t4rifBox20Other) += s.GetAmount(20);
    if (Positive(b22)) {
        t.t4rifBox22Eligible += b22;
        if (Positive(b28)) t.t4rifWithBox28 += b22;
    } else if (b22 < 0) {
        t.t4rifBox22Negative -= b22;
    }
    if (!c.senior && Positive(b28)) t.t4rifWithBox28 += b16;
    if (Present(b16)) t.pensionTaxWithheld += b28;
}

// T5 box 19: accrued annuity income is pension income from 65 on.
void T5AccruedAnnuities(STRUCT_SLIPS_TOTAL& t, const CFieldForm& s, const SlipContext& c) {
    (c.senior ? t.t5JSeniorOrFlag2 : t.t5JOther) += s.GetAmount(19);
}

// T3 box 21: a capital gain seen, and the gains beyond those eligible for the deduction (box 30).
void T3CapitalGains(STRUCT_SLIPS_TOTAL& t, const CFieldForm& s, const SlipContext&) {
    const double a = s.GetAmount(21);
    if (Present(a)) t.t3APresent = 1;
    t.t3ALessRep1 += a - s.GetAmount(30);
}
// T3 box 26: other income less the qualifying pension (box 31), never below 0 slip by slip.
void T3OtherIncome(STRUCT_SLIPS_TOTAL& t, const CFieldForm& s, const SlipContext&) {
    t.t3FLessRep2 += PositivePart(s.GetAmount(26) - s.GetAmount(31));
}
void T3EligibleCredit(STRUCT_SLIPS_TOTAL& t, const CFieldForm& s, const SlipContext&) { t.t3DNotFlag2 += s.GetAmount(51); }

// Where the boxes of the 2019 T5013 slip go (the slip's instructions to the
// recipient, T5013-INST, and the 2019 guide, lines 12200 to 14300): a
// limited partner's business income (104) on line 12200, rental income
// (107, 110; gross 117) on line 12600 (12599), business, professional,
// commission, farming and fishing income (116, 120, 122, 124, 126; a
// limited partner's farming and fishing 101, 103) on lines 13500 to 14300
// and their gross amounts (118, 121, 123, 125, 127) on lines 13499 to
// 14299; the taxable dividends (133 eligible, 130 other) and the foreign
// dividend and interest income (135) through Schedule 4, the foreign tax
// paid on it (171) to T2209. Interest (128) and capital gains (151) have
// slots of their own.
// Federal political contributions (184) are claimed on line 40900 (CRA,
// "Federal political contributions, line 40900 - total contributions and
// line 41000 - tax credit", 2019: no receipt is needed for the amounts in
// box 184 of the T5013 slip); the Part XII.2 tax credit (209) on line 45600
// beside T3 box 38 (CRA, "Line 45600 - Part XII.2 trust tax credit": the
// total of box 38 of the T3 slips and box 209 of the T5013 slips).
// Information only, posted nowhere: boxes 001 to 006 and the totals 010 to
// 040, which the CRA uses to reconcile the amounts reported (T5013-INST,
// "Identification"), and the functional currency code (205). The other
// boxes stay unposted: no 2019 source at hand names their line, so the
// preparer enters them where they go.
struct T5013BoxSlot {
    int box;
    int slot;
};
constexpr T5013BoxSlot kT5013Boxes[] = {
    {104, T5013Line12200}, {117, T5013Line12599}, {107, T5013Line12600}, {110, T5013Line12600},
    {118, T5013Line13499}, {116, T5013Line13500}, {121, T5013Line13699}, {120, T5013Line13700},
    {123, T5013Line13899}, {122, T5013Line13900}, {125, T5013Line14099}, {124, T5013Line14100},
    {101, T5013Line14100}, {127, T5013Line14299}, {126, T5013Line14300}, {103, T5013Line14300},
    {133, T5013EligibleDividends}, {130, T5013OtherDividends}, {135, T5013ForeignIncome},
    {171, T5013ForeignTax}, {184, T5013PoliticalContributions}, {209, T5013PartXII2Credit},
};

// A T5013 box: the slip's own field of that number, plus every "other
// information" row that names the box.
double T5013Box(const CFieldForm& slip, int box) {
    constexpr DWORD kOtherCode = 900, kOtherAmount = 901;
    double amount = slip.HasField(static_cast<DWORD>(box)) ? slip.GetAmount(static_cast<DWORD>(box)) : 0.0;
    const FieldTable& table = slip.GetFieldTable();
    const int codeIndex = table.IndexOfId(kOtherCode);
    if (codeIndex >= 0 && slip.HasField(kOtherAmount))
        for (int row = 0; row < table.At(static_cast<size_t>(codeIndex)).rows; ++row)
            if (SlipCodeNumber(slip.GetText(kOtherCode, row)) == box) amount += slip.GetAmount(kOtherAmount, row);
    return amount;
}

// T5013 (other information): each box by where it goes, with the boxes the
// slip shows beside the coded rows; interest and capital gains entered as
// other information join the slip's own boxes 128 and 151.
void T5013Boxes(STRUCT_SLIPS_TOTAL& t, const CFieldForm& s, const SlipContext&) {
    const double share = 100.0 / 100.0;  // the whole slip is the partner's: its boxes show the partner's share
    for (const T5013BoxSlot& b : kT5013Boxes) t.t5013Line[b.slot] += T5013Box(s, b.box) * share;
    t.t5013A += (T5013Box(s, 128) - s.GetAmount(128)) * share;
    t.t5013M += (T5013Box(s, 151) - s.GetAmount(151)) * share;
    t.t5013A += s.GetAmount(128) * share;
    t.t5013M += s.GetAmount(151) * share;
}

// T1204 (box 82): one more slip.
void T1204Count(STRUCT_SLIPS_TOTAL& t, const CFieldForm&, const SlipContext&) { ++t.t1204Count; }

// NR4 box 16: the gross income on the T1 line of its income code (box 14).
void NR4GrossByCode(STRUCT_SLIPS_TOTAL& t, const CFieldForm& s, const SlipContext&) {
    int slot = -1;
    switch (NR4IncomeCodeLine(SlipCodeNumber(s.GetText(14)))) {
    case 11500: slot = NR4Line11500; break;
    case 12900: slot = NR4Line12900; break;
    case 13000: slot = NR4Line13000; break;
    default: break;
    }
    (slot < 0 ? t.nr4GrossUnplaced : t.nr4GrossByLine[slot]) += s.GetAmount(16) * 1.0;
}

// T2202 (session tuition): each period's months and its fees, the fees of
// periods with part-time months apart; a slip typed from its totals alone
// (boxes 24, 25 and 26) is one period.
void T2202Sessions(STRUCT_SLIPS_TOTAL& t, const CFieldForm& s, const SlipContext&) {
    if (!dynamic_cast<const TaxData_Slip_T2202*>(&s)) return;
    bool sessions = false;
    for (int p = 0; p < 4; ++p) {
        const double partTime = s.GetInt(21, p), fullTime = s.GetInt(22, p), fees = s.GetAmount(23, p);
        sessions = sessions || Present(partTime) || Present(fullTime) || Present(fees);
        t.t2202PartTimeMonths[p] += partTime;
        t.t2202FullTimeMonths[p] += fullTime;
        (Present(partTime) ? t.t2202FeesPartTime : t.t2202FeesOther) += fees;
    }
    if (sessions) return;
    const double partTime = s.GetInt(24);
    t.t2202PartTimeMonths[0] += partTime;
    t.t2202FullTimeMonths[0] += s.GetInt(25);
    (Present(partTime) ? t.t2202FeesPartTime : t.t2202FeesOther) += s.GetAmount(26);
}

// ---- the table

// Where the T4RIF's and the T4A's pension that qualifies only from 65 goes:
// pension income from 65 on; a younger person reports it on line 13000
// and keeps it apart for the pension credit.
std::vector<SlipTo> PensionFrom65(SlipTotalRef senior, SlipTotalRef under65) {
    return {Line(11500).Of(senior), Part(13000, T1C::SlipPart13000).Of(under65), Line(T1C::PensionUnder65).Of(under65)};
}
const SlipTo kTaxDeducted = Line(43700);
const SlipTo kPensionTaxToT1032 = Own(kFormT1032, FedInput::T1032TaxDeducted).Of(TOT(pensionTaxWithheld));

const std::vector<SlipBox>& Rows() {
    static const std::vector<SlipBox> rows{
        // T4 Statement of Remuneration Paid
        {kSlipT4, {1, "PayerName", Txt, 0, Req | Carry, "Employer's or payer's name", 1, 1},
         Delivered("EmployerName", "Employer")},
        {kSlipT4, {10, "ProvinceOfEmployment", Int, 10, In, "Province of employment", 1, 1},
         SlipDelivered{"10", SlipDownload::Province}.Reported("Box 10 - Province"),
         {}, nullptr, {}, {Provinces}},
        {kSlipT4, {14, "EmploymentIncome", Amt, 14, In, "Employment income", 1, 1},
         Delivered("14", "Box 14 - Employment Income"), TOT(t4Box14), T4Groups,
         {Line(10100)}},
        {kSlipT4, {16, "CPPContributions", Amt, 16, In, "Employee's CPP contributions", 1, 1},
         Delivered("16", "Box 16 - CPP Contribution"), TOT(t4Box16), nullptr,
         {Line(T1C::T4CPPTotal), Field(kFormSch8, 20), Field(kFormRC381, 20)}},
        {kSlipT4, {17, "QPPContributions", Amt, 17, In, "Employee's QPP contributions", 1, 1},
         Delivered("17", "Box 17 - QPP Contribution"), TOT(t4Box17), nullptr,
         {Line(T1C::T4QPPTotal), Field(kFormRC381, 21)}},
        {kSlipT4, {18, "EIPremiums", Amt, 18, In, "Employee's EI premiums", 1, 1},
         Delivered("18", "Box 18 - EI Premium Amount"), TOT(t4Box18), nullptr,
         {Field(kFormT2204, 5)}},
        {kSlipT4, {20, "RPPContributions", Amt, 20, In, "RPP contributions", 1, 1},
         Delivered("20", "Box 20 - RPP Contribution"), TOT(t4Box20), nullptr, {Line(20700)}},
        {kSlipT4, {22, "IncomeTaxDeducted", Amt, 22, In, "Income tax deducted", 1, 1},
         Delivered("22", "Box 22 - Income Tax Deducted"), TOT(t4Box22), nullptr, {kTaxDeducted}},
        // Schedule 13 compares the employment's insurable earnings with the self-employment earnings.
        {kSlipT4, {24, "EIInsurableEarnings", Amt, 24, In, "EI insurable earnings", 1, 1},
         SlipDelivered{"24", SlipDownload::PresentAmount, 2}.Reported("Box 24 - EI Insurable Earning"),
         TOT(t4Box24), nullptr,
         {Own(kFormSch13, 10), Field(kFormT2204, 4).Of(TOT(t4InsurableEarnings)),
          Field(kFormT2204, 61).Of(TOT(t4InsurableEarnings))}},
        {kSlipT4, {2, "Box24Present", Int, 0, In, "EI insurable earnings entered", 1, 1}, {}, {}, nullptr, {}, {Ticked}},
        {kSlipT4, {26, "CPPPensionableEarnings", Amt, 26, In, "CPP/QPP pensionable earnings", 1, 1},
         SlipDelivered{"26", SlipDownload::PresentAmount, 3}.Reported("Box 26 - CPP/QPP Pensionable Earning"),
         TOT(t4Box26)},
        {kSlipT4, {3, "Box26Present", Int, 0, In, "CPP/QPP pensionable earnings entered", 1, 1}, {}, {}, nullptr, {},
         {Ticked}},
        // The exemptions of box 28, in their own section.
        {kSlipT4, {4, "CPPExempt", Int, 0, In, "Exempt: CPP/QPP (box 28)", 1, 2},
         SlipDelivered{"CPPQPPExemptCode", SlipDownload::Code}.Under("28").Reported("Box 28 - CPP/QPP exempt", "0"), {},
         nullptr, {}, {Ticked}},
        {kSlipT4, {5, "EIExempt", Int, 0, In, "Exempt: EI (box 28)", 1, 2},
         SlipDelivered{"EmploymentInsurancePremiumExemptCode", SlipDownload::Code}.Under("28").Reported("Box 28 - EI exempt", "0"),
         {}, nullptr, {}, {Ticked}},
        {kSlipT4, {6, "PPIPExempt", Int, 0, In, "Exempt: PPIP (box 28)", 1, 2},
         Shows("ProvincialParentalInsurancePlanExemptCode", "Box 28 - PPIP exempt", "0").Under("28"),
         {}, nullptr, {}, {Ticked}},
        {kSlipT4, {29, "EmploymentCode", Txt, 29, In, "Employment code", 1, 1}, AsOnPage("29")},
        {kSlipT4, {40, "OtherTaxableBenefits", Amt, 40, In, "Other taxable allowances and benefits", 1, 1},
         AsOnPage("40")},
        {kSlipT4, {42, "Commissions", Amt, 42, In, "Employment commissions", 1, 1},
         Delivered("42", "Box 42 - Employment Commissions"), TOT(t4Box42), nullptr, {Line(10120)}},
        {kSlipT4, {44, "UnionDues", Amt, 44, In, "Union dues", 1, 1},
         Delivered("44", "Box 44 - Union Due"), TOT(t4Box44), nullptr, {Line(21200)}},
        {kSlipT4, {46, "CharitableDonations", Amt, 46, In, "Charitable donations", 1, 1},
         Delivered("46", "Box 46 - Charitable Donation"), TOT(t4Box46), nullptr,
         {Field(kFormSch9, 60)}},
        {kSlipT4, {50, "RPPNumber", Txt, 50, In, "RPP or DPSP registration number", 1, 1}, AsOnPage("50")},
        {kSlipT4, {52, "PensionAdjustment", Amt, 52, In, "Pension adjustment", 1, 1},
         Delivered("52", "Box 52 - Pension Adjustment"), TOT(t4Box52), nullptr, {Line(20600)}},
        {kSlipT4, {55, "PPIPPremiums", Amt, 55, In, "Employee's PPIP premiums", 1, 1},
         Delivered("55", "Box 55 - Quebec PPIP premium"), TOT(t4Box55), nullptr,
         {Line(31205), Field(kFormT2204, 5), Field(kFormT2204, 10)}},
        {kSlipT4, {56, "PPIPInsurableEarnings", Amt, 56, In, "PPIP insurable earnings", 1, 1},
         Shows("56", "Box 56 - Quebec PPIP insurable earning")},
        // Retiring allowances (CRA, T4 slip information: "Enter on line 13000
        // the total of the amounts shown in boxes 66 and 67").
        {kSlipT4, {66, "EligibleRetiringAllowance", Amt, 66, In, "Eligible retiring allowances", 1, 1},
         Delivered("66", "Box 66 - Eligible retiring allowance"), TOT(t4Box66),
         nullptr, {Part(13000, T1C::SlipPart13000)}},
        {kSlipT4, {67, "NonEligibleRetiringAllowance", Amt, 67, In, "Non-eligible retiring allowances", 1, 1},
         Delivered("67", "Box 67 - Non-eligible retiring allowance"),
         TOT(t4Box67), nullptr, {Part(13000, T1C::SlipPart13000)}},
        {kSlipT4, {71, "IndianExemptEmployment", Amt, 71, In, "Indian (exempt income) - Employment", 1, 1},
         Delivered("71", "Box 71 - Indian Exempt Income Employment Amount"),
         TOT(t4Box71), nullptr,
         {Line(T1F::TaxExemptIncome), Field(kFormT90, 1).Bringing(SlipBrings::WhenPositive)}},
        {kSlipT4, {31, "SpecialWorkSite", Amt, 31, In, "Special work site", 1, 1},
         AsOnPage("31"), TOT(t4Amount2), nullptr,
         {Field(kFormT2222, 4)}},
        {kSlipT4, {32, "PrescribedZoneTravel", Amt, 32, In, "Travel in a prescribed zone", 1, 1},
         AsOnPage("32"), TOT(t4Amount3),
         nullptr, {Field(kFormT2222, 3)}},
        // The clergy residence provided by the employer.
        {kSlipT4, {30, "HousingBoardLodging", Amt, 30, In, "Housing, board and lodging", 1, 1},
         AsOnPage("30"), TOT(t4Box30), nullptr,
         {Field(kFormT1223, 60)}},
        // Deductions of the "other information" area, in their own section:
        // boxes 39 and 41 go to line 24900 (the T1212's deduction joins it in
        // stage 2), box 43 to line 24400.
        {kSlipT4, {39, "SecurityOptionsDeduction", Amt, 39, In, "Security options deductions 110(1)(d)", 1, 3},
         AsOnPage("39"),
         TOT(t4Box39), nullptr, {Part(24900, T1C::SlipPart24900)}},
        {kSlipT4, {41, "CCPCSecurityOptionsDeduction", Amt, 41, In, "Security options deductions 110(1)(d.1)", 1, 3},
         AsOnPage("41"),
         TOT(t4Box41), nullptr, {Part(24900, T1C::SlipPart24900)}},
        {kSlipT4, {43, "ForcesPoliceDeduction", Amt, 43, In, "Canadian Armed Forces personnel and police deduction", 1, 3},
         AsOnPage("43"), TOT(t4Box43), nullptr, {Part(24400, T1C::SlipPart24400)}},

        // T4A Statement of Pension, Retirement, Annuity, and Other Income
        {kSlipT4A, {1, "PayerName", Txt, 0, Req | Carry, "Employer's or payer's name", 1, 1},
         Delivered("PayerName", "Payer")},
        {kSlipT4A, {16, "Pension", Amt, 16, In, "Pension or superannuation", 1, 1},
         Delivered("16", "Box 16 - Pension Superannuation Payment"), TOT(t4aBox16), nullptr,
         {Line(11500), Own(kFormT1032, 74)}},
        {kSlipT4A, {18, "LumpSum", Amt, 18, In, "Lump-sum payments", 1, 1},
         Delivered("18", "Box 18 - Lumpsum Payment"), TOT(t4aBox18), nullptr,
         {Part(13000, T1C::SlipPart13000)}},
        // Self-employed commissions are commission income before any statement adds to it.
        {kSlipT4A, {20, "SelfEmployedCommissions", Amt, 20, In, "Self-employed commissions", 1, 1},
         Delivered("20", "Box 20 - Self-employment commission"), TOT(t4aBox20),
         nullptr, {Statement(13899), Statement(13900)}},
        {kSlipT4A, {22, "IncomeTaxDeducted", Amt, 22, In, "Income tax deducted", 1, 1},
         Delivered("22", "Box 22 - Income Tax Deducted"), TOT(t4aBox22), T4ATaxWithheld,
         {kTaxDeducted, kPensionTaxToT1032}},
        {kSlipT4A, {24, "Annuities", Amt, 24, In, "Annuities", 1, 1},
         Delivered("24", "Box 24 - Annuity Income Amount"), {}, T4AAnnuities,
         PensionFrom65(TOT(t4aBox24Senior), TOT(t4aBox24Other))},
        // Other income, with the death benefits above $10,000 (box 106).
        {kSlipT4A, {28, "OtherIncome", Amt, 28, In, "Other income", 1, 1},
         Delivered("28", "Box 28 - Other Income"), TOT(t4aBox28), nullptr,
         {Part(13000, T1C::SlipPart13000)}},
        {kSlipT4A, {30, "PatronageAllocations", Amt, 30, In, "Patronage allocations", 1, 1},
         Delivered("30", "Box 30 - Patronage allocations"), TOT(t4aBox30), nullptr,
         {Part(13000, T1C::SlipPart13000)}},
        {kSlipT4A, {32, "RPPContributions", Amt, 32, In, "Registered pension plan contributions (past service)", 1, 1},
         Delivered("32", "Box 32 - Registered pension plan contribution (past service)"),
         TOT(t4aBox32), nullptr, {Line(20700)}},
        {kSlipT4A, {34, "PensionAdjustment", Amt, 34, In, "Pension adjustment", 1, 1},
         Delivered("34", "Box 34 - Pension adjustment"), TOT(t4aBox34), nullptr,
         {Line(20600)}},
        {kSlipT4A, {40, "RESPAccumulatedIncome", Amt, 40, In, "RESP accumulated income payments", 1, 1},
         Delivered("40", "Box 40 - RESP accumulated income payments"), TOT(t4aBox40),
         nullptr, {Part(13000, T1C::SlipPart13000)}},
        {kSlipT4A, {42, "RESPEducationalAssistance", Amt, 42, In, "RESP educational assistance payments", 1, 1},
         Delivered("42", "Box 42 - RESP educational assisstance payments"),
         TOT(t4aBox42), nullptr, {Part(13000, T1C::SlipPart13000)}},
        {kSlipT4A, {46, "CharitableDonations", Amt, 46, In, "Charitable donations", 1, 1},
         Delivered("46", "Box 46 - Charitable Donation Amount"), TOT(t4aBox46), nullptr,
         {Field(kFormSch9, 60)}},
        {kSlipT4A, {48, "FeesForServices", Amt, 48, In, "Fees for services", 1, 1},
         Delivered("48", "Box 48 - Fees for services"), TOT(t4aBox48)},
        // Research grants net of expenses, wage-loss replacement, medical
        // premium and group term life benefits: line 10400.
        {kSlipT4A, {104, "ResearchGrants", Amt, 104, In, "Research grants", 1, 1},
         Delivered("104", "Box 104 - Research grants"), {}, T4AResearchGrants,
         {Part(10400, T1C::SlipPart10400).Of(TOT(t4aBox104Less))}},
        {kSlipT4A,
         {105, "Scholarships", Amt, 105, In, "Scholarships, bursaries, fellowships, artists' project grants, and prizes", 1, 1},
         Delivered("105", "Box 105 - Scholarships, bursaries"),
         TOT(t4aBox105Others), nullptr, {Part(13010, T1C::SlipPart13010).Of(TOT(t4aBox105Over500))}},
        {kSlipT4A, {106, "DeathBenefits", Amt, 106, In, "Death benefits", 1, 1},
         Delivered("106", "Box 106 - Death benefits"), TOT(t4aFrom106[T4ABox106])},
        {kSlipT4A, {107, "WageLossReplacement", Amt, 107, In, "Payments from a wage-loss replacement plan", 1, 1},
         Delivered("107", "Box 107 - Payments from a wage-loss replacement plan"),
         TOT(t4aFrom106[T4ABox107]), nullptr, {Part(10400, T1C::SlipPart10400)}},
        {kSlipT4A, {109, "PeriodicUnregistered", Amt, 109, In, "Periodic payments from an unregistered plan", 1, 1},
         Delivered("109", "Box 109 - Periodic payments from unregistered plan"),
         TOT(t4aFrom106[T4ABox109]), nullptr, {Part(13000, T1C::SlipPart13000)}},
        {kSlipT4A, {118, "MedicalPremiumBenefits", Amt, 118, In, "Medical premium benefits", 1, 1},
         Delivered("118", "Box 118 - Medical premium benefits"),
         TOT(t4aFrom106[T4ABox118]), nullptr, {Part(10400, T1C::SlipPart10400)}},
        {kSlipT4A, {119, "GroupTermLife", Amt, 119, In, "Premiums paid to a group term life insurance plan", 1, 1},
         Delivered("119", "Box 119 - Premium paid to group life insurance plan"),
         TOT(t4aFrom106[T4ABox119]), nullptr, {Part(10400, T1C::SlipPart10400)}},
        {kSlipT4A, {124, "BoardLodging", Amt, 124, In, "Board and lodging at special work sites", 1, 1},
         Delivered("124", "Box 124 - Board and lodging at special work sites")},
        {kSlipT4A,
         {125, "DisabilityFromPension", Amt, 125, In, "Disability benefits paid out of a superannuation or pension plan", 1, 1},
         Delivered("125", "Box 125 - Disability benefits paid out of a pension plan"),
         TOT(t4aFrom106[T4ABox125]), nullptr, {Line(11500)}},
        {kSlipT4A, {127, "VeteransBenefits", Amt, 127, In, "Veterans' benefits", 1, 1},
         Delivered("127", "Box 127 - Veteran's benefit").ReportedAfter(131), TOT(t4aFrom106[T4ABox127]),
         nullptr, {Line(11500)}},
        {kSlipT4A, {128, "VeteransBenefitsSplit", Amt, 128, In, "Veterans' benefits eligible for pension splitting", 1, 1},
         Delivered("128", "Box 128 - Veterans' benefits eligible for pension splitting"), TOT(t4aFrom106[T4ABox128])},
        {kSlipT4A, {131, "RDSPIncome", Amt, 131, In, "Registered disability savings plan", 1, 1},
         Delivered("131", "Box 131 - RDSP Income"),
         TOT(t4aFrom106[T4ABox131]), nullptr, {Part(12500, T1C::SlipPart12500)}},
        // Line 25600 (CRA, "Line 256 - Adult basic education tuition
        // assistance"): as far as box 105 put it into income (line 13010).
        {kSlipT4A, {196, "TuitionAssistanceABE", Amt, 196, In, "Tuition assistance for adult basic education", 1, 1},
         Delivered("196", "Box 196 - Tuition assistance for adult basic education"),
         TOT(t4aBox196), nullptr,
         {Part(25600, T1C::SlipPart25600).Taking(SlipAdjust::WithinScholarshipIncome)}},

        // T4A(P) Statement of Canada Pension Plan Benefits
        // Stored 1 CPP, 2 QPP; 0 until the preparer chooses
        {kSlipT4AP, {90, "CPPOrQPP", Int, 0, In, "Benefits paid under the CPP or the QPP (1 CPP, 2 QPP)", 1, 1}, {}, {}, nullptr,
         {}, {kCppOrQpp, true}},
        {kSlipT4AP, {1, "PayerName", Txt, 0, Req | Carry, "Employer's or payer's name", 1, 1}},
        {kSlipT4AP, {13, "EffectiveDate", Txt, 13, In, "Effective date", 1, 1}, Shows("13", "Box 13 - Effective Date")},
        {kSlipT4AP, {14, "RetirementBenefit", Amt, 14, In, "Retirement benefit", 1, 1},
         Delivered("14", "Box 14 - Retirement Benefit Amount"), TOT(t4apBox14)},
        {kSlipT4AP, {15, "SurvivorBenefit", Amt, 15, In, "Survivor benefit", 1, 1},
         Delivered("15", "Box 15 - Survivor Benefit Amount"), TOT(t4apBox15)},
        {kSlipT4AP, {16, "DisabilityBenefit", Amt, 16, In, "Disability benefit", 1, 1},
         Delivered("16", "Box 16 - Disability Benefit Amount"), TOT(t4apBox16)},
        {kSlipT4AP, {17, "ChildBenefit", Amt, 17, In, "Child benefit", 1, 1},
         Delivered("17", "Box 17 - Child Benefit Amount"), TOT(t4apBox17)},
        {kSlipT4AP, {18, "DeathBenefit", Amt, 18, In, "Death benefit", 1, 1},
         Delivered("18", "Box 18 - Death Benefit Amount"), TOT(t4apBox18), T4APDeathBenefit},
        {kSlipT4AP, {19, "PostRetirementBenefit", Amt, 19, In, "Post-retirement benefit", 1, 1},
         Delivered("19", "Box 19 - Post-retirement Benefit Amount"), TOT(t4apBox19)},
        {kSlipT4AP, {20, "TaxableBenefits", Amt, 20, In, "Taxable CPP benefits", 1, 1},
         Delivered("20", "Box 20 - Taxable Benefit Amount"), {}, T4APTaxable,
         {Line(11400).Of(TOT(t4apBox20LessBox18))}},
        {kSlipT4AP, {21, "DisabilityMonths", Int, 21, In, "Number of months for disability benefit", 1, 1},
         Delivered("21", "Box 21 - Number of Disability Month"), {},
         T4APMonths},
        {kSlipT4AP, {22, "IncomeTaxDeducted", Amt, 22, In, "Income tax deducted", 1, 1},
         Delivered("22", "Box 22 - Income Tax Deducted"), TOT(t4apBox22), nullptr,
         {kTaxDeducted}},
        {kSlipT4AP, {23, "RetirementMonths", Int, 23, In, "Number of months for retirement benefit", 1, 1},
         Delivered("23", "Box 23 - Number of Retirement Month")},

        // T4RSP Statement of RRSP Income: boxes 16, 18, 20, 22, 26, 34 and a positive box 28 are RRSP income.
        {kSlipT4RSP, {1, "PayerName", Txt, 0, Req | Carry, "Employer's or payer's name", 1, 1},
         Delivered("PayerName", "Payer:")},
        {kSlipT4RSP, {16, "AnnuityPayments", Amt, 16, In, "Annuity payments", 1, 1},
         Delivered("16", "Box 16 - RRSP Annuity Income Amount"), TOT(t4rspBox16Others), nullptr,
         {Line(12900)}},
        {kSlipT4RSP, {18, "RefundOfPremiums", Amt, 18, In, "Refund of premiums", 1, 1},
         Delivered("18", "Box 18 - Refund of Premiums"), TOT(t4rspBox18), nullptr,
         {Line(12900)}},
        {kSlipT4RSP, {20, "RefundOfExcess", Amt, 20, In, "Refund of excess contributions", 1, 1},
         Delivered("20", "Box 20 - Refund of Excess Contributions"), TOT(t4rspBox20),
         nullptr, {Line(12900)}},
        {kSlipT4RSP, {22, "Withdrawals", Amt, 22, In, "Withdrawal and commutation payments", 1, 1},
         Delivered("22", "Box 22 - RRSP Withdrawal Amount"), TOT(t4rspBox22),
         nullptr, {Line(12900)}},
        {kSlipT4RSP, {24, "SpousalContributor", Int, 24, In, "Contributor spouse or common-law partner", 1, 1},
         SlipDelivered{"24", SlipDownload::Code}.Reported("Box 24 - RRSP Spouse Contribution"), {},
         T4RSPSpousalPlan, {Field(kFormT2205, 2).Of(TOT(t4rspBox24Set))}, {Ticked}},
        // Withdrawals under the Lifelong Learning and Home Buyers' Plans go to Schedule 7.
        {kSlipT4RSP, {25, "LLPWithdrawal", Amt, 25, In, "LLP withdrawal", 1, 1},
         Delivered("25", "Box 25 - LLP Withdrawl"), TOT(t4rspBox25), nullptr,
         {Field(kFormSch7, 6).Bringing(SlipBrings::WhenPositive)}},
        {kSlipT4RSP, {26, "Deregistration", Amt, 26, In, "Amounts deemed received on deregistration", 1, 1},
         Delivered("26", "Box 26 - Amounts Deemed Received on Deregistration"),
         TOT(t4rspBox26), nullptr, {Line(12900)}},
        {kSlipT4RSP, {27, "HBPWithdrawal", Amt, 27, In, "HBP withdrawal", 1, 1},
         Delivered("27", "Box 27 - HBP Withdrawl"), TOT(t4rspBox27), nullptr,
         {Field(kFormSch7, 7).Bringing(SlipBrings::WhenPositive)}},
        {kSlipT4RSP, {28, "OtherIncome", Amt, 28, Signed, "Other income or deductions", 1, 1},
         Delivered("28", "Box 28 - Other Income or Deductions"), {}, T4RSPOther,
         {Line(12900).Of(TOT(t4rspBox28Positive))}},
        {kSlipT4RSP, {30, "IncomeTaxDeducted", Amt, 30, In, "Income tax deducted", 1, 1},
         Delivered("30", "Box 30 - Income Tax Deducted"), TOT(t4rspBox30), nullptr,
         {kTaxDeducted}},
        {kSlipT4RSP, {34, "DeemedOnDeath", Amt, 34, In, "Amounts deemed received on death", 1, 1},
         Delivered("34", "Box 34 - Amounts deemed received on death"), TOT(t4rspBox34),
         nullptr, {Line(12900)}},
        {kSlipT4RSP,
         {35, "TransfersOnBreakdown", Amt, 35, In, "Transfers on breakdown of marriage or common-law partnership", 1, 1},
         Shows("35", "Box 35 - Transfers on Breakdown of Marriage or Common-law part")},
        {kSlipT4RSP, {36, "SpouseSIN", Txt, 36, Sin, "Spouse's or common-law partner's social insurance number", 1, 1},
         AsOnPage("36")},
        {kSlipT4RSP, {40, "TaxPaidAmount", Amt, 40, In, "Tax-paid amount", 1, 1}, AsOnPage("40")},

        // T4E Statement of Employment Insurance and Other Benefits
        {kSlipT4E, {1, "PayerName", Txt, 0, Req | Carry, "Employer's or payer's name", 1, 1}},
        {kSlipT4E, {7, "RepaymentRate", Amt, 7, In, "Repayment rate", 1, 1},
         Delivered("7", "Box 7 - Repayment Rate (%25)"), {}, T4ERate},
        {kSlipT4E, {14, "TotalBenefits", Amt, 14, In, "Total benefits paid", 1, 1},
         SlipDelivered{"14", SlipDownload::MarkedAmount, 2}.Reported("Box 14 - EI Benefit Payment Amount"), {},
         T4EBenefits,
         {Line(11900).Of(TOT(t4eBox14LessBox18))}},
        {kSlipT4E, {2, "Box14Flag", Int, 0, In, "Total benefits entered", 1, 1}, {}, {}, nullptr, {}, {Ticked}},
        // Subject to repayment on line 23500.
        {kSlipT4E, {15, "RegularBenefits", Amt, 15, In, "Regular and other benefits paid", 1, 1},
         Delivered("15", "Box 15 - Regular EI Benefit Payment"), TOT(t4eBox15),
         T4ERepayable, {Line(T1F::EiBenefitsRepayable).Of(TOT(t4eBox15Repayable))}},
        {kSlipT4E, {17, "EmploymentBenefits", Amt, 17, In, "Employment benefits and support measures paid", 1, 1},
         Delivered("17", "Box 17 - EI Support Payment"),
         TOT(t4eBox17)},
        {kSlipT4E, {18, "TaxExemptBenefits", Amt, 18, In, "Tax-exempt benefits", 1, 1},
         Delivered("18", "Box 18 - Tax Exempt EI Amount"), TOT(t4eBox18)},
        {kSlipT4E, {20, "TaxableTuitionAssistance", Amt, 20, In, "Taxable tuition assistance", 1, 1},
         Delivered("20", "Box 20 - Taxable Tuition Assistance Amount"), TOT(t4eBox20)},
        {kSlipT4E, {21, "NonTaxableTuitionAssistance", Amt, 21, In, "Non-taxable tuition assistance", 1, 1},
         Delivered("21", "Box 21 - Non-Taxable Tuition Assistance Amount"),
         TOT(t4eBox21), nullptr, {Part(25600, T1C::SlipPart25600)}},
        {kSlipT4E, {22, "IncomeTaxDeducted", Amt, 22, In, "Income tax deducted", 1, 1},
         Delivered("22", "Box 22 - Income Tax Deducted"), TOT(t4eBox22), nullptr,
         {kTaxDeducted}},
        {kSlipT4E, {23, "QuebecTaxDeducted", Amt, 23, In, "Quebec income tax deducted", 1, 1},
         Delivered("23", "Box 23 - Quebec Income Tax Deducted"), TOT(t4eBox23)},
        {kSlipT4E, {26, "Overpayment", Amt, 26, In, "Repayment of overpayment", 1, 1},
         Shows("26", "Box 26 - EI Overpayment Repayment")},
        {kSlipT4E, {27, "TaxDeductedReversal", Amt, 27, In, "Income tax deducted reversal", 1, 1},
         Shows("27", "Box 27 - Income Tax Deducted Reversal Amount")},
        // The benefits repaid to the payer (CRA, line 23500 page: "box 30 of
        // your T4E slip will show the amount you repaid. Include that amount
        // on line 23200").
        {kSlipT4E, {30, "BenefitsRepaid", Amt, 30, In, "Benefit repaid", 1, 1},
         Delivered("30", "Box 30 - EI Repayment Amount"), {}, T4ERepaid,
         {Part(23200, T1C::SlipPart23200).Of(TOT(t4eBox30))}},
        {kSlipT4E, {33, "ConsolidatedRevenueFund", Amt, 33, In, "Payments from the Consolidated Revenue Fund", 1, 1},
         Delivered("33", "Box 33 - Consolidated Revenue Fund Payment Amount"),
         TOT(t4eBox33)},

        // T4A(OAS) Statement of Old Age Security
        {kSlipT4AOAS, {1, "PayerName", Txt, 0, Req | Carry, "Employer's or payer's name", 1, 1}},
        {kSlipT4AOAS, {18, "TaxablePension", Amt, 18, In, "Taxable pension paid", 1, 1},
         Delivered("18", "Box 18 - Net OAS Payment"), TOT(t4aoasBox[OasBox18]),
         nullptr, {Line(11300)}},
        {kSlipT4AOAS, {19, "GrossPension", Amt, 19, In, "Gross pension paid", 1, 1},
         Delivered("19", "Box 19 - Gross OAS Payment"), TOT(t4aoasBox[OasBox19])},
        {kSlipT4AOAS, {20, "OverpaymentRecovered", Amt, 20, In, "Overpayment recovered", 1, 1},
         Delivered("20", "Box 20 - Overpayment Recovered"),
         TOT(t4aoasBox[OasBox20])},
        {kSlipT4AOAS, {21, "NetSupplements", Amt, 21, In, "Net supplements paid", 1, 1},
         Delivered("21", "Box 21 - OAS Net Supplement"), TOT(t4aoasBox[OasBox21]),
         nullptr, {Part(14600, T1C::SlipPart14600)}},
        {kSlipT4AOAS, {22, "IncomeTaxDeducted", Amt, 22, In, "Income tax deducted", 1, 1},
         Delivered("22", "Box 22 - Income Tax Deducted"), TOT(t4aoasBox[OasBox22]),
         nullptr, {kTaxDeducted}},
        {kSlipT4AOAS, {23, "QuebecTaxDeducted", Amt, 23, In, "Quebec income tax deducted", 1, 1},
         Delivered("23", "Box 23 - Quebec Income Tax Deducted"),
         TOT(t4aoasBox[OasBox23])},

        // T4RIF Statement of Income From a Registered Retirement Income Fund.
        // Box 22, other income or deductions (CRA, "T4RIF slip information
        // for individuals"): income on line 13000, an amount in brackets
        // deducted on line 23200. Only income from a deceased annuitant's
        // RRIF received at 65 or over or by the spouse goes to line 11500,
        // and the slip does not say where the income came from.
        {kSlipT4RIF, {1, "PayerName", Txt, 0, Req | Carry, "Employer's or payer's name", 1, 1},
         Delivered("PayerName", "Payer")},
        {kSlipT4RIF, {16, "TaxableAmounts", Amt, 16, In, "Taxable amounts", 1, 1},
         Delivered("16", "Box 16 - RIF Taxable Payment Amount"), {}, T4RIFIncome,
         PensionFrom65(TOT(t4rifBox16Senior), TOT(t4rifBox16Other))},
        {kSlipT4RIF, {18, "DeemedOnDeath", Amt, 18, In, "Amounts deemed received on death", 1, 1},
         Delivered("18", "Box 18 - Deceased Amount"), TOT(t4rifBox18)},
        {kSlipT4RIF, {20, "Deregistration", Amt, 20, In, "Amounts deemed received on deregistration", 1, 1},
         Delivered("20", "Box 20 - Deregistration Amount"), {},
         nullptr, PensionFrom65(TOT(t4rifBox20Senior), TOT(t4rifBox20Other))},
        {kSlipT4RIF, {22, "OtherIncome", Amt, 22, Signed, "Other income or deductions", 1, 1},
         Delivered("22", "Box 22 - Other Income Deduction Amount"), {}, nullptr,
         {Part(13000, T1C::SlipPart13000).Of(TOT(t4rifBox22Eligible)),
          Part(23200, T1C::SlipPart23200).Of(TOT(t4rifBox22Negative))}},
        {kSlipT4RIF, {24, "ExcessAmount", Amt, 24, In, "Excess amount", 1, 1},
         Delivered("24", "Box 24 - RIF Excess Payment Amount"), TOT(t4rifBox24)},
        {kSlipT4RIF, {26, "SpousalContributor", Flg, 26, In, "Spouse or common-law partner contributed", 1, 1},
         Shows("26", "Box 26 - Spousal RRIF", "0")},
        {kSlipT4RIF, {28, "IncomeTaxDeducted", Amt, 28, In, "Income tax deducted", 1, 1},
         Delivered("28", "Box 28 - Income Tax Deducted Amount"), TOT(t4rifBox28), nullptr,
         {kTaxDeducted, kPensionTaxToT1032}},
        {kSlipT4RIF,
         {35, "TransfersOnBreakdown", Amt, 35, In, "Transfers on breakdown of marriage or common-law partnership", 1, 1},
         AsOnPage("35")},
        {kSlipT4RIF, {36, "SpouseSIN", Txt, 36, Sin, "Spouse's or common-law partner's social insurance number", 1, 1},
         AsOnPage("36")},

        // T5 Statement of Investment Income: the taxable dividends, interest,
        // foreign and other investment income through Schedule 4.
        {kSlipT5, {90, "SharingPercent", Amt, 0, Share, "Sharing percentage (your share of the slip, %)", 1, 1}},
        {kSlipT5, {1, "PayerName", Txt, 0, Req | Share | Carry, "Employer's or payer's name", 1, 1},
         Delivered("PayerName", "Payer:")},
        {kSlipT5, {10, "ActualOtherDividends", Amt, 10, Share, "Actual amount of dividends other than eligible dividends", 1, 1},
         Delivered("10", "Box 10 - Actual Amount of Dividends Other Than Eligible Dividends"), TOT(t5After10)},
        {kSlipT5,
         {11, "TaxableOtherDividends", Amt, 11, Share, "Taxable amount of dividends other than eligible dividends", 1, 1},
         Delivered("11", "Box 11 - Taxable Amount of Dividends Other Than Eligible Dividends"),
         TOT(t5After11), nullptr, {Field(kFormSch4, 2).Bringing(SlipBrings::WhenPresent)}},
        {kSlipT5,
         {12, "CreditOtherDividends", Amt, 12, Share, "Dividend tax credit for dividends other than eligible dividends", 1, 1},
         Delivered("12", "Box 12 - Dividend tax credit for Dividends other than eligible dividends"), TOT(t5After12)},
        {kSlipT5, {13, "Interest", Amt, 13, Share, "Interest from Canadian sources", 1, 1},
         Delivered("13", "Box 13 - Canadian Interest Amount"), TOT(t5Rep[T5Box13]), nullptr,
         {Field(kFormSch4, 3).Bringing(SlipBrings::WhenPresent)}},
        {kSlipT5, {14, "OtherCanadianIncome", Amt, 14, Share, "Other income from Canadian sources", 1, 1},
         Delivered("14", "Box 14 - Other income from Canadian sources"),
         TOT(t5Rep[T5Box14]), nullptr, {Field(kFormSch4, 6).Bringing(SlipBrings::WhenPresent)}},
        {kSlipT5, {15, "ForeignIncome", Amt, 15, Share, "Foreign income", 1, 1},
         AsOnPage("15"), TOT(t5Rep[T5Box15]), nullptr,
         {Field(kFormSch4, 4).Bringing(SlipBrings::WhenPresent), Own(kFormT2209, 61)}},
        {kSlipT5, {16, "ForeignTax", Amt, 16, Share, "Foreign tax paid", 1, 1},
         AsOnPage("16"), TOT(t5Rep[T5Box16]), nullptr,
         {Own(kFormT2209, 62)}},
        // Royalties of a person under 65 are other investment income.
        {kSlipT5, {17, "Royalties", Amt, 17, Share, "Royalties from Canadian sources", 1, 1},
         AsOnPage("17"), TOT(t5HFlagClear),
         nullptr, {Field(kFormSch4, 6).Bringing(SlipBrings::WhenPresent)}},
        {kSlipT5, {18, "CapitalGainsDividends", Amt, 18, Share, "Capital gains dividends", 1, 1},
         Delivered("18", "Box 18 - Capital Gains dividends Amount"), TOT(t5I), nullptr,
         {Field(kFormSch3, 17400)}},
        {kSlipT5, {19, "AccruedAnnuities", Amt, 19, Share, "Accrued income: annuities", 1, 1}, AsOnPage("19"), {},
         T5AccruedAnnuities,
         {Line(11500).Of(TOT(t5JSeniorOrFlag2)),
          Field(kFormSch4, 6).Bringing(SlipBrings::WhenPresent).Of(TOT(t5JOther))}},
        {kSlipT5, {24, "ActualEligibleDividends", Amt, 24, Share, "Actual amount of eligible dividends", 1, 1},
         Delivered("24", "Box 24 - Actual Amount of Eligible Dividends"),
         TOT(t5After24)},
        {kSlipT5, {25, "TaxableEligibleDividends", Amt, 25, Share, "Taxable amount of eligible dividends", 1, 1},
         Delivered("25", "Box 25 - Taxable Amount of Eligible Dividends"),
         TOT(t5After25), nullptr, {Field(kFormSch4, 1).Bringing(SlipBrings::WhenPresent)}},
        {kSlipT5, {26, "CreditEligibleDividends", Amt, 26, Share, "Dividend tax credit for eligible dividends", 1, 1},
         Delivered("26", "Box 26 - Dividend tax credit for eligible dividends"),
         TOT(t5After26)},
        {kSlipT5, {27, "Currency", Txt, 27, Share, "Currency other than Canadian", 1, 1},
         Shows("27", "Box 27 - Currency")},

        // T3 Statement of Trust Income Allocations and Designations
        {kSlipT3, {90, "SharingPercent", Amt, 0, Share, "Sharing percentage (your share of the slip, %)", 1, 1}},
        {kSlipT3, {1, "PayerName", Txt, 0, Req | Share | Carry, "Employer's or payer's name", 1, 1},
         Delivered("TrustName", "Trust Name")},
        // Capital gains: line 17600 of Schedule 3, kept by the T936 too.
        {kSlipT3, {21, "CapitalGains", Amt, 21, Share, "Capital gains", 1, 1},
         Delivered("21", "Box 21 - Post Budget Capital Gain"), TOT(t3A), T3CapitalGains,
         {Field(kFormSch3, 17600), Field(kFormT936, 68140)}},
        {kSlipT3, {23, "ActualOtherDividends", Amt, 23, Share, "Actual amount of dividends other than eligible dividends", 1, 1},
         Delivered("23", "Box 23 - Actual Amount of Dividends Other Than Eligible Dividend"), TOT(t3Rep[T3Box23])},
        {kSlipT3, {25, "ForeignNonBusinessIncome", Amt, 25, Share, "Foreign non-business income", 1, 1},
         Delivered("25", "Box 25 - Foreign Non-Business Income Amount"),
         TOT(t3Rep[T3Box25]), nullptr, {Field(kFormSch4, 4).Bringing(SlipBrings::WhenPresent), Own(kFormT2209, 61)}},
        {kSlipT3, {26, "OtherIncome", Amt, 26, Share, "Other income", 1, 1},
         Delivered("26", "Box 26 - Other Income"), TOT(t3F), T3OtherIncome,
         {Part(13000, T1C::SlipPart13000).Of(TOT(t3FLessRep2))}},
        {kSlipT3, {30, "CapitalGainsEligible", Amt, 30, Share, "Capital gains eligible for deduction", 1, 1},
         Delivered("30", "Box 30 - Deductible Capital Gain"),
         TOT(t3Rep[T3Box30])},
        {kSlipT3, {31, "QualifyingPension", Amt, 31, Share, "Qualifying pension income", 1, 1},
         AsOnPage("31"), TOT(t3Rep[T3Box31]),
         nullptr, {Line(11500)}},
        {kSlipT3,
         {32, "TaxableOtherDividends", Amt, 32, Share, "Taxable amount of dividends other than eligible dividends", 1, 1},
         Delivered("32", "Box 32 - Taxable Amount of Dividends Other Than Eligible Dividend"),
         TOT(t3E), nullptr, {Field(kFormSch4, 2).Bringing(SlipBrings::WhenPresent)}},
        {kSlipT3, {34, "ForeignNonBusinessTax", Amt, 34, Share, "Foreign non-business income tax paid", 1, 1},
         Delivered("34", "Box 34 - Foreign Non-Business Income Tax Paid"),
         TOT(t3Rep[T3Box34]), nullptr, {Own(kFormT2209, 62)}},
        // The first $10,000 of eligible death benefits is not taxed.
        {kSlipT3, {35, "EligibleDeathBenefits", Amt, 35, Share, "Eligible death benefits", 1, 1}, AsOnPage("35"),
         TOT(t3Rep[T3Box35]), nullptr,
         {Part(13000, T1C::SlipPart13000).Taking(SlipAdjust::AboveDeathBenefitExemption),
          Line(T1C::T3DeathBenefitsOver10000).Taking(SlipAdjust::AboveDeathBenefitExemption)}},
        // The insurance segregated fund's capital losses come off line 17600
        // (CRA, Chart 1 of the capital gains guide: box 37 goes on line
        // 17600, in brackets). The slip prints the loss as a plain amount;
        // one typed in brackets is the same loss.
        {kSlipT3, {37, "SegregatedFundLosses", Amt, 37, Share, "Insurance segregated fund capital losses", 1, 1},
         AsOnPage("37"),
         TOT(t3Rep[T3Box37]), nullptr, {Field(kFormSch3, 17600).Minus().Taking(SlipAdjust::Magnitude)}},
        {kSlipT3, {38, "PartXII2Credit", Amt, 38, Share, "Part XII.2 tax credit", 1, 1},
         AsOnPage("38"), TOT(t3Rep[T3Box38]), nullptr,
         {Part(45600, T1C::SlipPart45600)}},
        {kSlipT3,
         {39, "CreditOtherDividends", Amt, 39, Share, "Dividend tax credit for dividends other than eligible dividends", 1, 1},
         Delivered("39", "Box 39 - Federal Dividend Tax Credit From Other Than Eligible Dividend"),
         TOT(t3Rep[T3Box39])},
        {kSlipT3, {42, "CostBaseAdjustment", Amt, 42, Share | Signed, "Amount resulting in cost base adjustment", 1, 1},
         AsOnPage("42"),
         TOT(t3Rep[T3Box42])},
        {kSlipT3, {49, "ActualEligibleDividends", Amt, 49, Share, "Actual amount of eligible dividends", 1, 1},
         Delivered("49", "Box 49 - Actual Amount of Dividends Eligible Dividend"), TOT(t3B)},
        {kSlipT3, {50, "TaxableEligibleDividends", Amt, 50, Share, "Taxable amount of eligible dividends", 1, 1},
         Delivered("50", "Box 50 - Taxable Amount of Dividends Eligible Dividend"),
         TOT(t3C), nullptr, {Field(kFormSch4, 1).Bringing(SlipBrings::WhenPresent)}},
        {kSlipT3, {51, "CreditEligibleDividends", Amt, 51, Share, "Dividend tax credit for eligible dividends", 1, 1},
         Delivered("51", "Box 51 - Federal Dividend Tax Credit From Eligible Dividend"),
         TOT(t3D), T3EligibleCredit},
        // Lump-sum pension income is other income (CRA, "T3 slip information for individuals").
        {kSlipT3, {22, "LumpSumPension", Amt, 22, Share, "Lump-sum pension income", 1, 1},
         AsOnPage("22"), TOT(t3Rep[T3Box22]),
         nullptr, {Part(13000, T1C::SlipPart13000)}},
        // Foreign business income is business income (lines 13499 and 13500
        // start from it in stage 1) and the T2209's business income; box 33
        // its foreign tax.
        {kSlipT3, {24, "ForeignBusinessIncome", Amt, 24, Share, "Foreign business income", 1, 1}, AsOnPage("24"),
         TOT(t3Rep[T3Box24]), nullptr, {Line(T1F::SlipBusinessAmount), Own(kFormT2209, 63)}},
        {kSlipT3, {33, "ForeignBusinessTax", Amt, 33, Share, "Foreign business income tax paid", 1, 1}, AsOnPage("33"),
         TOT(t3Rep[T3Box33]), nullptr, {Own(kFormT2209, 64)}},

        // T5003 Statement of Tax Shelter Information: the losses claimed that
        // Form T5004 supports (line 67650).
        {kSlipT5003, {1, "PayerName", Txt, 0, Req | Share | Carry, "Employer's or payer's name", 1, 1}},
        {kSlipT5003, {2, "ShelterNumber", Txt, 0, Share, "Tax shelter identification number", 1, 1}},
        {kSlipT5003, {3, "Amount", Amt, 0, Share, "Amount of loss or deduction", 1, 1}, nullptr, TOT(t5003Amount), nullptr,
         {Line(67650)}},

        // T5007 Statement of Benefits
        {kSlipT5007, {1, "PayerName", Txt, 0, Req | Carry, "Employer's or payer's name", 1, 1},
         Delivered("PayerName", "Payer")},
        {kSlipT5007, {10, "WorkersCompensation", Amt, 10, In, "Workers' compensation benefits", 1, 1},
         Delivered("10", "Box 10 - Worker Compensation Benefit Amount"), TOT(t5007Box10),
         nullptr, {Part(14400, T1C::SlipPart14400)}},
        {kSlipT5007, {11, "SocialAssistance", Amt, 11, In, "Social assistance payments", 1, 1},
         Delivered("11", "Box 11 - Social Assistance Payments of Provincial or Territorial Supplements"),
         TOT(t5007Box11), nullptr,
         {Part(14500, T1C::SlipPart14500)}},

        // T5013 Statement of Partnership Income: the boxes shown and those
        // entered as other information go together (T5013Boxes).
        {kSlipT5013, {3, "TaxShelterId", Txt, 0, Share, "Tax shelter identification number", 1, 1}},
        {kSlipT5013, {1, "PayerName", Txt, 0, Req | Share | Carry, "Employer's or payer's name", 1, 1}},
        {kSlipT5013, {2, "PartnershipAccount", Txt, 1, Share, "Partnership's account number", 1, 1}},
        {kSlipT5013, {107, "RentalIncome", Amt, 107, Share | Signed, "Limited partner's rental income (loss)", 1, 1}, nullptr,
         {}, nullptr, {Statement(12600).Of(TOT(t5013Line[T5013Line12600]))}},
        {kSlipT5013, {116, "BusinessIncome", Amt, 116, Share | Signed, "Business income (loss)", 1, 1}, nullptr, {}, nullptr,
         {Statement(13500).Of(TOT(t5013Line[T5013Line13500]))}},
        {kSlipT5013, {120, "ProfessionalIncome", Amt, 120, Share | Signed, "Professional income (loss)", 1, 1}, nullptr, {},
         nullptr, {Statement(13700).Of(TOT(t5013Line[T5013Line13700]))}},
        {kSlipT5013, {122, "CommissionIncome", Amt, 122, Share | Signed, "Commission income (loss)", 1, 1}, nullptr, {},
         nullptr, {Statement(13900).Of(TOT(t5013Line[T5013Line13900]))}},
        {kSlipT5013, {124, "FarmingIncome", Amt, 124, Share | Signed, "Farming income (loss)", 1, 1}, nullptr, {}, nullptr,
         {Statement(14100).Of(TOT(t5013Line[T5013Line14100]))}},
        {kSlipT5013, {126, "FishingIncome", Amt, 126, Share | Signed, "Fishing income (loss)", 1, 1}, nullptr, {}, nullptr,
         {Statement(14300).Of(TOT(t5013Line[T5013Line14300]))}},
        {kSlipT5013, {128, "Interest", Amt, 128, Share, "Interest from Canadian sources", 1, 1}, nullptr, {}, nullptr,
         {Field(kFormSch4, 3).Bringing(SlipBrings::WhenPresent).Of(TOT(t5013A))}},
        {kSlipT5013, {151, "CapitalGains", Amt, 151, Share | Signed, "Capital gains (losses)", 1, 1}, nullptr, {}, nullptr,
         {Field(kFormSch3, 17400).Of(TOT(t5013M))}},
        {kSlipT5013, {184, "PoliticalContributions", Amt, 184, Share, "Federal political contributions", 1, 1}, nullptr, {},
         nullptr, {Part(40900, T1C::SlipPart40900).Of(TOT(t5013Line[T5013PoliticalContributions]))}},
        {kSlipT5013, {209, "PartXII2Credit", Amt, 209, Share, "Part XII.2 tax credit", 1, 1}, nullptr, {}, nullptr,
         {Part(45600, T1C::SlipPart45600).Of(TOT(t5013Line[T5013PartXII2Credit]))}},
        // Boxes that come only as other information: a limited partner's
        // business income (104) on line 12200, the gross income (117, 118,
        // 121, 123, 125, 127) on the statements' gross lines, the taxable
        // dividends (133, 130) and foreign income (135) through Schedule 4,
        // the foreign tax (171) to the T2209.
        {kSlipT5013, {900, "OtherCode", Txt, 0, Share, "Other information: box code", 1, 2, 6}, nullptr, {}, T5013Boxes,
         {Line(12200).Of(TOT(t5013Line[T5013Line12200])), Statement(12599).Of(TOT(t5013Line[T5013Line12599])),
          Statement(13499).Of(TOT(t5013Line[T5013Line13499])), Statement(13699).Of(TOT(t5013Line[T5013Line13699])),
          Statement(13899).Of(TOT(t5013Line[T5013Line13899])), Statement(14099).Of(TOT(t5013Line[T5013Line14099])),
          Statement(14299).Of(TOT(t5013Line[T5013Line14299]))}},
        {kSlipT5013, {901, "OtherAmount", Amt, 0, Share | Signed, "Other information: amount", 1, 2, 6}, nullptr, {}, nullptr,
         {Field(kFormSch4, 1).Bringing(SlipBrings::WhenPresent).Of(TOT(t5013Line[T5013EligibleDividends])),
          Field(kFormSch4, 2).Bringing(SlipBrings::WhenPresent).Of(TOT(t5013Line[T5013OtherDividends])),
          Field(kFormSch4, 4).Bringing(SlipBrings::WhenPresent).Of(TOT(t5013Line[T5013ForeignIncome])),
          Own(kFormT2209, 61).Of(TOT(t5013Line[T5013ForeignIncome])),
          Own(kFormT2209, 62).Of(TOT(t5013Line[T5013ForeignTax]))}},

        // T4PS Statement of Employees Profit Sharing Plan Allocations and Payments
        {kSlipT4PS, {1, "PayerName", Txt, 0, Req | Carry, "Employer's or payer's name", 1, 1}},
        {kSlipT4PS, {25, "ActualEligibleDividends", Amt, 25, In, "Actual amount of eligible dividends", 1, 1}, nullptr,
         TOT(t4psAmount[T4PSBox25])},
        {kSlipT4PS, {26, "TaxableEligibleDividends", Amt, 26, In, "Taxable amount of eligible dividends", 1, 1}, nullptr,
         TOT(t4psAmount[T4PSBox26]), nullptr, {Field(kFormSch4, 1).Bringing(SlipBrings::WhenPresent)}},
        {kSlipT4PS, {27, "CreditEligibleDividends", Amt, 27, In, "Dividend tax credit for eligible dividends", 1, 1}, nullptr,
         TOT(t4psAmount[T4PSBox27])},
        {kSlipT4PS, {30, "CapitalGains", Amt, 30, Signed, "Capital gains or losses", 1, 1}, nullptr,
         TOT(t4psAmount[T4PSBox30]), nullptr, {Field(kFormSch3, 17400)}},
        {kSlipT4PS, {31, "ActualOtherDividends", Amt, 31, In, "Actual amount of dividends other than eligible dividends", 1, 1},
         nullptr, TOT(t4psAmount[T4PSBox31])},
        {kSlipT4PS,
         {32, "TaxableOtherDividends", Amt, 32, In, "Taxable amount of dividends other than eligible dividends", 1, 1},
         nullptr, TOT(t4psAmount[T4PSBox32]), nullptr, {Field(kFormSch4, 2).Bringing(SlipBrings::WhenPresent)}},
        {kSlipT4PS,
         {33, "CreditOtherDividends", Amt, 33, In, "Dividend tax credit for dividends other than eligible dividends", 1, 1},
         nullptr, TOT(t4psAmount[T4PSBox33])},
        {kSlipT4PS, {34, "OtherEmploymentIncome", Amt, 34, In, "Other employment income", 1, 1}, nullptr,
         TOT(t4psAmount[T4PSBox34]), nullptr, {Part(10400, T1C::SlipPart10400)}},
        {kSlipT4PS, {35, "TotalAllocated", Amt, 35, In, "Total amount allocated", 1, 1}, nullptr, TOT(t4psAmount[T4PSBox35])},
        {kSlipT4PS, {37, "ForeignNonBusinessIncome", Amt, 37, In, "Foreign non-business income", 1, 1}, nullptr,
         TOT(t4psAmount[T4PSBox37]), nullptr,
         {Field(kFormSch4, 4).Bringing(SlipBrings::WhenPresent), Own(kFormT2209, 61)}},
        {kSlipT4PS, {40, "ForeignTax", Amt, 40, In, "Foreign tax paid on non-business income", 1, 1}, nullptr,
         TOT(t4psAmount[T4PSBox40]), nullptr, {Own(kFormT2209, 62)}},
        {kSlipT4PS, {41, "EmployeeContributions", Amt, 41, In, "Employee contributions to the profit sharing plan", 1, 1},
         nullptr, TOT(t4psAmount[T4PSBox41])},

        // T4A-RCA Statement of Distributions From a Retirement Compensation Arrangement (RCA)
        {kSlipT4ARCA, {1, "PayerName", Txt, 0, Req | Carry, "Employer's or payer's name", 1, 1}},
        {kSlipT4ARCA, {14, "Payments", Amt, 14, In, "Amounts paid from the RCA", 1, 1}, nullptr, TOT(t4arcaAmount[RCABox14]),
         nullptr, {Part(13000, T1C::SlipPart13000), Own(kFormT1032, 75)}},
        {kSlipT4ARCA, {16, "RefundOfContributions", Amt, 16, In, "Refund of contributions", 1, 1}, nullptr,
         TOT(t4arcaAmount[RCABox16]), nullptr, {Part(13000, T1C::SlipPart13000)}},
        {kSlipT4ARCA, {22, "IncomeTaxDeducted", Amt, 22, In, "Income tax deducted", 1, 1}, nullptr,
         TOT(t4arcaAmount[RCABox22]), nullptr, {kTaxDeducted}},

        // T5006 Statement of Registered Labour-Sponsored Venture Capital Corporation Class A Shares
        {kSlipT5006, {1, "PayerName", Txt, 0, Req | Share | Carry, "Employer's or payer's name", 1, 1}},
        {kSlipT5006, {10, "NetCost", Amt, 10, Share, "Net cost of shares", 1, 1}, nullptr, TOT(t5006Amount), nullptr,
         {Part(41300, T1C::SlipPart41300)}},
        {kSlipT5006, {11, "FederalCredit", Amt, 11, Share, "Federal labour-sponsored funds tax credit", 1, 1}},
        {kSlipT5006, {12, "ProvincialCredit", Amt, 12, Share, "Provincial tax credit", 1, 1}},

        // RC62 Universal Child Care Benefit Statement: the benefit and its repayment.
        {kSlipRC62, {1, "PayerName", Txt, 0, Req | Carry, "Employer's or payer's name", 1, 1}},
        {kSlipRC62, {10, "BenefitPaid", Amt, 10, In, "Amount of UCCB paid", 1, 1},
         Delivered("10", "Box 10 - UCCB Payment Amount"), TOT(rc62Box10), nullptr,
         {Part(11700, T1C::SlipPart11700)}},
        {kSlipRC62, {12, "BenefitRepaid", Amt, 12, In, "Amount of UCCB repaid", 1, 1},
         Delivered("12", "Box 12 - UCCB Repayment Amount"), TOT(rc62Box12), nullptr,
         {Part(21300, T1C::SlipPart21300)}},

        // RC210 Canada Workers Benefit Advance Payments Statement
        {kSlipRC210, {1, "PayerName", Txt, 0, Req | Carry, "Employer's or payer's name", 1, 1}},
        {kSlipRC210, {10, "AdvancePayments", Amt, 10, In, "Canada workers benefit advance payments", 1, 1},
         Delivered("10", "Box 10 - WITB Advance Payment Amount"),
         TOT(rc210Box10), nullptr, {Line(41500)}},

        // Manitoba Rent Assist Benefit Statement
        {kSlipMBShelter, {1, "PayerName", Txt, 0, Req | Carry, "Employer's or payer's name", 1, 1},
         Delivered("PayerName", "Payer Name")},
        {kSlipMBShelter, {10, "BenefitPaid", Amt, 10, In, "Rent assist benefits paid", 1, 1},
         Delivered("ManitobaShelterBenefitAmount", "Allowance Amount"),
         TOT(mbShelterAmount), nullptr, {Part(14500, T1C::SlipPart14500)}},

        // PRPP Contribution Receipt
        // The contract number names the slip; the form also keeps it in its own field.
        {kSlipPRPP, {1, "PayerName", Txt, 0, Req | Carry, "Employer's or payer's name", 1, 1},
         "PooledRegisteredPensionPlanContractNumber"},
        {kSlipPRPP, {2, "ContractNumber", Txt, 0, In, "Contract number", 1, 1},
         Delivered("PooledRegisteredPensionPlanContractNumber", "Contract Number")},
        {kSlipPRPP, {3, "Version", Txt, 0, In, "Slip version", 1, 1}, "SlipVersionDescription"},
        // Beside the PRPP contributions typed on Schedule 7's line 24620.
        {kSlipPRPP,
         {4, "EmployeeCurrentYear", Amt, 0, In, "Member contributions from March 2 to December 31, 2019", 1, 1},
         Delivered("EmployeeCurrentYearPooledRegisteredPensionPlanContributionAmount", "Employee Contributed Current year"),
         TOT(prppAmount[PRPPCurrent]), nullptr,
         {Field(kFormSch7, 67).Bringing(SlipBrings::WhenPositive)}},
        // Contributions from tax-exempt income: Form RC383.
        {kSlipPRPP,
         {5, "EmployeeCurrentYearExempt", Amt, 0, In,
          "Member contributions from exempt income, March 2 to December 31, 2019", 1, 1},
         Delivered("EmployeeCurrentYearTaxExemptIncomePooledRegisteredPensionPlanContributionAmount", "Employee contributed amount from exempt income current year"),
         TOT(prppAmount[PRPPCurrentExempt]), nullptr, {Own(kFormRC383, 1)}},
        {kSlipPRPP, {6, "EmployeePriorYear", Amt, 0, In, "Member contributions from January 1 to March 1, 2019", 1, 1},
         Delivered("EmployeePriorYearPooledRegisteredPensionPlanContributionAmount", "Employee Contributed Prior year"),
         TOT(prppAmount[PRPPPrior])},
        {kSlipPRPP,
         {7, "EmployeePriorYearExempt", Amt, 0, In, "Member contributions from exempt income, January 1 to March 1, 2019", 1,
          1},
         Delivered("EmployeePriorYearTaxExemptIncomePooledRegisteredPensionPlanContributionAmount", "Employee contributed amount from exempt income prior year"),
         TOT(prppAmount[PRPPPriorExempt]),
         nullptr, {Own(kFormRC383, 1)}},
        {kSlipPRPP, {8, "EmployerContributions", Amt, 0, In, "Employer contributions", 1, 1},
         Delivered("EmployerPooledRegisteredPensionPlanContributionAmount", "PRPP employer contributions"),
         TOT(prppAmount[PRPPEmployer]), nullptr,
         {Part(20810, T1C::SlipPart20810)}},

        // T1204 Government Service Contract Payments: income only through a
        // business statement (the checks name a slip without one).
        {kSlipT1204, {1, "PayerName", Txt, 0, Req | Carry, "Employer's or payer's name", 1, 1},
         Shows("PayerName", "Payer Name")},
        {kSlipT1204, {82, "FeesForServices", Amt, 82, In, "Service fees only (not including GST/HST)", 1, 1},
         Delivered("82", "Contract Service Payment"),
         TOT(t1204Box82), T1204Count},
        {kSlipT1204, {84, "MixedPayments", Amt, 84, In, "Mixed goods and services payments", 1, 1},
         Delivered("84", "Service and Goods Payment"), TOT(t1204Box84)},

        // NR4 Statement of Amounts Paid or Credited to Non-Residents of Canada:
        // the gross income on the line of its income code (pension codes
        // 11500, RRSP codes 12900, lump sums and other payments 13000).
        {kSlipNR4, {1, "PayerName", Txt, 0, Req | Carry, "Employer's or payer's name", 1, 1}},
        {kSlipNR4, {14, "IncomeCode", Txt, 14, In, "Income code", 1, 1}},
        {kSlipNR4, {16, "GrossIncome", Amt, 16, In, "Gross income", 1, 1}, nullptr, TOT(nr4Amount[NR4Box16]), NR4GrossByCode,
         {Line(11500).Of(TOT(nr4GrossByLine[NR4Line11500])), Line(12900).Of(TOT(nr4GrossByLine[NR4Line12900])),
          Part(13000, T1C::SlipPart13000).Of(TOT(nr4GrossByLine[NR4Line13000]))}},
        {kSlipNR4, {17, "TaxWithheld", Amt, 17, In, "Non-resident tax withheld", 1, 1}, nullptr, TOT(nr4Amount[NR4Box17]),
         nullptr, {kTaxDeducted}},
        {kSlipNR4, {18, "ExemptionCode", Txt, 18, In, "Exemption code", 1, 1}},
        {kSlipNR4, {15, "CurrencyCode", Txt, 15, In, "Currency code", 1, 1}},

        // T2202 Tuition and Enrolment Certificate: Schedule 11 takes the
        // months and fees when they exceed what it holds.
        {kSlipT2202, {1, "SchoolName", Txt, 0, Req | Carry, "Name and address of the educational institution", 1, 1},
         Delivered("10", "Box 10 - School Name")},
        {kSlipT2202, {10, "SchoolType", Txt, 0, In, "School type", 1, 1}, Delivered("11", "Box 11 - School Type")},
        {kSlipT2202, {12, "FlyingSchool", Txt, 0, In, "Flying school or club", 1, 1},
         Delivered("12", "Box 12 - Flying School or club")},
        {kSlipT2202, {13, "ProgramName", Txt, 0, In, "Name of program or course", 1, 1},
         Delivered("13", "Box 13 - Name of Program or Course")},
        {kSlipT2202, {14, "StudentNumber", Txt, 0, In, "Student number", 1, 1},
         Delivered("14", "Box 14 - Student Number")},
        {kSlipT2202, {15, "FilerAccount", Txt, 0, In, "Filer account number", 1, 1},
         Delivered("15", "Box 15 - Filer Account Number")},
        {kSlipT2202, {19, "SessionFrom", Txt, 19, In, "Session periods: from (YY/MM)", 1, 2, 4},
         Delivered("FromPeriod", "Box 19 - From (YYYY-MM)")},
        {kSlipT2202, {20, "SessionTo", Txt, 20, In, "Session periods: to (YY/MM)", 1, 2, 4},
         Delivered("ToPeriod", "Box 20 - To (YYYY-MM)")},
        {kSlipT2202, {21, "SessionPartTimeMonths", Int, 21, In, "Number of months part-time", 1, 2, 4},
         Delivered("PartTimeMonthCount", "Box 21 - Number of months part-time", "0"),
         {}, T2202Sessions,
         {Own(kFormSch11, 3).Of(TOT(t2202PartTimeMonths[0])), Own(kFormSch11, 3).Of(TOT(t2202PartTimeMonths[1])),
          Own(kFormSch11, 3).Of(TOT(t2202PartTimeMonths[2])), Own(kFormSch11, 3).Of(TOT(t2202PartTimeMonths[3]))}},
        {kSlipT2202, {22, "SessionFullTimeMonths", Int, 22, In, "Number of months full-time", 1, 2, 4},
         Delivered("FullTimeMonthCount", "Box 22 - Number of months full-time", "0"),
         {}, nullptr,
         {Own(kFormSch11, 2).Of(TOT(t2202FullTimeMonths[0])), Own(kFormSch11, 2).Of(TOT(t2202FullTimeMonths[1])),
          Own(kFormSch11, 2).Of(TOT(t2202FullTimeMonths[2])), Own(kFormSch11, 2).Of(TOT(t2202FullTimeMonths[3]))}},
        {kSlipT2202, {23, "SessionTuition", Amt, 23, In, "Eligible tuition fees, part-time and full-time", 1, 2, 4},
         Delivered("TuitionSessionEligibleFeesAmount", "Box 23 - Eligible tuition fee"), {}, nullptr,
         {Own(kFormSch11, 32000).Of(TOT(t2202FeesPartTime)), Own(kFormSch11, 32000).Of(TOT(t2202FeesOther))}},
        {kSlipT2202, {24, "PartTimeMonths", Int, 24, In, "Total number of months part-time", 1, 1},
         Shows("24", "Box 24 - Total number of months part-time")},
        {kSlipT2202, {25, "FullTimeMonths", Int, 25, In, "Total number of months full-time", 1, 1},
         Shows("25", "Box 25 - Total number of months full-time")},
        {kSlipT2202, {26, "EligibleTuition", Amt, 26, In, "Total eligible tuition fees", 1, 1},
         Shows("26", "Box 26 - Total eligible tuition fee")},

        // Slips the service delivers that the return holds no slip of: the
        // apply step makes Schedule 3 entries of a T5008's dispositions (from
        // boxes 16, 17, 20 and 21) and sums the RRSP contribution receipts
        // into Schedule 7, each by its element (model/ApplyDownloadedData.cpp).
        // Their rows say only what the download reads and shows.

        // T5008 Statement of Securities Transactions
        {kSlipT5008, {1, "IssuerName", Txt, 0, In, "Issuer's name", 1, 1}, Shows("IssuerName", "Issuer Name")},
        {kSlipT5008, {11, "RecipientType", Txt, 11, In, "Recipient type", 1, 1},
         Shows("11", "Box 11 - Recipient Type")},
        {kSlipT5008, {13, "CurrencyCode", Txt, 13, In, "Foreign currency", 1, 1},
         Shows("13", "Box 13 - Currency Code")},
        {kSlipT5008, {15, "SecurityType", Txt, 15, In, "Type code of securities", 1, 1},
         Shows("15", "Box 15 - Type code of securities")},
        {kSlipT5008, {16, "Quantity", Amt, 16, In, "Quantity of securities", 1, 1},
         Shows("16", "Box 16 - Quantity of securities")},
        {kSlipT5008, {17, "SecurityIdentification", Txt, 17, In, "Identification of securities", 1, 1},
         Shows("17", "Box 17 - Identification of securities")},
        {kSlipT5008, {18, "CusipIsin", Txt, 18, In, "CUSIP/ISIN number", 1, 1},
         Shows("18", "Box 18 - CUSIP/ISIN number")},
        {kSlipT5008, {19, "FaceValue", Amt, 19, In, "Face value", 1, 1},
         Shows("19", "Box 19 - Security Face Value Amount")},
        {kSlipT5008, {20, "Cost", Amt, 20, In, "Cost or book value", 1, 1},
         Shows("20", "Box 20 - Security Book Value Amount")},
        {kSlipT5008, {21, "Proceeds", Amt, 21, In, "Proceeds of disposition or settlement amount", 1, 1},
         Shows("21", "Box 21 - Security Settlement Amount")},
        {kSlipT5008, {22, "SettlementSecurityType", Txt, 22, In, "Type code of securities received on settlement", 1, 1},
         Shows("22", "Box 22 - Type code of securities received on settlement")},
        {kSlipT5008, {23, "SettlementQuantity", Amt, 23, In, "Quantity of securities received on settlement", 1, 1},
         Shows("23", "Box 23 - Quantify of securities received on settlement")},

        // RRSP contribution receipt
        {kSlipRRSPReceipt, {1, "IssuerName", Txt, 0, In, "Issuer's name", 1, 1}, Shows("IssuerName", "Issuer Name")},
        {kSlipRRSPReceipt, {2, "RRSPNumber", Txt, 0, In, "RRSP number", 1, 1}, Shows("RRSPNumber", "RRSP Number")},
        {kSlipRRSPReceipt, {3, "ContractNumber", Txt, 0, In, "RRSP contract number", 1, 1},
         Shows("RRSPContractNumber", "RRSP Contract Number")},
        {kSlipRRSPReceipt, {4, "SpouseContributor", Int, 0, In, "Contribution to a spouse's or common-law partner's plan", 1, 1},
         Shows("RRSPSpouseContributionIndicator", "Spouse RRSP Contribution Indicator", "0")},
        {kSlipRRSPReceipt, {5, "PriorYearContribution", Amt, 0, In, "Contributions from January 1 to March 1, 2019", 1, 1},
         Shows("PriorYearRRSPContributionAmount", "Prior Year RRSP Contribution Amount")},
        {kSlipRRSPReceipt, {6, "CurrentYearContribution", Amt, 0, In, "Contributions from March 2 to December 31, 2019", 1, 1},
         Shows("CurrentYearRRSPContributionAmount", "Current Year RRSP Contribution Amount")},
    };
    return rows;
}

// A plain total reads the box as a number by its kind.
double BoxValue(const CFieldForm& slip, const FieldDef& field) {
    switch (field.kind) {
    case FieldKind::Amount: return slip.GetAmount(field.id);
    case FieldKind::Integer: return slip.GetInt(field.id);
    case FieldKind::Flag: return slip.GetFlag(field.id) ? 1.0 : 0.0;
    default: return 0.0;
    }
}

constexpr int kSlipTypes = 26;

struct Index {
    std::array<std::vector<const SlipBox*>, kSlipTypes> byType;
    // The rows of a type that add to a total or have a rule, in table order:
    // all the totalling of a slip reads.
    std::array<std::vector<const SlipBox*>, kSlipTypes> totalled;
    std::array<std::vector<FieldLayout>, kSlipTypes> layouts;
    std::vector<SlipDestination> destinations;
};

const Index& TheIndex() {
    static const Index index = [] {
        Index ix;
        for (const SlipBox& box : Rows()) {
            if (box.slipType <= 0 || box.slipType >= kSlipTypes) throw std::logic_error("slip table: slip type out of range");
            ix.byType[static_cast<size_t>(box.slipType)].push_back(&box);
            if (box.total || box.rule) ix.totalled[static_cast<size_t>(box.slipType)].push_back(&box);
            if (!box.choices.list.empty())
                ix.layouts[static_cast<size_t>(box.slipType)].push_back(
                    FieldLayout{.name = box.field.name, .choices = box.choices.list, .radios = box.choices.radios});
            for (const SlipTo& to : box.to) {
                const SlipTotalRef total = to.from ? to.from : box.total;
                if (!total) throw std::logic_error("slip table: a destination without a total");
                auto it = std::find_if(ix.destinations.begin(), ix.destinations.end(), [&](const SlipDestination& d) {
                    return d.form == to.form && d.field == to.field && d.post == to.post && d.part == to.part;
                });
                if (it == ix.destinations.end())
                    it = ix.destinations.insert(ix.destinations.end(),
                                                SlipDestination{to.form, to.field, to.post, to.part, to.brings, {}});
                if (to.brings != SlipBrings::No) it->brings = to.brings;
                // The same total named again for the same place (two boxes
                // feeding one total) counts once.
                const bool again = std::any_of(it->from.begin(), it->from.end(), [&](const SlipContribution& c) {
                    return c.total == total && c.adjust == to.adjust;
                });
                if (!again) it->from.push_back({total, to.sign, to.adjust});
            }
        }
        return ix;
    }();
    return index;
}

FieldTable SlipFieldTable(int slipType) {
    std::vector<FieldDef> fields;
    for (const SlipBox* box : SlipBoxesOf(slipType)) fields.push_back(box->field);
    return FieldTable(fields.data(), fields.size());
}

}  // namespace

const std::vector<SlipBox>& SlipTable() { return Rows(); }

std::span<const SlipBox* const> SlipBoxesOf(int slipType) {
    if (slipType <= 0 || slipType >= kSlipTypes) return {};
    return TheIndex().byType[static_cast<size_t>(slipType)];
}

bool SlipDelivered::IsBox() const {
    if (!element || !*element) return false;
    for (const char* c = element; *c; ++c)
        if (*c < '0' || *c > '9') return false;
    return true;
}

namespace {

bool Reported(const SlipDelivered& d) { return d.report || d.pageLabel; }

// The rows the download reads and shows, by slip type.
struct DeliveredIndex {
    std::array<std::vector<const SlipBox*>, kSlipTypes> read;
    std::array<std::vector<const SlipBox*>, kSlipTypes> report;
};

const DeliveredIndex& TheDeliveredIndex() {
    static const DeliveredIndex index = [] {
        DeliveredIndex ix;
        for (const SlipBox& box : Rows()) {
            if (!box.download.element) {
                if (Reported(box.download)) throw std::logic_error("slip table: a report row without its element");
                continue;
            }
            if (box.slipType <= 0 || box.slipType >= kSlipTypes) throw std::logic_error("slip table: slip type out of range");
            const auto type = static_cast<size_t>(box.slipType);
            ix.read[type].push_back(&box);
            if (Reported(box.download) && !box.download.reportAfter) ix.report[type].push_back(&box);
        }
        // A row shown out of table order goes behind the row it names.
        for (const SlipBox& box : Rows()) {
            if (!Reported(box.download) || !box.download.reportAfter) continue;
            auto& rows = ix.report[static_cast<size_t>(box.slipType)];
            const auto after = std::find_if(rows.begin(), rows.end(), [&](const SlipBox* b) {
                return b->field.id == box.download.reportAfter;
            });
            if (after == rows.end()) throw std::logic_error("slip table: a report row placed after a row not shown");
            rows.insert(after + 1, &box);
        }
        return ix;
    }();
    return index;
}

}  // namespace

std::span<const SlipBox* const> SlipDeliveredRowsOf(int slipType) {
    if (slipType <= 0 || slipType >= kSlipTypes) return {};
    return TheDeliveredIndex().read[static_cast<size_t>(slipType)];
}

std::span<const SlipBox* const> SlipReportRowsOf(int slipType) {
    if (slipType <= 0 || slipType >= kSlipTypes) return {};
    return TheDeliveredIndex().report[static_cast<size_t>(slipType)];
}

std::string SlipReportLabel(const SlipBox& row) {
    if (row.download.report) return row.download.report;
    if (!row.download.pageLabel) return std::string();
    return "Box " + std::to_string(row.field.line) + " - " + row.field.label;
}

void AddSlipToTotals(STRUCT_SLIPS_TOTAL& totals, int slipType, const CFieldForm& slip, const SlipContext& context) {
    if (slipType <= 0 || slipType >= kSlipTypes) return;
    for (const SlipBox* box : TheIndex().totalled[static_cast<size_t>(slipType)]) {
        if (box->total) box->total.In(totals) += BoxValue(slip, box->field);
        if (box->rule) box->rule(totals, slip, context);
    }
}

std::span<const FieldLayout> SlipFieldLayouts(int slipType) {
    if (slipType <= 0 || slipType >= kSlipTypes) return {};
    return TheIndex().layouts[static_cast<size_t>(slipType)];
}

const std::vector<SlipDestination>& SlipDestinations() { return TheIndex().destinations; }

const SlipDestination& SlipDestinationOf(int form, DWORD field, SlipPost post) {
    for (const SlipDestination& d : SlipDestinations())
        if (d.form == form && d.field == field && d.post == post) return d;
    throw std::logic_error("slip table: no such destination");
}

double SlipAdjusted(SlipAdjust adjust, double amount, const STRUCT_SLIPS_TOTAL& totals) {
    switch (adjust) {
    case SlipAdjust::None: return amount;
    case SlipAdjust::AboveDeathBenefitExemption: {
        const double over = amount - kDeathBenefitExemption;
        return Positive(over) ? over : 0.0;
    }
    case SlipAdjust::WithinScholarshipIncome: return std::min(amount, totals.t4aBox105Over500);
    case SlipAdjust::Magnitude: return std::fabs(amount);
    }
    return amount;
}

double SlipDestinationAmount(const SlipDestination& destination, const STRUCT_SLIPS_TOTAL& totals) {
    double amount = 0;
    for (const SlipContribution& c : destination.from) {
        const double total = c.total.In(totals);
        amount += c.sign * (c.adjust == SlipAdjust::None ? total : SlipAdjusted(c.adjust, total, totals));
    }
    return amount;
}

// The slips' field tables, built from their rows.
#define PW_SLIP_FIELDS(name, type)                          \
    const FieldTable& name() {                              \
        static const FieldTable table = SlipFieldTable(type); \
        return table;                                       \
    }
PW_SLIP_FIELDS(FieldsSlipT4, kSlipT4)
PW_SLIP_FIELDS(FieldsSlipT4A, kSlipT4A)
PW_SLIP_FIELDS(FieldsSlipT4AP, kSlipT4AP)
PW_SLIP_FIELDS(FieldsSlipT4RSP, kSlipT4RSP)
PW_SLIP_FIELDS(FieldsSlipT4E, kSlipT4E)
PW_SLIP_FIELDS(FieldsSlipT4AOAS, kSlipT4AOAS)
PW_SLIP_FIELDS(FieldsSlipT4RIF, kSlipT4RIF)
PW_SLIP_FIELDS(FieldsSlipT5, kSlipT5)
PW_SLIP_FIELDS(FieldsSlipT3, kSlipT3)
PW_SLIP_FIELDS(FieldsSlipT5003, kSlipT5003)
PW_SLIP_FIELDS(FieldsSlipT5007, kSlipT5007)
PW_SLIP_FIELDS(FieldsSlipT5013, kSlipT5013)
PW_SLIP_FIELDS(FieldsSlipT4PS, kSlipT4PS)
PW_SLIP_FIELDS(FieldsSlipT4ARCA, kSlipT4ARCA)
PW_SLIP_FIELDS(FieldsSlipT5006, kSlipT5006)
PW_SLIP_FIELDS(FieldsSlipRC62, kSlipRC62)
PW_SLIP_FIELDS(FieldsSlipRC210, kSlipRC210)
PW_SLIP_FIELDS(FieldsSlipMBShelter, kSlipMBShelter)
PW_SLIP_FIELDS(FieldsSlipPRPP, kSlipPRPP)
PW_SLIP_FIELDS(FieldsSlipT1204, kSlipT1204)
PW_SLIP_FIELDS(FieldsSlipNR4, kSlipNR4)
PW_SLIP_FIELDS(FieldsSlipT2202, kSlipT2202)
#undef PW_SLIP_FIELDS
