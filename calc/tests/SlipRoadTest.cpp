// The road from a slip box to the line the CRA form puts it on: a return
// with that one amount, recalculated through the installed recalculation,
// shows it on its T1 line or receiving form, and where it is income, in
// total, net and taxable income.
#include <gtest/gtest.h>

#include "calc/tests/RecalculatedReturnTest.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/SummaryFields.h"
#include "platform/forms/T1CalcFields.h"
#include "platform/forms/WizardData.h"

namespace {

// Where an amount must arrive: a T1 line (form 1) or a field of another form.
struct Arrival {
    int form;
    DWORD field;
    double amount;
};

class SlipRoadTest : public RecalculatedReturnTest {
protected:
    // Each amount is where it must arrive (pass: which recalculation).
    static void ExpectArrivals(CIndividualTaxData2004& p, const std::vector<Arrival>& arrivals, int pass = 1) {
        for (const Arrival& a : arrivals) {
            auto* form = dynamic_cast<CFieldForm*>(p.GetForm(a.form));
            ASSERT_NE(form, nullptr) << "form " << a.form << " is there";
            EXPECT_NEAR(form->GetAmount(a.field), a.amount, 0.001)
                << "form " << a.form << " field " << a.field << ", pass " << pass;
        }
    }
    // A single person of the province, born in the year given.
    CIndividualTaxData2004& Start(CTaxDataYear2004& ret, int province = 9, int birthYear = 1980) {
        StartTaxpayer(ret, province);
        CIndividualTaxData2004& p = ret.Taxpayer();
        T1Of(p).SetDate(T1F::BirthDate, COleDateTime(birthYear, 6, 1, 0, 0, 0));
        return p;
    }
    // An Ontario couple born in the years given.
    void StartCoupleBorn(CTaxDataYear2004& ret, int taxpayerYear, int spouseYear) {
        StartCouple(ret, 9);
        T1Of(ret.Taxpayer()).SetDate(T1F::BirthDate, COleDateTime(taxpayerYear, 6, 1, 0, 0, 0));
        T1Of(ret.Spouse()).SetDate(T1F::BirthDate, COleDateTime(spouseYear, 6, 1, 0, 0, 0));
    }
    static CFieldForm& AddSlip(CIndividualTaxData2004& p, int type) {
        return *dynamic_cast<CFieldForm*>(p.InsertSlip(type, p.NewId(), 0)->slip);
    }
};

struct SlipCase {
    const char* name;
    int slipType;
    DWORD box;  // the slip's field id (its box number)
    double amount;
    std::vector<Arrival> arrivals;
    double totalIncome;  // line 15000 (also 23600 and 26000: no deduction comes with these amounts)
    int birthYear = 1980;
    int province = 9;
};

void PrintTo(const SlipCase& c, std::ostream* os) { *os << c.name; }

class SlipBoxReachesItsLine : public SlipRoadTest, public ::testing::WithParamInterface<SlipCase> {};

TEST_P(SlipBoxReachesItsLine, AfterRecalculation) {
    const SlipCase& c = GetParam();
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = Start(ret, c.province, c.birthYear);
    AddSlip(p, c.slipType).SetAmount(c.box, c.amount);
    for (int pass = 1; pass <= 2; ++pass) {
        RecalculateReturn(ret, -1, nullptr);
        ExpectArrivals(p, c.arrivals, pass);
        for (DWORD line : {15000u, 23600u, 26000u})
            EXPECT_NEAR(T1Of(p).GetAmount(line), c.totalIncome, 0.001) << "line " << line << ", pass " << pass;
    }
}

constexpr double A = 1234.56;

INSTANTIATE_TEST_SUITE_P(
    Slips, SlipBoxReachesItsLine,
    ::testing::Values(
        // T5: interest and other investment income on line 12100 through Schedule 4.
        SlipCase{"T5Box13InterestTo12100", kSlipT5, 13, A, {{kFormT1, 12100, A}, {kFormSch4, 3, A}}, A},
        SlipCase{"T5Box14OtherCanadianIncomeTo12100", kSlipT5, 14, A, {{kFormT1, 12100, A}}, A},
        // Royalties (box 17) and accrued annuity income (box 19) of a person
        // under 65 are other investment income on Schedule 4; at 65 the
        // accrued annuity income is pension income.
        SlipCase{"T5Box17RoyaltiesTo12100", kSlipT5, 17, A, {{kFormSch4, 6, A}, {kFormT1, 12100, A}}, A},
        SlipCase{"T5Box19AccruedAnnuitiesUnder65To12100", kSlipT5, 19, A, {{kFormSch4, 6, A}, {kFormT1, 12100, A}}, A},
        SlipCase{"T5Box19AccruedAnnuitiesAt70To11500", kSlipT5, 19, A, {{kFormT1, 11500, A}}, A, 1949},
        SlipCase{"T5Box15ForeignIncomeTo12100", kSlipT5, 15, A, {{kFormT1, 12100, A}}, A},
        SlipCase{"T5Box16ForeignTaxToT2209", kSlipT5, 16, 100, {{kFormT2209, 62, 100}}, 0},
        // T5 dividends: box 11 (other than eligible) is 12000 and 12010, box 25 (eligible) 12000 only.
        SlipCase{"T5Box11OtherDividendsTo12010And12000", kSlipT5, 11, A,
                 {{kFormT1, 12000, A}, {kFormT1, 12010, A}, {kFormSch4, 2, A}}, A},
        SlipCase{"T5Box25EligibleDividendsTo12000Only", kSlipT5, 25, A,
                 {{kFormT1, 12000, A}, {kFormT1, 12010, 0}, {kFormSch4, 1, A}}, A},
        // T5 box 18 and T3 box 21: Schedule 3 lines 17400 and 17600; half on 12700.
        SlipCase{"T5Box18CapitalGainsDividendsToSchedule3Line17400", kSlipT5, 18, A,
                 {{kFormSch3, 17400, A}, {kFormT1, 12700, A / 2}}, A / 2},
        SlipCase{"T3Box21CapitalGainsToSchedule3Line17600", kSlipT3, 21, A,
                 {{kFormSch3, 17600, A}, {kFormT1, 12700, A / 2}}, A / 2},
        // T3 box 37: the segregated fund's capital losses come off line 17600;
        // alone they make a net capital loss, and nothing reaches 12700.
        SlipCase{"T3Box37SegregatedFundLossesInBracketsOnLine17600", kSlipT3, 37, A,
                 {{kFormSch3, 17600, -A}, {kFormT1, 12700, 0}}, 0},
        SlipCase{"T3Box26OtherIncomeTo13000", kSlipT3, 26, A, {{kFormT1, 13000, A}}, A},
        SlipCase{"T3Box31QualifyingPensionTo11500", kSlipT3, 31, A, {{kFormT1, 11500, A}, {kFormT1, 13000, 0}}, A},
        SlipCase{"T3Box32OtherDividendsTo12010", kSlipT3, 32, A, {{kFormT1, 12000, A}, {kFormT1, 12010, A}}, A},
        SlipCase{"T3Box50EligibleDividendsTo12000", kSlipT3, 50, A, {{kFormT1, 12000, A}, {kFormT1, 12010, 0}}, A},
        SlipCase{"T3Box25ForeignIncomeTo12100AndT2209", kSlipT3, 25, A, {{kFormT1, 12100, A}, {kFormT2209, 61, A}}, A},
        SlipCase{"T3Box34ForeignTaxToT2209", kSlipT3, 34, 100, {{kFormT2209, 62, 100}}, 0},
        SlipCase{"T3Box38PartXII2CreditTo45600", kSlipT3, 38, 100, {{kFormT1, 45600, 100}}, 0},
        // T3 box 22 (lump-sum pension) is other income; box 24 (foreign
        // business income) is business income, gross and net, and the T2209's
        // business income; box 33 its foreign tax.
        SlipCase{"T3Box22LumpSumPensionTo13000", kSlipT3, 22, A, {{kFormT1, 13000, A}, {kFormT1, 11500, 0}}, A},
        SlipCase{"T3Box24ForeignBusinessIncomeTo13500AndT2209", kSlipT3, 24, A,
                 {{kFormT1, 13499, A}, {kFormT1, 13500, A}, {kFormT1, 13000, 0}, {kFormT2209, 63, A}}, A},
        SlipCase{"T3Box33ForeignBusinessTaxToT2209", kSlipT3, 33, 100, {{kFormT2209, 64, 100}}, 0},
        // T3 box 35: the first $10,000 of eligible death benefits is not taxed.
        SlipCase{"T3Box35DeathBenefitsAbove10000To13000", kSlipT3, 35, 12500, {{kFormT1, 13000, 2500}}, 2500},
        // T4A
        SlipCase{"T4ABox16PensionTo11500", kSlipT4A, 16, A, {{kFormT1, 11500, A}}, A},
        SlipCase{"T4ABox30PatronageTo13000", kSlipT4A, 30, A, {{kFormT1, 13000, A}}, A},
        SlipCase{"T4ABox40RESPIncomeTo13000", kSlipT4A, 40, A, {{kFormT1, 13000, A}}, A},
        SlipCase{"T4ABox42RESPAssistanceTo13000", kSlipT4A, 42, A, {{kFormT1, 13000, A}}, A},
        SlipCase{"T4ABox109UnregisteredPlanTo13000", kSlipT4A, 109, A, {{kFormT1, 13000, A}}, A},
        SlipCase{"T4ABox104ResearchGrantsTo10400", kSlipT4A, 104, A, {{kFormT1, 10400, A}}, A},
        SlipCase{"T4ABox118MedicalPremiumsTo10400", kSlipT4A, 118, A, {{kFormT1, 10400, A}}, A},
        SlipCase{"T4ABox119GroupTermLifeTo10400", kSlipT4A, 119, A, {{kFormT1, 10400, A}}, A},
        SlipCase{"T4ABox125DisabilityFromPensionTo11500", kSlipT4A, 125, A, {{kFormT1, 11500, A}}, A},
        SlipCase{"T4ABox127VeteransBenefitsTo11500", kSlipT4A, 127, A, {{kFormT1, 11500, A}}, A},
        SlipCase{"T4ABox34PensionAdjustmentTo20600", kSlipT4A, 34, A, {{kFormT1, 20600, A}}, 0},
        SlipCase{"T4ABox46DonationsToSchedule9", kSlipT4A, 46, A, {{kFormSch9, 60, A}}, 0},
        SlipCase{"T4ABox18LumpSumTo13000", kSlipT4A, 18, A, {{kFormT1, 13000, A}}, A},
        SlipCase{"T4ABox20CommissionsTo13900", kSlipT4A, 20, A, {{kFormT1, 13899, A}, {kFormT1, 13900, A}}, A},
        SlipCase{"T4ABox28OtherIncomeTo13000", kSlipT4A, 28, A, {{kFormT1, 13000, A}}, A},
        SlipCase{"T4ABox105ScholarshipAbove500To13010", kSlipT4A, 105, 1500, {{kFormT1, 13010, 1000}}, 1000},
        SlipCase{"T4ABox107WageLossTo10400", kSlipT4A, 107, A, {{kFormT1, 10400, A}}, A},
        SlipCase{"T4ABox131RDSPTo12500", kSlipT4A, 131, A, {{kFormT1, 12500, A}}, A},
        SlipCase{"T4ABox22TaxDeductedTo43700", kSlipT4A, 22, 100, {{kFormT1, 43700, 100}}, 0},
        // T4A box 24 annuities: 11500 at 65 or over, 13000 under 65.
        SlipCase{"T4ABox24AnnuitiesAt70To11500", kSlipT4A, 24, A, {{kFormT1, 11500, A}, {kFormT1, 13000, 0}}, A, 1949},
        SlipCase{"T4ABox24AnnuitiesAt39To13000", kSlipT4A, 24, A, {{kFormT1, 11500, 0}, {kFormT1, 13000, A}}, A},
        SlipCase{"T4RIFBox16UnderAge65To13000", kSlipT4RIF, 16, A, {{kFormT1, 13000, A}}, A},
        SlipCase{"T4RIFBox16At70To11500", kSlipT4RIF, 16, A, {{kFormT1, 11500, A}}, A, 1949},
        // T4RIF box 22: other income on 13000, a deduction (in brackets) on 23200.
        SlipCase{"T4RIFBox22OtherIncomeTo13000", kSlipT4RIF, 22, A, {{kFormT1, 13000, A}}, A},
        SlipCase{"T4RIFBox28TaxDeductedTo43700", kSlipT4RIF, 28, 100, {{kFormT1, 43700, 100}}, 0},
        // T4A-RCA
        SlipCase{"T4ARCABox14PaymentsTo13000", kSlipT4ARCA, 14, A, {{kFormT1, 13000, A}}, A},
        SlipCase{"T4ARCABox22TaxDeductedTo43700", kSlipT4ARCA, 22, 100, {{kFormT1, 43700, 100}}, 0},
        // T4A(OAS): pension 11300, net supplements 14600 (deducted at 25000), tax 43700.
        SlipCase{"T4AOASBox18PensionTo11300", kSlipT4AOAS, 18, A, {{kFormT1, 11300, A}}, A, 1949},
        SlipCase{"T4AOASBox22TaxDeductedTo43700", kSlipT4AOAS, 22, 100, {{kFormT1, 43700, 100}}, 0, 1949},
        SlipCase{"T4APBox20CPPBenefitsTo11400", kSlipT4AP, 20, A, {{kFormT1, 11400, A}}, A, 1949},
        SlipCase{"T4EBox14BenefitsTo11900", kSlipT4E, 14, A, {{kFormT1, 11900, A}}, A},
        SlipCase{"T4RSPBox16AnnuityTo12900", kSlipT4RSP, 16, A, {{kFormT1, 12900, A}}, A},
        SlipCase{"T4RSPBox30TaxDeductedTo43700", kSlipT4RSP, 30, 100, {{kFormT1, 43700, 100}}, 0},
        SlipCase{"T4RSPBox27HBPWithdrawalToSchedule7", kSlipT4RSP, 27, A, {{kFormSch7, 7, A}}, 0},
        SlipCase{"T4RSPBox25LLPWithdrawalToSchedule7", kSlipT4RSP, 25, A, {{kFormSch7, 6, A}}, 0},
        SlipCase{"T4RSPBox18RefundOfPremiumsTo12900", kSlipT4RSP, 18, A, {{kFormT1, 12900, A}}, A},
        SlipCase{"T4RSPBox20RefundOfExcessTo12900", kSlipT4RSP, 20, A, {{kFormT1, 12900, A}}, A},
        SlipCase{"T4RSPBox22WithdrawalsTo12900", kSlipT4RSP, 22, A, {{kFormT1, 12900, A}}, A},
        SlipCase{"T4RSPBox26DeregistrationTo12900", kSlipT4RSP, 26, A, {{kFormT1, 12900, A}}, A},
        SlipCase{"T4RSPBox28OtherIncomeTo12900", kSlipT4RSP, 28, A, {{kFormT1, 12900, A}}, A},
        SlipCase{"T4RSPBox34DeemedOnDeathTo12900", kSlipT4RSP, 34, A, {{kFormT1, 12900, A}}, A},
        SlipCase{"T4RIFBox20DeregistrationUnder65To13000", kSlipT4RIF, 20, A, {{kFormT1, 13000, A}}, A},
        SlipCase{"T4RIFBox20DeregistrationAt70To11500", kSlipT4RIF, 20, A, {{kFormT1, 11500, A}}, A, 1949},
        // PRPP: the year's contributions to Schedule 7; those made from
        // tax-exempt income to RC383.
        SlipCase{"PRPPContributionsToSchedule7", kSlipPRPP, 4, A, {{kFormSch7, 67, A}}, 0},
        SlipCase{"PRPPExemptContributionsToRC383", kSlipPRPP, 5, A, {{kFormRC383, 1, A}}, 0},
        // T4PS
        SlipCase{"T4PSBox34OtherEmploymentIncomeTo10400", kSlipT4PS, 34, A, {{kFormT1, 10400, A}}, A},
        SlipCase{"T4PSBox26EligibleDividendsTo12000", kSlipT4PS, 26, A, {{kFormT1, 12000, A}}, A},
        SlipCase{"T4PSBox30CapitalGainsTo17400", kSlipT4PS, 30, A, {{kFormSch3, 17400, A}, {kFormT1, 12700, A / 2}},
                 A / 2},
        // RC210 advance payments: line 41500, added to net federal tax (42000)
        // and so to the total payable (43500); NR4 tax withheld.
        SlipCase{"RC62Box10UCCBTo11700", kSlipRC62, 10, A, {{kFormT1, 11700, A}}, A},
        SlipCase{"RC210Box10AdvancePaymentsTo41500And42000", kSlipRC210, 10, 300,
                 {{kFormT1, 41500, 300}, {kFormT1, 42000, 300}, {kFormT1, 43500, 300}}, 0},
        // T5013: a partner's rental and self-employment income on the lines of
        // its kind (below the CPP basic exemption, so nothing is deducted).
        SlipCase{"T5013Box107RentalTo12600", kSlipT5013, 107, A, {{kFormT1, 12600, A}}, A},
        SlipCase{"T5013Box116BusinessTo13500", kSlipT5013, 116, A, {{kFormT1, 13500, A}}, A},
        SlipCase{"T5013Box120ProfessionalTo13700", kSlipT5013, 120, A, {{kFormT1, 13700, A}}, A},
        SlipCase{"T5013Box122CommissionTo13900", kSlipT5013, 122, A, {{kFormT1, 13900, A}}, A},
        SlipCase{"T5013Box124FarmingTo14100", kSlipT5013, 124, A, {{kFormT1, 14100, A}}, A},
        SlipCase{"T5013Box126FishingTo14300", kSlipT5013, 126, A, {{kFormT1, 14300, A}}, A},
        SlipCase{"T5013Box128InterestTo12100", kSlipT5013, 128, A, {{kFormT1, 12100, A}}, A},
        // T5013 credits: federal political contributions, the Part XII.2 tax credit.
        SlipCase{"T5013Box184PoliticalContributionsTo40900", kSlipT5013, 184, 400, {{kFormT1, 40900, 400}}, 0},
        SlipCase{"T5013Box209PartXII2CreditTo45600", kSlipT5013, 209, 100, {{kFormT1, 45600, 100}}, 0},
        SlipCase{"T5003LossTo67650", kSlipT5003, 3, 500, {{kFormT1, 67650, 500}}, 0},
        SlipCase{"NR4Box17TaxWithheldTo43700", kSlipNR4, 17, 100, {{kFormT1, 43700, 100}}, 0},
        SlipCase{"PRPPEmployerContributionsTo20810", kSlipPRPP, 8, 500, {{kFormT1, 20810, 500}}, 0},
        SlipCase{"T5006NetCostTo41300", kSlipT5006, 10, 2000, {{kFormT1, 41300, 2000}}, 0},
        // T4 boxes the employee's deductions and tax take.
        SlipCase{"T4Box20RPPContributionsTo20700", kSlipT4, 20, 300, {{kFormT1, 20700, 300}}, 0},
        SlipCase{"T4Box14EmploymentTo10100", kSlipT4, 14, A, {{kFormT1, 10100, A}}, A},
        SlipCase{"T4Box42CommissionsTo10120", kSlipT4, 42, A, {{kFormT1, 10120, A}}, 0},
        SlipCase{"T4Box52PensionAdjustmentTo20600", kSlipT4, 52, A, {{kFormT1, 20600, A}}, 0},
        SlipCase{"T4Box46DonationsToSchedule9", kSlipT4, 46, A, {{kFormSch9, 60, A}}, 0},
        SlipCase{"T4Box71IndianActExemptToT90", kSlipT4, 71, A, {{kFormT90, 1, A}}, 0},
        SlipCase{"T4Box44UnionDuesTo21200", kSlipT4, 44, 300, {{kFormT1, 21200, 300}}, 0},
        SlipCase{"T4Box66EligibleRetiringAllowanceTo13000", kSlipT4, 66, A, {{kFormT1, 13000, A}, {kFormT1, 10100, 0}}, A},
        SlipCase{"T4Box67NonEligibleRetiringAllowanceTo13000", kSlipT4, 67, A, {{kFormT1, 13000, A}}, A},
        SlipCase{"T4Box22TaxDeductedTo43700", kSlipT4, 22, 100, {{kFormT1, 43700, 100}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A box of the T5013 slip entered as "other information" (box code and
// amount) reaches the line of that box.
struct CodedCase {
    const char* name;
    int slipType;
    const char* code;
    double amount;
    std::vector<Arrival> arrivals;
    double totalIncome;
};

void PrintTo(const CodedCase& c, std::ostream* os) { *os << c.name; }

class CodedAmountReachesItsLine : public SlipRoadTest, public ::testing::WithParamInterface<CodedCase> {};

TEST_P(CodedAmountReachesItsLine, AfterRecalculation) {
    const CodedCase& c = GetParam();
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = Start(ret);
    CFieldForm& slip = AddSlip(p, c.slipType);
    if (c.slipType == kSlipT5013) {
        slip.SetText(900, "105", 0);  // an at-risk amount: information only
        slip.SetAmount(901, 99999, 0);
        slip.SetText(900, c.code, 1);
        slip.SetAmount(901, c.amount, 1);
    } else {  // NR4: income code and gross income
        slip.SetText(14, c.code);
        slip.SetAmount(16, c.amount);
    }
    for (int pass = 1; pass <= 2; ++pass) {
        RecalculateReturn(ret, -1, nullptr);
        ExpectArrivals(p, c.arrivals, pass);
        EXPECT_NEAR(T1Of(p).GetAmount(15000), c.totalIncome, 0.001) << "pass " << pass;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Slips, CodedAmountReachesItsLine,
    ::testing::Values(
        CodedCase{"T5013Box104LimitedPartnerBusinessTo12200", kSlipT5013, "104", A, {{kFormT1, 12200, A}}, A},
        CodedCase{"T5013Box101LimitedPartnerFarmingTo14100", kSlipT5013, "101", A, {{kFormT1, 14100, A}}, A},
        CodedCase{"T5013Box118GrossBusinessTo13499Only", kSlipT5013, "Box 118", A,
                  {{kFormT1, 13499, A}, {kFormT1, 13500, 0}}, 0},
        CodedCase{"T5013Box133EligibleDividendsTo12000", kSlipT5013, "133", A,
                  {{kFormSch4, 1, A}, {kFormT1, 12000, A}, {kFormT1, 12010, 0}}, A},
        CodedCase{"T5013Box130OtherDividendsTo12010", kSlipT5013, "130", A,
                  {{kFormSch4, 2, A}, {kFormT1, 12000, A}, {kFormT1, 12010, A}}, A},
        CodedCase{"T5013Box135ForeignIncomeTo12100", kSlipT5013, "135", A, {{kFormT1, 12100, A}, {kFormSch4, 4, A}}, A},
        CodedCase{"T5013Box171ForeignTaxToT2209", kSlipT5013, "171", 100, {{kFormT2209, 62, 100}}, 0},
        CodedCase{"T5013Box128AsOtherInformationTo12100", kSlipT5013, "128", A, {{kFormT1, 12100, A}}, A},
        CodedCase{"T5013Box110RentalTo12600", kSlipT5013, "110", A, {{kFormT1, 12600, A}}, A},
        CodedCase{"T5013Box117GrossRentalTo12599Only", kSlipT5013, "117", A, {{kFormT1, 12599, A}, {kFormT1, 12600, 0}}, 0},
        CodedCase{"T5013Box103LimitedPartnerFishingTo14300", kSlipT5013, "103", A, {{kFormT1, 14300, A}}, A},
        CodedCase{"T5013Box121GrossProfessionalTo13699Only", kSlipT5013, "121", A, {{kFormT1, 13699, A}}, 0},
        CodedCase{"T5013Box123GrossCommissionTo13899Only", kSlipT5013, "123", A, {{kFormT1, 13899, A}}, 0},
        CodedCase{"T5013Box125GrossFarmingTo14099Only", kSlipT5013, "125", A, {{kFormT1, 14099, A}}, 0},
        CodedCase{"T5013Box127GrossFishingTo14299Only", kSlipT5013, "127", A, {{kFormT1, 14299, A}}, 0},
        CodedCase{"T5013Box209AsOtherInformationTo45600", kSlipT5013, "209", 100, {{kFormT1, 45600, 100}}, 0},
        // NR4 gross income by its income code.
        CodedCase{"NR4Code39PensionTo11500", kSlipNR4, "39", A, {{kFormT1, 11500, A}}, A},
        CodedCase{"NR4Code28RRSPTo12900", kSlipNR4, "28", A, {{kFormT1, 12900, A}}, A},
        CodedCase{"NR4Code03LumpSumTo13000", kSlipNR4, "03", A, {{kFormT1, 13000, A}}, A}),
    [](const auto& info) { return std::string(info.param.name); });

// Social payments are income at 14400/14500/14600 and deducted again at
// 25000, so net income is what remains.
struct SocialCase {
    const char* name;
    int slipType;
    DWORD box;
    DWORD line;
    int province;
    int birthYear;
};

class SocialPaymentSlip : public SlipRoadTest, public ::testing::WithParamInterface<SocialCase> {};

TEST_P(SocialPaymentSlip, IsIncomeAndDeductedAgain) {
    const SocialCase& c = GetParam();
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = Start(ret, c.province, c.birthYear);
    AddSlip(p, c.slipType).SetAmount(c.box, A);
    RecalculateReturn(ret, -1, nullptr);
    RecalculateReturn(ret, -1, nullptr);
    TaxData_T1New& t1 = T1Of(p);
    EXPECT_NEAR(t1.GetAmount(c.line), A, 0.001);
    EXPECT_NEAR(t1.GetAmount(15000), A, 0.001);
    EXPECT_NEAR(t1.GetAmount(25000), A, 0.001);
    EXPECT_NEAR(t1.GetAmount(26000), 0, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Slips, SocialPaymentSlip,
                         ::testing::Values(SocialCase{"T5007Box10WorkersCompensation", kSlipT5007, 10, 14400, 9, 1980},
                                           SocialCase{"T5007Box11SocialAssistance", kSlipT5007, 11, 14500, 9, 1980},
                                           SocialCase{"ManitobaRentAssist", kSlipMBShelter, 10, 14500, 3, 1980},
                                           SocialCase{"T4AOASBox21NetSupplements", kSlipT4AOAS, 21, 14600, 9, 1949}),
                         [](const auto& info) { return std::string(info.param.name); });

// Lines the preparer types that slips also feed keep the typed part
// through repeated recalculations, and the slip part follows the slip.
TEST_F(SlipRoadTest, TypedLinesKeepTheirAmountBesideTheSlips) {
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = Start(ret);
    TaxData_T1New& t1 = T1Of(p);
    t1.SetAmount(13000, 400);  // typed: other income without a slip
    t1.SetAmount(10400, 250);  // typed: tips
    CFieldForm& t4a = AddSlip(p, kSlipT4A);
    t4a.SetAmount(28, 1000);
    RecalculateReturn(ret, -1, nullptr);
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_NEAR(t1.GetAmount(13000), 1400, 0.001);
    EXPECT_NEAR(t1.GetAmount(10400), 250, 0.001);
    EXPECT_NEAR(t1.GetAmount(15000), 1650, 0.001);

    t4a.SetAmount(28, 600);  // the slip corrected
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_NEAR(t1.GetAmount(13000), 1000, 0.001);
}

// A T4RIF box 22 in brackets is a deduction on line 23200, beside what the
// preparer typed there, and lowers net income; the slip's taxable amount
// of a person under 65 is other income.
TEST_F(SlipRoadTest, T4RIFDeductionInBracketsLowersNetIncome) {
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = Start(ret);
    TaxData_T1New& t1 = T1Of(p);
    t1.SetAmount(23200, 50);  // typed
    CFieldForm& t4rif = AddSlip(p, kSlipT4RIF);
    t4rif.SetAmount(16, 1000);
    t4rif.SetAmount(22, -300);
    for (int pass = 1; pass <= 2; ++pass) {
        RecalculateReturn(ret, -1, nullptr);
        EXPECT_NEAR(t1.GetAmount(13000), 1000, 0.001) << "pass " << pass;
        EXPECT_NEAR(t1.GetAmount(23200), 350, 0.001) << "pass " << pass;
        EXPECT_NEAR(t1.GetAmount(15000), 1000, 0.001) << "pass " << pass;
        EXPECT_NEAR(t1.GetAmount(23600), 650, 0.001) << "pass " << pass;
    }
    t4rif.SetAmount(22, 0);  // the slip corrected: only the typed amount stays
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_NEAR(t1.GetAmount(23200), 50, 0.001);
}

// The T5013's credits join what the preparer typed on their lines (and, on
// 45600, the T3's box 38) once however often the return is recalculated,
// and follow the slip when it is corrected.
TEST_F(SlipRoadTest, T5013CreditsJoinTypedAmountsOnTheirLines) {
    const struct {
        DWORD line, box;
        double typed, slip, corrected;
    } cases[] = {{40900, 184, 300, 100, 40}, {45600, 209, 50, 25, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        CTaxDataYear2004 ret;
        CIndividualTaxData2004& p = Start(ret);
        TaxData_T1New& t1 = T1Of(p);
        t1.SetAmount(c.line, c.typed);
        CFieldForm& t5013 = AddSlip(p, kSlipT5013);
        t5013.SetAmount(c.box, c.slip);
        const double t3Box38 = c.line == 45600 ? 7 : 0;
        if (t3Box38 > 0) AddSlip(p, kSlipT3).SetAmount(38, t3Box38);
        for (int pass = 1; pass <= 2; ++pass) {
            RecalculateReturn(ret, -1, nullptr);
            EXPECT_NEAR(t1.GetAmount(c.line), c.typed + c.slip + t3Box38, 0.001) << "pass " << pass;
        }
        t5013.SetAmount(c.box, c.corrected);
        RecalculateReturn(ret, -1, nullptr);
        EXPECT_NEAR(t1.GetAmount(c.line), c.typed + c.corrected + t3Box38, 0.001);
    }
}

// The deductions of a T4's "other information" area reach their line of
// taxable income and lower line 26000 without touching net income.
struct T4DeductionCase {
    const char* name;
    DWORD box;
    double amount;
    DWORD line;
};

void PrintTo(const T4DeductionCase& c, std::ostream* os) { *os << c.name; }

class T4DeductionBox : public SlipRoadTest, public ::testing::WithParamInterface<T4DeductionCase> {};

TEST_P(T4DeductionBox, LowersTaxableIncome) {
    const T4DeductionCase& c = GetParam();
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = Start(ret);
    CFieldForm& t4 = AddSlip(p, kSlipT4);
    t4.SetAmount(14, 50000);
    t4.SetAmount(c.box, c.amount);
    TaxData_T1New& t1 = T1Of(p);
    for (int pass = 1; pass <= 2; ++pass) {
        RecalculateReturn(ret, -1, nullptr);
        EXPECT_NEAR(t1.GetAmount(c.line), c.amount, 0.001) << "pass " << pass;
        EXPECT_NEAR(t1.GetAmount(26000), t1.GetAmount(23600) - c.amount, 0.001) << "pass " << pass;
    }
    t4.SetAmount(c.box, 0);  // the slip corrected: the line follows
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_NEAR(t1.GetAmount(c.line), 0, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Slips, T4DeductionBox,
                         ::testing::Values(T4DeductionCase{"Box39SecurityOptionsTo24900", 39, 1000, 24900},
                                           T4DeductionCase{"Box41SecurityOptionsTo24900", 41, 800, 24900},
                                           T4DeductionCase{"Box43ForcesAndPoliceTo24400", 43, 1500, 24400}),
                         [](const auto& info) { return std::string(info.param.name); });

// Line 20700 takes the registered pension plan contributions of the T4s
// (box 20) and the past-service contributions of the T4As (box 032): an
// employee with $2,000 in T4 box 20 and a T4A showing $1,500 in box 032
// deducts $3,500, and net income is $1,500 below the same return without
// the T4A.
TEST_F(SlipRoadTest, PastServiceContributionsOfTheT4AJoinLine20700) {
    double netIncome[2] = {};
    for (int withT4A = 0; withT4A <= 1; ++withT4A) {
        CTaxDataYear2004 ret;
        CIndividualTaxData2004& p = Start(ret);
        CFieldForm& t4 = AddSlip(p, kSlipT4);
        t4.SetAmount(14, 50000);
        t4.SetAmount(20, 2000);
        if (withT4A) AddSlip(p, kSlipT4A).SetAmount(32, 1500);
        for (int pass = 1; pass <= 2; ++pass) {
            RecalculateReturn(ret, -1, nullptr);
            EXPECT_NEAR(T1Of(p).GetAmount(20700), withT4A ? 3500.00 : 2000.00, 0.001) << "pass " << pass;
        }
        netIncome[withT4A] = T1Of(p).GetAmount(23600);
    }
    EXPECT_NEAR(netIncome[0] - netIncome[1], 1500.00, 0.001);
}

// Line 24900 holds what the preparer typed, the T4s' boxes 39 and 41 and the
// T1212's deduction, each once however often the return is recalculated; the
// minimum tax adds back the T4 part and the T1212 part.
TEST_F(SlipRoadTest, SecurityOptionsOfTheSlipsTheT1212AndATypedAmountShareLine24900) {
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = Start(ret);
    TaxData_T1New& t1 = T1Of(p);
    t1.SetAmount(24900, 300);  // typed
    CFieldForm& t4 = AddSlip(p, kSlipT4);
    t4.SetAmount(14, 80000);
    t4.SetAmount(39, 1000);
    t4.SetAmount(41, 200);
    auto* t1212 = dynamic_cast<CFieldForm*>(p.GetForm(kFormT1212, true));
    ASSERT_NE(t1212, nullptr);
    t1212->SetAmount(1, 2000);  // deferred benefits carried forward
    t1212->SetAmount(2, 1000);  // no longer deferred: half is deducted
    auto* t691 = dynamic_cast<CFieldForm*>(p.GetForm(kFormT691, true));
    ASSERT_NE(t691, nullptr);
    for (int pass = 1; pass <= 2; ++pass) {
        RecalculateReturn(ret, -1, nullptr);
        EXPECT_NEAR(t1.GetAmount(24900), 300 + 1200 + 500, 0.001) << "pass " << pass;
        EXPECT_NEAR(t691->GetAmount(68), 1200, 0.001) << "pass " << pass;
        EXPECT_NEAR(t691->GetAmount(69), 500, 0.001) << "pass " << pass;
        EXPECT_NEAR(t691->GetAmount(70), (1200 + 500) * 3.0 / 5.0, 0.001) << "pass " << pass;
    }
    t4.SetAmount(41, 0);
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_NEAR(t1.GetAmount(24900), 300 + 1000 + 500, 0.001);
    EXPECT_NEAR(t691->GetAmount(68), 1000, 0.001);
}

// The benefit slips' boxes that lower net or taxable income: the EI
// benefits repayment of a T4E whose box 7 shows 30% (line 23500, and 42200
// on the balance), the benefits repaid to the payer (T4E box 30, line
// 23200), and adult basic education tuition assistance (T4E box 21, T4A box
// 196 beyond the $500 exemption, line 25600).
TEST_F(SlipRoadTest, BenefitSlipBoxesLowerNetOrTaxableIncome) {
    const struct {
        const char* name;
        int slipType;
        std::vector<std::pair<DWORD, double>> boxes;
        std::vector<Arrival> arrivals;
    } cases[] = {
        // 23400 70,000; (70,000 - 66,375) x 30% = 1,087.50, less than 30% of box 15
        {"RepaymentAboveTheThreshold", kSlipT4E, {{14, 70000}, {15, 70000}, {7, 30}},
         {{kFormT1, 23500, 1087.50}, {kFormT1, 42200, 1087.50}, {kFormT1, 23600, 68912.50}}},
        // (70,000 - 66,375) x 30% = 1,087.50, more than 30% of box 15 (600)
        {"RepaymentLimitedToTheRegularBenefits", kSlipT4E, {{14, 70000}, {15, 2000}, {7, 30}},
         {{kFormT1, 23500, 600}, {kFormT1, 23600, 69400}}},
        {"NoRepaymentRate", kSlipT4E, {{14, 70000}, {15, 70000}},
         {{kFormT1, 23500, 0}, {kFormT1, 42200, 0}, {kFormT1, 23600, 70000}}},
        {"BelowTheThreshold", kSlipT4E, {{14, 66375}, {15, 66375}, {7, 30}}, {{kFormT1, 23500, 0}}},
        {"BenefitsRepaidToThePayer", kSlipT4E, {{14, 5000}, {30, 200}},
         {{kFormT1, 11900, 5000}, {kFormT1, 23200, 200}, {kFormT1, 23600, 4800}}},
        // Box 30 is the total of boxes 26 and 27: typed with its parts it
        // stays as printed; left blank, the parts make it.
        {"TotalRepaymentBesideItsParts", kSlipT4E, {{14, 5000}, {26, 150}, {27, 50}, {30, 200}},
         {{kFormT1, 23200, 200}, {kFormT1, 23600, 4800}}},
        {"RepaymentPartsWithoutTheTotal", kSlipT4E, {{14, 5000}, {26, 150.25}, {27, 49.50}},
         {{kFormT1, 23200, 199.75}, {kFormT1, 23600, 4800.25}}},
        {"NonTaxableTuitionAssistance", kSlipT4E, {{14, 5000}, {17, 800}, {21, 800}},
         {{kFormT1, 25600, 800}, {kFormT1, 23600, 5000}, {kFormT1, 26000, 4200}}},
        // Box 105 1,500 of which box 196 1,500: 1,000 in income, 1,000 deducted
        {"AdultBasicEducationAssistanceOfAT4A", kSlipT4A, {{105, 1500}, {196, 1500}},
         {{kFormT1, 13010, 1000}, {kFormT1, 25600, 1000}, {kFormT1, 26000, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTaxDataYear2004 ret;
        CIndividualTaxData2004& p = Start(ret);
        CFieldForm& slip = AddSlip(p, c.slipType);
        for (auto [box, amount] : c.boxes) slip.SetAmount(box, amount);
        for (int pass = 1; pass <= 2; ++pass) {
            RecalculateReturn(ret, -1, nullptr);
            ExpectArrivals(p, c.arrivals, pass);
        }
    }
}

// A T3 with both a capital gain (box 21) and segregated fund losses (box 37):
// line 17600 nets them, half the rest is taxed, and the T936 still reads the
// gain of box 21 alone.
TEST_F(SlipRoadTest, SegregatedFundLossesOfAT3ComeOffItsCapitalGains) {
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = Start(ret);
    CFieldForm& t3 = AddSlip(p, kSlipT3);
    t3.SetAmount(21, 2000);
    t3.SetAmount(37, 500);
    for (int pass = 1; pass <= 2; ++pass) {
        RecalculateReturn(ret, -1, nullptr);
        ExpectArrivals(p, {{kFormSch3, 17600, 1500}, {kFormT1, 12700, 750}, {kFormT1, 15000, 750}, {kFormT936, 68140, 2000}},
                       pass);
    }
}

// The employment code of a T4 (box 29): codes 11, 12 and 13 set the mark of
// Schedule 8 (RC381 in Quebec) that a T4 shows such a code; code 11, a
// placement agency's worker, asks for the business statement that reports
// the income. Other codes, or a code the preparer types with spaces about
// it, are read the same way as the slip prints them.
TEST_F(SlipRoadTest, EmploymentCodeOfAT4ReachesTheCPPFormAndTheChecks) {
    const struct {
        const char* code;
        int province;
        int cppForm;
        bool marked, placementCheck;
    } cases[] = {
        {"11", 9, kFormSch8, true, true},     {" 12 ", 9, kFormSch8, true, false},
        {"13", 11, kFormRC381, true, false},  {"14", 9, kFormSch8, false, false},
        {"", 9, kFormSch8, false, false},     {"\t11\r\n", 9, kFormSch8, true, true},
        {"   ", 9, kFormSch8, false, false},  {"1 1", 9, kFormSch8, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code '" << c.code << "' province " << c.province);
        CTaxDataYear2004 ret;
        CIndividualTaxData2004& p = c.province == 11 ? StartQuebecEmployee(ret) : StartEmployee(ret, c.province);
        auto* t4 = dynamic_cast<CFieldForm*>(p.Slips().front()->slip);
        ASSERT_NE(t4, nullptr);
        t4->SetText(29, c.code);
        for (int pass = 1; pass <= 2; ++pass) {
            RecalculateReturn(ret, -1, nullptr);
            auto* cppForm = dynamic_cast<CFieldForm*>(p.GetForm(c.cppForm));
            ASSERT_NE(cppForm, nullptr);
            EXPECT_EQ(cppForm->GetFlag(65), c.marked) << "pass " << pass;
        }
        EXPECT_EQ(ChecksName(p, 54126), c.placementCheck);
    }
}

// A deduction typed on line 25600 stays beside the slips' part.
TEST_F(SlipRoadTest, TypedAdditionalDeductionsKeepTheirAmountBesideTheSlips) {
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = Start(ret);
    TaxData_T1New& t1 = T1Of(p);
    t1.SetAmount(25600, 300);  // typed: income exempt under a tax treaty
    CFieldForm& t4e = AddSlip(p, kSlipT4E);
    t4e.SetAmount(14, 5000);
    t4e.SetAmount(21, 800);
    for (int pass = 1; pass <= 2; ++pass) {
        RecalculateReturn(ret, -1, nullptr);
        EXPECT_NEAR(t1.GetAmount(25600), 1100, 0.001) << "pass " << pass;
    }
    t4e.SetAmount(21, 0);
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_NEAR(t1.GetAmount(25600), 300, 0.001);
}

TEST_F(SlipRoadTest, Schedule7TransfersAndRC71DiscounterAndSchedule13ChoiceSurviveRecalculation) {
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = Start(ret);
    auto& sch7 = *dynamic_cast<CFieldForm*>(p.GetForm(kFormSch7, true));
    sch7.SetAmount(24640, 5000);
    auto& rc71 = *dynamic_cast<CFieldForm*>(p.GetForm(kFormRC71, true));
    rc71.SetText(1, "Quick Cash Ltd.");
    auto& sch13 = *dynamic_cast<CFieldForm*>(p.GetForm(kFormSch13, true));
    sch13.SetInt(11, 1);
    sch13.SetAmount(10, 12000);
    CFieldForm& t4 = AddSlip(p, kSlipT4);
    t4.SetAmount(14, 30000);
    t4.SetAmount(24, 30000);
    env.discounterCode = "D77";
    for (int pass = 1; pass <= 2; ++pass) {
        RecalculateReturn(ret, -1, nullptr);
        EXPECT_NEAR(sch7.GetAmount(24640), 5000, 0.001) << "pass " << pass;
        EXPECT_EQ(rc71.GetText(1), CString("Quick Cash Ltd.")) << "pass " << pass;
        EXPECT_EQ(rc71.GetText(3), CString("D77")) << "pass " << pass;
        EXPECT_NEAR(sch13.GetAmount(10), 12000, 0.001) << "pass " << pass;
    }
    sch13.SetInt(11, 0);  // take the T4 amount again
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_NEAR(sch13.GetAmount(10), 30000, 0.001);
}

}  // namespace

namespace {

// Interview answers reach the forms when the preparer changes an interview
// and the return recalculates for that change.
struct InterviewCase {
    const char* name;
    int wizardType;
    DWORD wizardField;
    double amount;
    std::vector<Arrival> arrivals;
};

void PrintTo(const InterviewCase& c, std::ostream* os) { *os << c.name; }

class InterviewReachesItsForm : public SlipRoadTest, public ::testing::WithParamInterface<InterviewCase> {};

TEST_P(InterviewReachesItsForm, WhenTheInterviewChanges) {
    const InterviewCase& c = GetParam();
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = Start(ret);
    CFieldForm& t4 = AddSlip(p, kSlipT4);
    t4.SetAmount(14, 40000);
    // Last year's RRSP deduction limit makes room for the contributions.
    if (c.wizardType == WIZARD_RRSP) {
        p.CreateWizardData(WIZARD_LAST_YEAR);
        auto* last = dynamic_cast<CFieldForm*>(p.GetWizardData(WIZARD_LAST_YEAR));
        last->SetAmount(WizLastYear::RRSPDeductionLimit, 12000);
        RecalculateReturn(ret, -1, last);
    }
    if (!p.GetWizardData(c.wizardType))
        p.CreateWizardData(c.wizardType);
    auto* wizard = dynamic_cast<CFieldForm*>(p.GetWizardData(c.wizardType));
    ASSERT_NE(wizard, nullptr);
    wizard->SetAmount(c.wizardField, c.amount);
    RecalculateReturn(ret, -1, wizard);
    ExpectArrivals(p, c.arrivals);
}

INSTANTIATE_TEST_SUITE_P(
    Interviews, InterviewReachesItsForm,
    ::testing::Values(
        // Medical expenses of $5,000 (line 33099, the total) less 3% of net income
        // 40,000 (1,200): 33200 = 3,800.
        InterviewCase{"MedicalExpensesToTheT1", WIZARD_MEDICAL, WizMedical::SelfMedical, 5000,
                      {{kFormT1, T1F::SelfMedical, 5000}, {kFormT1, 33099, 5000}, {kFormT1, 33200, 3800}}},
        InterviewCase{"DonationsToSchedule9", WIZARD_GENERAL, WizGeneral::CharitableDonations, 1000,
                      {{kFormSch9, 1, 1000}}},
        InterviewCase{"StudentLoanInterestTo31900", WIZARD_GENERAL, WizGeneral::StudentLoanInterest, 500,
                      {{kFormT1, 31900, 500}}},
        // Federal political contributions of 300: 75% of the first 400 is the credit, 225.
        InterviewCase{"PoliticalContributionsTo40900And41000", WIZARD_GENERAL, WizGeneral::PoliticalContributions, 300,
                      {{kFormT1, 40900, 300}, {kFormT1, 41000, 225}}},
        InterviewCase{"RRSPContributionsToSchedule7AndLine20800", WIZARD_RRSP, WizRRSP::ContribMarchDec, 2000,
                      {{kFormSch7, 24500, 2000}, {kFormSch7, 2, 12000}, {kFormT1, 20800, 2000}}},
        // Last year's non-capital losses applied against this year's income.
        InterviewCase{"LastYearsNonCapitalLossesTo25200", WIZARD_LAST_YEAR, WizLastYear::NonCapitalLosses, 300,
                      {{kFormT1, 25200, 300}}},
        // Last year's unused tuition of 5,000 makes Schedule 11, where it is
        // carried forward and claimed in full against tax on 40,000 (32300).
        InterviewCase{"LastYearsUnusedTuitionToSchedule11And32300", WIZARD_LAST_YEAR,
                      WizLastYear::TuitionCarryForward, 5000,
                      {{kFormSch11, 1, 5000}, {kFormSch11, 32300, 5000}, {kFormT1, 32300, 5000}}}),
    [](const auto& info) { return std::string(info.param.name); });

// PRPP contributions typed on the RRSP page stay on Schedule 7 beside those
// of the PRPP receipts: $1,000 typed and a receipt of $500 (March 2 to
// December 31, 2019), within last year's room of 12,000, deduct $1,500 on
// line 20800, and the typed $1,000 is still there after recalculation.
TEST_F(SlipRoadTest, TypedPRPPContributionsStayBesideTheReceipts) {
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = Start(ret);
    AddSlip(p, kSlipT4).SetAmount(14, 40000);
    AddSlip(p, kSlipPRPP).SetAmount(4, 500);
    p.CreateWizardData(WIZARD_LAST_YEAR);
    auto* last = dynamic_cast<CFieldForm*>(p.GetWizardData(WIZARD_LAST_YEAR));
    last->SetAmount(WizLastYear::RRSPDeductionLimit, 12000);
    RecalculateReturn(ret, -1, last);
    p.CreateWizardData(WIZARD_RRSP);
    auto* rrsp = dynamic_cast<CFieldForm*>(p.GetWizardData(WIZARD_RRSP));
    rrsp->SetAmount(WizRRSP::PRPPContrib, 1000);
    RecalculateReturn(ret, -1, rrsp);
    for (int pass = 1; pass <= 2; ++pass) {
        ExpectArrivals(p, {{kFormSch7, 24620, 1000}, {kFormSch7, 67, 500}, {kFormT1, 20800, 1500}}, pass);
        EXPECT_NEAR(rrsp->GetAmount(WizRRSP::PRPPContrib), 1000, 0.001) << "pass " << pass;
        RecalculateReturn(ret, -1, nullptr);
    }
}

}  // namespace

namespace {

// A pension split moves the share of the tax deducted that goes with the
// split amount: pension 20,000 with 3,000 deducted, half split: each spouse
// shows 1,500 at line 43700.
TEST_F(SlipRoadTest, PensionSplitMovesItsShareOfTheTaxDeducted) {
    CTaxDataYear2004 ret;
    StartCoupleBorn(ret, 1949, 1951);
    CIndividualTaxData2004& pensioner = ret.Taxpayer();
    CIndividualTaxData2004& transferee = ret.Spouse();
    CFieldForm& t4a = AddSlip(pensioner, kSlipT4A);
    t4a.SetAmount(16, 20000);
    t4a.SetAmount(22, 3000);
    auto& election = *dynamic_cast<CFieldForm*>(pensioner.GetForm(kFormT1032, true));
    transferee.GetForm(kFormT1032, true);
    election.SetInt(1, 0);  // pensioner
    election.SetAmount(4, 10000);
    election.SetInt(10, 1);
    for (int run = 1; run <= 2; ++run) {
        RecalculateReturn(ret, -1, &election);
        EXPECT_NEAR(T1Of(pensioner).GetAmount(21000), 10000, 0.001) << "run " << run;
        EXPECT_NEAR(T1Of(transferee).GetAmount(11600), 10000, 0.001) << "run " << run;
        EXPECT_NEAR(T1Of(pensioner).GetAmount(43700), 1500, 0.001) << "run " << run;
        EXPECT_NEAR(T1Of(transferee).GetAmount(43700), 1500, 0.001) << "run " << run;
    }
}

}  // namespace

namespace {

// What each spouse's return needs of the other for adjusted net income
// and the date of entry comes across in the exchange.
TEST_F(SlipRoadTest, ExchangeCarriesAdjustedNetIncomePartsAndTheDateOfEntry) {
    CTaxDataYear2004 ret;
    StartCoupleBorn(ret, 1980, 1982);
    CIndividualTaxData2004& taxpayer = ret.Taxpayer();
    CIndividualTaxData2004& spouse = ret.Spouse();
    T1Of(spouse).SetDate(T1F::EntryDate, COleDateTime(2019, 3, 15, 0, 0, 0));
    AddSlip(spouse, kSlipT4A).SetAmount(131, 900);  // RDSP income, line 12500
    T1Of(spouse).SetAmount(21300, 250);             // UCCB repayment
    RecalculateReturn(ret, -1, nullptr);
    TaxData_T1New& t1 = T1Of(taxpayer);
    EXPECT_NEAR(t1.GetAmount(T1F::SpouseANIDeducted), 900, 0.001);
    EXPECT_NEAR(t1.GetAmount(T1F::SpouseANIAddedBack), 250, 0.001);
    EXPECT_EQ(t1.GetDate(T1F::SpouseEntryDate), COleDateTime(2019, 3, 15, 0, 0, 0));
}

}  // namespace

namespace {

// A member of the clergy whose employer provides the residence: box 30 of
// the T4 (12,000, already in box 14) is deducted at line 23100 through the
// T1223, up to the remuneration: net income 40,000 - 12,000 = 28,000.
TEST_F(SlipRoadTest, ClergyResidenceOnTheT4ReachesLine23100) {
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = Start(ret);
    CFieldForm& t4 = AddSlip(p, kSlipT4);
    t4.SetAmount(14, 40000);
    t4.SetAmount(30, 12000);
    auto& t1223 = *dynamic_cast<CFieldForm*>(p.GetForm(kFormT1223, true));
    t1223.SetAmount(7, 40000);  // remuneration from the qualifying employment
    for (int pass = 1; pass <= 2; ++pass) {
        RecalculateReturn(ret, -1, nullptr);
        ExpectArrivals(p, {{kFormT1223, 60, 12000}, {kFormT1, 23100, 12000}, {kFormT1, 23600, 28000}}, pass);
    }
    t1223.SetAmount(10, 500);  // a further residence value the preparer enters
    RecalculateReturn(ret, -1, nullptr);
    ExpectArrivals(p, {{kFormT1, 23100, 12500}});
}

}  // namespace

namespace {

// Employment income exempt under the Indian Act (T4 box 71) makes the T1's
// answer yes, and the summary carries the answer and the exempt income; an
// ordinary T4 leaves both at 0.
TEST_F(SlipRoadTest, ExemptIncomeBlockReachesTheSummary) {
    for (double exempt : {20000.0, 0.0}) {
        CTaxDataYear2004 ret;
        CIndividualTaxData2004& p = Start(ret);
        CFieldForm& t4 = AddSlip(p, kSlipT4);
        t4.SetAmount(14, 20000);
        t4.SetAmount(71, exempt);
        RecalculateReturn(ret, -1, nullptr);
        auto* summary = dynamic_cast<CFieldForm*>(p.GetForm(kFormSummary));
        ASSERT_NE(summary, nullptr);
        EXPECT_EQ(T1Of(p).GetInt(T1F::ExemptIncomeFlag), exempt > 0 ? 1 : 0);
        EXPECT_EQ(summary->GetInt(T1KSF::ExemptIncomeAnswer), exempt > 0 ? 1 : 0) << exempt;
        EXPECT_NEAR(summary->GetAmount(T1KSF::ExemptIncome), exempt, 0.001);
    }
}

// Stage 2 reads the slip totals stage 1 of the same pass built: a box
// edited, a slip added or removed between two recalculations moves what
// stage 2 posts (here the exempt employment income of T4 box 71) on either
// person of a couple, whichever person is current.
TEST_F(SlipRoadTest, SlipEditedBetweenRecalculationsMovesWhatStageTwoPosts) {
    for (bool spouseCurrent : {false, true}) {
        SCOPED_TRACE(spouseCurrent ? "spouse current" : "taxpayer current");
        CTaxDataYear2004 ret;
        StartCoupleBorn(ret, 1980, 1982);
        ret.SetSpouseCurrent(spouseCurrent);
        ASSERT_TRUE(ret.IsCoupled());
        for (CIndividualTaxData2004* p : {&ret.Taxpayer(), &ret.Spouse()}) {
            CFieldForm& first = AddSlip(*p, kSlipT4);
            first.SetAmount(14, 20000);
            first.SetAmount(71, 5000);
            const auto exempt = [&] { return T1Of(*p).GetAmount(T1C::ExemptIncomeTotal); };
            RecalculateReturn(ret, -1, nullptr);
            EXPECT_NEAR(exempt(), 5000, 0.001);
            first.SetAmount(71, 8000);
            RecalculateReturn(ret, -1, &first);
            EXPECT_NEAR(exempt(), 8000, 0.001) << "box edited";
            CFieldForm& second = AddSlip(*p, kSlipT4);
            second.SetAmount(71, 1000);
            RecalculateReturn(ret, -1, &second);
            EXPECT_NEAR(exempt(), 9000, 0.001) << "slip added";
            p->RemoveSlip(&first);
            RecalculateReturn(ret, -1, nullptr);
            EXPECT_NEAR(exempt(), 1000, 0.001) << "slip removed";
        }
    }
}

}  // namespace
