// Whole 2019 returns of an investor and of employees whose income lands a
// cent either side of a surtax, health premium or levy threshold, worked by
// hand from the CRA T1, Schedule 1 and each jurisdiction's form 428 (and
// 479), recalculated through the installed recalculation with the real form
// library and provincial modules.
//
// The investor: single, born 1 June 1975, no employment income, no tax
// deducted, no climate action incentive claimed. The preparer types the
// actual amounts of the dividends; the slips work out the taxable amounts.
//   T5 (bank)     box 13 interest 52,017.33
//   T5 (company)  box 24 eligible dividends 2,400.00 -> box 25 x 138% = 3,312.00
//                 box 10 other dividends    1,200.00 -> box 11 x 115% = 1,380.00
//   T3 (trust)    box 49 eligible dividends 2,500.00 -> box 50 x 138% = 3,450.00
//                 box 23 other dividends      400.00 -> box 32 x 115% =   460.00
//   12000 taxable dividends 3,312 + 1,380 + 3,450 + 460 = 8,602.00
//   12010 other than eligible 1,380 + 460 = 1,840.00; eligible 6,762.00
//   12100 interest 52,017.33
//   15000 = 23600 = 26000 = 8,602.00 + 52,017.33 = 60,619.33
//   35000 basic personal amount 12,069 x 15% = 1,810.35 (no CPP, EI or
//     Canada employment amount)
//   40400 47,630 x 15% = 7,144.50 + (60,619.33 - 47,630) x 20.5% = 2,662.81 -> 9,807.31
//   40425 6,762 x 15.0198% = 1,015.64 + 1,840 x 9.0301% = 166.15 -> 1,181.79
//   42900 = 42000 9,807.31 - 1,810.35 - 1,181.79 = 6,815.17
//   43500 = 42000 + 42800; nothing deducted: 48500 = 43500 - 47900
// Quebec: no provincial tax here; the refundable abatement 44000 is 16.5% of
//   42900: 1,124.50; 43500 6,815.17; 48500 6,815.17 - 1,124.50 = 5,690.67
//
// The provincial tax of each jurisdiction: Part A on 60,619.33 (each column
// to the cent), less the basic personal amount at the lowest rate (line
// 58040, no other Part B amount), less the dividend tax credit (line 61520,
// its eligible rate on 6,762 and its other rate on 1,840, each to the cent).
// At 60,619.33 no low-income reduction applies: BC 464 - 3.56% x
// (60,619.33 - 20,668) < 0; NS 300 - 5% x (60,619.33 - 15,000) < 0;
// PE 350 - 5% x (60,619.33 - 17,000) < 0; Ontario 2 x 244 is below its tax;
// Manitoba's family tax benefit (2,065 - 9% x 60,619.33) < 0 and its
// personal tax credit 195 - 1% x 60,619.33 < 0; NL 850 - 16% x
// (60,619.33 - 20,354) < 0; NB 665 - 3% x (60,619.33 - 17,630) < 0. Yukon's
// low-income family tax credit is not worked out (README): its row assumes
// none at this income.
#include <gtest/gtest.h>

#include "calc/tests/RecalculatedReturnTest.h"
#include "platform/forms/FormTypes.h"
#include "platform/provinces/common/ProvinceTable.h"
#include "platform/provinces/common/ProvincialFormFields.h"

namespace {

constexpr int kNewfoundland = 5, kNovaScotia = 6, kOntario = 9, kPrinceEdwardIsland = 10;

int Form428Of(int province) { return FindProvinceRow(province) ? FindProvinceRow(province)->form428 : 0; }

CFieldForm& AddSlip(CIndividualTaxData2004& p, int type) {
    return *dynamic_cast<CFieldForm*>(p.InsertSlip(type, p.NewId(), 0)->slip);
}

// A 428 line the case is about beyond 61520 (0: none).
struct FormLine {
    DWORD field = 0;
    double amount = 0;
};

struct InvestorCase {
    const char* name;
    int province;
    double l61520, l42800, l47900, l48500;
    FormLine also = {};
    double l44000 = 0;
};

void PrintTo(const InvestorCase& c, std::ostream* os) { *os << c.name; }

class InvestorReturn : public RecalculatedReturnTest, public ::testing::WithParamInterface<InvestorCase> {
protected:
    // The investor of the file's comment, resident in the province.
    CIndividualTaxData2004& StartInvestor(CTaxDataYear2004& ret, int province) {
        StartTaxpayer(ret, province);
        CIndividualTaxData2004& p = ret.Taxpayer();
        T1Of(p).SetDate(T1F::BirthDate, COleDateTime(1975, 6, 1, 0, 0, 0));
        NoClimateActionIncentive(p);
        AddSlip(p, kSlipT5).SetAmount(13, 52017.33);
        CFieldForm& company = AddSlip(p, kSlipT5);
        company.SetAmount(24, 2400);
        company.SetAmount(10, 1200);
        CFieldForm& trust = AddSlip(p, kSlipT3);
        trust.SetAmount(49, 2500);
        trust.SetAmount(23, 400);
        return p;
    }
};

TEST_P(InvestorReturn, DividendsAndInterestFromTheSlipsToTheCent) {
    const InvestorCase& c = GetParam();
    CTaxDataYear2004 ret;
    CIndividualTaxData2004& p = StartInvestor(ret, c.province);
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        RecalculateReturn(ret, -1, nullptr);
        TaxData_T1New& t1 = T1Of(p);
        const double l43500 = 6815.17 + c.l42800;
        const std::pair<int, double> lines[] = {
            {12000, 8602.00}, {12010, 1840.00}, {12100, 52017.33}, {15000, 60619.33}, {23600, 60619.33},
            {26000, 60619.33}, {35000, 1810.35}, {40425, 1181.79}, {42000, 6815.17}, {42800, c.l42800},
            {43500, l43500},   {44000, c.l44000}, {47900, c.l47900}, {48400, 0},       {48500, c.l48500}};
        ExpectAmounts(t1, lines);
        if (const int form428 = Form428Of(c.province)) {
            CFieldForm& f = FormOf(p, form428);
            EXPECT_NEAR(f.GetLineAmount(61520), c.l61520, 0.001);
            EXPECT_NEAR(f.GetLineAmount(42800), c.l42800, 0.001);
            if (c.also.field)
                EXPECT_NEAR(f.GetAmount(c.also.field), c.also.amount, 0.001) << "field " << c.also.field;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Jurisdictions, InvestorReturn,
    ::testing::Values(
        // AB428: 60,619.33 x 10% = 6,061.93; 19,369 x 10% = 1,936.90;
        //   61520 6,762 x 10% (676.20) + 1,840 x 2.18% (40.11) = 716.31; 42800 3,408.72;
        //   43500 10,223.89
        InvestorCase{"Alberta", 1, 716.31, 3408.72, 0, 10223.89},
        // BC428: 40,707 x 5.06% = 2,059.77 + 19,912.33 x 7.7% = 1,533.25 -> 3,593.02;
        //   10,682 x 5.06% = 540.51; 61520 6,762 x 12% (811.44) + 1,840 x 1.96% (36.06) = 847.50;
        //   42800 2,205.01; 43500 9,020.18
        InvestorCase{"BritishColumbia", 2, 847.50, 2205.01, 0, 9020.18},
        // MB428: 32,670 x 10.8% = 3,528.36 + 27,949.33 x 12.75% = 3,563.54 -> 7,091.90;
        //   9,626 x 10.8% = 1,039.61; 61520 6,762 x 8% (540.96) + 1,840 x 0.7835% (14.42) = 555.38;
        //   42800 5,496.91; 43500 12,312.08
        InvestorCase{"Manitoba", 3, 555.38, 5496.91, 0, 12312.08},
        // NB428: 42,592 x 9.68% = 4,122.91 + 18,027.33 x 14.82% = 2,671.65 -> 6,794.56;
        //   10,264 x 9.68% = 993.56; 61520 6,762 x 14% (946.68) + 1,840 x 2.75% (50.60) = 997.28;
        //   42800 4,803.72; 43500 11,618.89
        InvestorCase{"NewBrunswick", 4, 997.28, 4803.72, 0, 11618.89},
        // NL428: 37,591 x 8.7% = 3,270.42 + 23,028.33 x 14.5% = 3,339.11 -> 6,609.53;
        //   9,414 x 8.7% = 819.02; 61520 6,762 x 5.4% (365.15) + 1,840 x 3.5% (64.40) = 429.55;
        //   tax 5,360.96; deficit reduction levy on 60,619.33: 200 + the lesser of 100 and
        //   10% x 619.33 = 261.93; 42800 5,622.89; 43500 12,438.06
        InvestorCase{"NewfoundlandAndLabrador", kNewfoundland, 429.55, 5622.89, 0, 12438.06,
                     {Prov428F::DeficitReductionLevy, 261.93}},
        // NS428: 29,590 x 8.79% = 2,600.96 + 29,590 x 14.95% = 4,423.71 + 1,439.33 x 16.67%
        //   = 239.94 -> 7,264.61; 58040 8,481 + 3,000 - 6% x (60,619.33 - 25,000) (2,137.16)
        //   = 9,343.84 x 8.79% = 821.32; 61520 6,762 x 8.85% (598.44) + 1,840 x 2.99% (55.02)
        //   = 653.46; 42800 5,789.83; 43500 12,605.00
        InvestorCase{"NovaScotia", kNovaScotia, 653.46, 5789.83, 0, 12605.00, {58040, 9343.84}},
        // NT428: 43,137 x 5.9% = 2,545.08 + 17,482.33 x 8.6% = 1,503.48 -> 4,048.56;
        //   14,811 x 5.9% = 873.85; 61520 6,762 x 11.5% (777.63) + 1,840 x 6% (110.40) = 888.03;
        //   42800 2,286.68; NT479: 12,000 x 2.6% (312) + 36,000 x 1.25% (450) + 12,619.33 x 1%
        //   (126.19) = 888.19, no supplement (350 is less); 43500 9,101.85; owing 8,213.66
        InvestorCase{"NorthwestTerritories", 7, 888.03, 2286.68, 888.19, 8213.66},
        // NU428: 45,414 x 4% = 1,816.56 + 15,205.33 x 7% = 1,064.37 -> 2,880.93;
        //   16,000 x 4% = 640.00; 61520 6,762 x 5.51% (372.59) + 1,840 x 2.61% (48.02) = 420.61;
        //   42800 1,820.32; NU479: 60,619.33 x 2% = 1,212.39 (below 1,500);
        //   43500 8,635.49; owing 7,423.10
        InvestorCase{"Nunavut", 8, 420.61, 1820.32, 1212.39, 7423.10},
        // ON428: 43,906 x 5.05% = 2,217.25 + 16,713.33 x 9.15% = 1,529.27 -> 3,746.52;
        //   10,582 x 5.05% = 534.39; Ontario tax 3,212.13, no surtax (below 4,740);
        //   61520 6,762 x 10% (676.20) + 1,840 x 3.2863% (60.47) = 736.67; 2,475.46;
        //   no tax reduction, no LIFT credit (no employment income); health premium
        //   450 + 25% x 12,619.33, at most 600; 42800 3,075.46; 43500 9,890.63
        InvestorCase{"Ontario", kOntario, 736.67, 3075.46, 0, 9890.63, {Prov428F::HealthPremium, 600.00}},
        // PE428: 31,984 x 9.8% = 3,134.43 + 28,635.33 x 13.8% = 3,951.68 -> 7,086.11;
        //   9,160 x 9.8% = 897.68; 61520 6,762 x 10.5% (710.01) + 1,840 x 2.74% (50.42) = 760.43;
        //   42800 5,428.00 (no surtax below 12,500); 43500 12,243.17
        InvestorCase{"PrinceEdwardIsland", kPrinceEdwardIsland, 760.43, 5428.00, 0, 12243.17},
        // SK428: 45,225 x 10.5% = 4,748.63 + 15,394.33 x 12.5% = 1,924.29 -> 6,672.92;
        //   16,065 x 10.5% = 1,686.83; 61520 6,762 x 11% (743.82) + 1,840 x 3.362% (61.86)
        //   = 805.68; 42800 4,180.41; 43500 10,995.58
        InvestorCase{"Saskatchewan", 12, 805.68, 4180.41, 0, 10995.58},
        // YT428: 47,630 x 6.4% = 3,048.32 + 12,989.33 x 9% = 1,169.04 -> 4,217.36;
        //   12,069 x 6.4% = 772.42; 61520 6,762 x 12.02% (812.79) + 1,840 x 2.3% (42.32) = 855.11;
        //   42800 2,589.83; 43500 9,405.00
        InvestorCase{"Yukon", 13, 855.11, 2589.83, 0, 9405.00},
        // Quebec: the federal part with the abatement, no 428.
        InvestorCase{"Quebec", 11, 0, 0, 0, 5690.67, {}, 1124.50}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// An employee whose taxable income or provincial tax lands a cent either
// side of a threshold, and a little past it where the amount has grown by
// a dollar (a cent past it, a rate of a cent rounds to nothing, so only
// the row past it fails when the threshold moves): single, born 1 June
// 1980, one T4 (box 14, also the insurable and pensionable earnings), no
// tax deducted.
//   Below the 2019 maximum pensionable earnings (57,400): CPP (box 14 -
//     3,500) x 5.1%; its enhanced part (line 22215) 0.15/5.1 of it, the rest
//     base (line 30800); EI box 14 x 1.62%, at most 860.22.
//   Above it: CPP 2,748.90 (22215 80.85, 30800 2,668.05), EI 860.22.
//   26000 = box 14 - line 22215.
// Each 428's Part B: its basic personal amount + 30800 + 31200.
//   ON428 Part C: Ontario tax = Part A - credits; surtax 20% over 4,740 and
//     36% over 6,067; tax reduction 2 x 244 less the tax; LIFT credit (ON428-A)
//     5.05% of employment income, at most 850, less 10% of net income over
//     30,000; health premium on taxable income: 6% over 20,000 (at most 300),
//     300 + 6% over 36,000 (at most 450), 450 + 25% over 48,000 (at most 600),
//     600 + 25% over 72,000 (at most 750), 750 + 25% over 200,000 (at most 900).
//   PE428: surtax 10% of the tax over 12,500.
//   NL428: the deficit reduction levy on taxable income, nil to 50,000; each
//     band (over 50,000, 55,000, 60,000, 65,000, 70,000, 75,000, 80,000, 100,000,
//     125,000, 175,000, 250,000, then every 50,000 to 600,000) is 100 above the
//     one before, plus the lesser of 100 and 10% of the income over its start.
struct ThresholdCase {
    const char* name;
    int province;
    double box14, box16, box18;
    double l26000;
    DWORD field;  // the 428 field the threshold is about
    double fieldAmount;
    double l42800;
};

void PrintTo(const ThresholdCase& c, std::ostream* os) { *os << c.name; }

class ThresholdReturn : public RecalculatedReturnTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(ThresholdReturn, ACentEitherSide) {
    const ThresholdCase& c = GetParam();
    CTaxDataYear2004 ret;
    StartTaxpayer(ret, c.province);
    CIndividualTaxData2004& p = ret.Taxpayer();
    T1Of(p).SetDate(T1F::BirthDate, COleDateTime(1980, 6, 1, 0, 0, 0));
    NoClimateActionIncentive(p);
    AddT4(p, c.box14, c.box16, c.box18, 0);
    RecalculateReturn(ret, -1, nullptr);
    EXPECT_NEAR(T1Of(p).GetAmount(26000), c.l26000, 0.001);
    CFieldForm& f = FormOf(p, Form428Of(c.province));
    EXPECT_NEAR(f.GetAmount(c.field), c.fieldAmount, 0.001);
    EXPECT_NEAR(T1Of(p).GetAmount(42800), c.l42800, 0.001);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, ThresholdReturn,
    ::testing::Values(
        // Ontario health premium
        // T4 20,024.78: CPP 842.76 (22215 24.79, 30800 817.97), EI 324.40; 26000 19,999.99
        //   Part A 1,010.00 - 11,724.37 x 5.05% (592.08) = 417.92; reduction 70.08; LIFT 347.84; premium 0.00; 42800 0.00
        ThresholdCase{"OntarioPremiumBelow20000", kOntario, 20024.78, 842.76, 324.40, 19999.99, Prov428F::HealthPremium, 0.00, 0.00},
        // T4 20,024.80: CPP 842.76 (22215 24.79, 30800 817.97), EI 324.40; 26000 20,000.01
        //   Part A 1,010.00 - 11,724.37 x 5.05% (592.08) = 417.92; reduction 70.08; LIFT 347.84; premium 0.00; 42800 0.00
        ThresholdCase{"OntarioPremiumAbove20000", kOntario, 20024.80, 842.76, 324.40, 20000.01, Prov428F::HealthPremium, 0.00, 0.00},
        // T4 20,041.48: CPP 843.62 (22215 24.81, 30800 818.81), EI 324.67; 26000 20,016.67
        //   Part A 1,010.84 - 11,725.48 x 5.05% (592.14) = 418.70; reduction 488 - 418.70 = 69.30; LIFT 349.40; premium 6% x 16.67 = 1.00; 42800 1.00
        ThresholdCase{"OntarioPremiumPast20000", kOntario, 20041.48, 843.62, 324.67, 20016.67, Prov428F::HealthPremium, 1.00, 1.00},
        // T4 36,048.81: CPP 1,659.99 (22215 48.82, 30800 1,611.17), EI 583.99; 26000 35,999.99
        //   Part A 1,818.00 - 12,777.16 x 5.05% (645.25) = 1,172.75; LIFT 250.00; premium 300.00; 42800 1,222.75
        ThresholdCase{"OntarioPremiumBelow36000", kOntario, 36048.81, 1659.99, 583.99, 35999.99, Prov428F::HealthPremium, 300.00, 1222.75},
        // T4 36,048.83: CPP 1,659.99 (22215 48.82, 30800 1,611.17), EI 583.99; 26000 36,000.01
        //   Part A 1,818.00 - 12,777.16 x 5.05% (645.25) = 1,172.75; LIFT 250.00; premium 300.00; 42800 1,222.75
        ThresholdCase{"OntarioPremiumAbove36000", kOntario, 36048.83, 1659.99, 583.99, 36000.01, Prov428F::HealthPremium, 300.00, 1222.75},
        // T4 36,065.52: CPP 1,660.84 (22215 48.85, 30800 1,611.99), EI 584.26; 26000 36,016.67
        //   Part A 1,818.84 - 12,778.25 x 5.05% (645.30) = 1,173.54; LIFT 248.33; premium 300.00 + 6% x 16.67 = 301.00; 42800 1,226.21
        ThresholdCase{"OntarioPremiumPast36000", kOntario, 36065.52, 1660.84, 584.26, 36016.67, Prov428F::HealthPremium, 301.00, 1226.21},
        // T4 48,066.84: CPP 2,272.91 (22215 66.85, 30800 2,206.06), EI 778.68; 26000 47,999.99
        //   Part A 2,591.85 - 13,566.74 x 5.05% (685.12) = 1,906.73; premium 450.00; 42800 2,356.73
        ThresholdCase{"OntarioPremiumBelow48000", kOntario, 48066.84, 2272.91, 778.68, 47999.99, Prov428F::HealthPremium, 450.00, 2356.73},
        // T4 48,066.86: CPP 2,272.91 (22215 66.85, 30800 2,206.06), EI 778.68; 26000 48,000.01
        //   Part A 2,591.85 - 13,566.74 x 5.05% (685.12) = 1,906.73; premium 450.00; 42800 2,356.73
        ThresholdCase{"OntarioPremiumAbove48000", kOntario, 48066.86, 2272.91, 778.68, 48000.01, Prov428F::HealthPremium, 450.00, 2356.73},
        // T4 48,070.86: CPP 2,273.11 (22215 66.86, 30800 2,206.25), EI 778.75; 26000 48,004.00
        //   Part A 2,592.22 - 13,567.00 x 5.05% (685.13) = 1,907.09; premium 450.00 + 25% x 4.00 = 451.00; 42800 2,358.09
        ThresholdCase{"OntarioPremiumPast48000", kOntario, 48070.86, 2273.11, 778.75, 48004.00, Prov428F::HealthPremium, 451.00, 2358.09},
        // T4 72,080.84 (CPP, EI at the maxima; 22215 80.85); 26000 71,999.99
        //   Part A 4,787.85 - 14,110.27 x 5.05% (712.57) = 4,075.28; premium 600.00; 42800 4,675.28
        ThresholdCase{"OntarioPremiumBelow72000", kOntario, 72080.84, 2748.90, 860.22, 71999.99, Prov428F::HealthPremium, 600.00, 4675.28},
        // T4 72,080.86 (CPP, EI at the maxima; 22215 80.85); 26000 72,000.01
        //   Part A 4,787.85 - 14,110.27 x 5.05% (712.57) = 4,075.28; premium 600.00; 42800 4,675.28
        ThresholdCase{"OntarioPremiumAbove72000", kOntario, 72080.86, 2748.90, 860.22, 72000.01, Prov428F::HealthPremium, 600.00, 4675.28},
        // T4 72,084.85 (CPP, EI at the maxima; 22215 80.85); 26000 72,004.00
        //   Part A 4,788.22 - 14,110.27 x 5.05% (712.57) = 4,075.65; premium 600.00 + 25% x 4.00 = 601.00; 42800 4,676.65
        ThresholdCase{"OntarioPremiumPast72000", kOntario, 72084.85, 2748.90, 860.22, 72004.00, Prov428F::HealthPremium, 601.00, 4676.65},
        // T4 200,080.84 (CPP, EI at the maxima; 22215 80.85); 26000 199,999.99
        //   Part A 19,254.81 - 14,110.27 x 5.05% (712.57) = 18,542.24; surtax 7,251.54; premium 750.00; 42800 26,543.78
        ThresholdCase{"OntarioPremiumBelow200000", kOntario, 200080.84, 2748.90, 860.22, 199999.99, Prov428F::HealthPremium, 750.00, 26543.78},
        // T4 200,080.86 (CPP, EI at the maxima; 22215 80.85); 26000 200,000.01
        //   Part A 19,254.81 - 14,110.27 x 5.05% (712.57) = 18,542.24; surtax 7,251.54; premium 750.00; 42800 26,543.78
        ThresholdCase{"OntarioPremiumAbove200000", kOntario, 200080.86, 2748.90, 860.22, 200000.01, Prov428F::HealthPremium, 750.00, 26543.78},
        // T4 200,084.85 (CPP, EI at the maxima; 22215 80.85); 26000 200,004.00
        //   Part A 19,255.30 - 14,110.27 x 5.05% (712.57) = 18,542.73; surtax 7,251.81; premium 750.00 + 25% x 4.00 = 751.00; 42800 26,545.54
        ThresholdCase{"OntarioPremiumPast200000", kOntario, 200084.85, 2748.90, 860.22, 200004.00, Prov428F::HealthPremium, 751.00, 26545.54},
        // Ontario surtax
        // T4 79,345.38 (CPP, EI at the maxima; 22215 80.85); 26000 79,264.53
        //   Part A 5,452.56 - 14,110.27 x 5.05% (712.57) = 4,739.99; premium 750.00; 42800 5,489.99
        ThresholdCase{"OntarioSurtaxBelow4740", kOntario, 79345.38, 2748.90, 860.22, 79264.53, Prov428F::Surtax, 0.00, 5489.99},
        // T4 79,345.61 (CPP, EI at the maxima; 22215 80.85); 26000 79,264.76
        //   Part A 5,452.58 - 14,110.27 x 5.05% (712.57) = 4,740.01; premium 750.00; 42800 5,490.01
        ThresholdCase{"OntarioSurtaxAbove4740", kOntario, 79345.61, 2748.90, 860.22, 79264.76, Prov428F::Surtax, 0.00, 5490.01},
        // T4 79,400.13 (CPP, EI at the maxima; 22215 80.85); 26000 79,319.28
        //   Part A 5,457.57 - 14,110.27 x 5.05% (712.57) = 4,745.00; surtax 20% x 5.00 = 1.00; premium 750.00; 42800 5,496.00
        ThresholdCase{"OntarioSurtaxPast4740", kOntario, 79400.13, 2748.90, 860.22, 79319.28, Prov428F::Surtax, 1.00, 5496.00},
        // T4 92,775.72 (CPP, EI at the maxima; 22215 80.85); 26000 92,694.87
        //   Part A 6,779.56 - 14,110.27 x 5.05% (712.57) = 6,066.99; surtax 265.40; premium 750.00; 42800 7,082.39
        ThresholdCase{"OntarioSurtaxBelow6067", kOntario, 92775.72, 2748.90, 860.22, 92694.87, Prov428F::Surtax, 265.40, 7082.39},
        // T4 92,775.89 (CPP, EI at the maxima; 22215 80.85); 26000 92,695.04
        //   Part A 6,779.58 - 14,110.27 x 5.05% (712.57) = 6,067.01; surtax 265.40; premium 750.00; 42800 7,082.41
        ThresholdCase{"OntarioSurtaxAbove6067", kOntario, 92775.89, 2748.90, 860.22, 92695.04, Prov428F::Surtax, 265.40, 7082.41},
        // T4 92,800.71 (CPP, EI at the maxima; 22215 80.85); 26000 92,719.86
        //   Part A 6,782.35 - 14,110.27 x 5.05% (712.57) = 6,069.78; surtax 20% x 1,329.78 (265.96) + 36% x 2.78 (1.00) = 266.96; premium 750.00; 42800 7,086.74
        ThresholdCase{"OntarioSurtaxPast6067", kOntario, 92800.71, 2748.90, 860.22, 92719.86, Prov428F::Surtax, 266.96, 7086.74},
        // Prince Edward Island surtax
        // T4 101,146.11 (CPP, EI at the maxima; 22215 80.85); 26000 101,065.26
        //   Part A 13,743.44 - 12,688.27 x 9.8% (1,243.45) = 12,499.99; surtax 0.00; 42800 12,499.99
        ThresholdCase{"PrinceEdwardIslandSurtaxBelow12500", kPrinceEdwardIsland, 101146.11, 2748.90, 860.22, 101065.26, Prov428F::Surtax, 0.00, 12499.99},
        // T4 101,146.23 (CPP, EI at the maxima; 22215 80.85); 26000 101,065.38
        //   Part A 13,743.46 - 12,688.27 x 9.8% (1,243.45) = 12,500.01; surtax 0.00; 42800 12,500.01
        ThresholdCase{"PrinceEdwardIslandSurtaxAbove12500", kPrinceEdwardIsland, 101146.23, 2748.90, 860.22, 101065.38, Prov428F::Surtax, 0.00, 12500.01},
        // T4 101,206.05 (CPP, EI at the maxima; 22215 80.85); 26000 101,125.20
        //   Part A 13,753.45 - 12,688.27 x 9.8% (1,243.45) = 12,510.00; surtax 10% x 10.00 = 1.00; 42800 12,511.00
        ThresholdCase{"PrinceEdwardIslandSurtaxPast12500", kPrinceEdwardIsland, 101206.05, 2748.90, 860.22, 101125.20, Prov428F::Surtax, 1.00, 12511.00},
        // Newfoundland and Labrador deficit reduction levy
        // T4 50,069.84: CPP 2,375.06 (22215 69.85, 30800 2,305.21), EI 811.13; 26000 49,999.99
        //   Part A 5,069.72 - 12,530.34 x 8.7% (1,090.14) = 3,979.58; levy 0.00; 42800 3,979.58
        ThresholdCase{"NewfoundlandLevyBelow50000", kNewfoundland, 50069.84, 2375.06, 811.13, 49999.99, Prov428F::DeficitReductionLevy, 0.00, 3979.58},
        // T4 50,069.86: CPP 2,375.06 (22215 69.85, 30800 2,305.21), EI 811.13; 26000 50,000.01
        //   Part A 5,069.73 - 12,530.34 x 8.7% (1,090.14) = 3,979.59; levy 0.00; 42800 3,979.59
        ThresholdCase{"NewfoundlandLevyAbove50000", kNewfoundland, 50069.86, 2375.06, 811.13, 50000.01, Prov428F::DeficitReductionLevy, 0.00, 3979.59},
        // T4 50,079.87: CPP 2,375.57 (22215 69.87, 30800 2,305.70), EI 811.29; 26000 50,010.00
        //   Part A 5,071.18 - 12,530.99 x 8.7% (1,090.20) = 3,980.98; levy 0.00 + 10% x 10.00 = 1.00; 42800 3,981.98
        ThresholdCase{"NewfoundlandLevyPast50000", kNewfoundland, 50079.87, 2375.57, 811.29, 50010.00, Prov428F::DeficitReductionLevy, 1.00, 3981.98},
        // T4 55,077.36: CPP 2,630.45 (22215 77.37, 30800 2,553.08), EI 860.22; 26000 54,999.99
        //   Part A 5,794.72 - 12,827.30 x 8.7% (1,115.98) = 4,678.74; levy 100.00; 42800 4,778.74
        ThresholdCase{"NewfoundlandLevyBelow55000", kNewfoundland, 55077.36, 2630.45, 860.22, 54999.99, Prov428F::DeficitReductionLevy, 100.00, 4778.74},
        // T4 55,077.38: CPP 2,630.45 (22215 77.37, 30800 2,553.08), EI 860.22; 26000 55,000.01
        //   Part A 5,794.73 - 12,827.30 x 8.7% (1,115.98) = 4,678.75; levy 100.00; 42800 4,778.75
        ThresholdCase{"NewfoundlandLevyAbove55000", kNewfoundland, 55077.38, 2630.45, 860.22, 55000.01, Prov428F::DeficitReductionLevy, 100.00, 4778.75},
        // T4 55,087.38: CPP 2,630.96 (22215 77.38, 30800 2,553.58), EI 860.22; 26000 55,010.00
        //   Part A 5,796.18 - 12,827.80 x 8.7% (1,116.02) = 4,680.16; levy 100.00 + 10% x 10.00 = 101.00; 42800 4,781.16
        ThresholdCase{"NewfoundlandLevyPast55000", kNewfoundland, 55087.38, 2630.96, 860.22, 55010.00, Prov428F::DeficitReductionLevy, 101.00, 4781.16},
        // T4 60,080.84 (CPP, EI at the maxima; 22215 80.85); 26000 59,999.99
        //   Part A 6,519.72 - 12,942.27 x 8.7% (1,125.98) = 5,393.74; levy 200.00; 42800 5,593.74
        ThresholdCase{"NewfoundlandLevyBelow60000", kNewfoundland, 60080.84, 2748.90, 860.22, 59999.99, Prov428F::DeficitReductionLevy, 200.00, 5593.74},
        // T4 60,080.86 (CPP, EI at the maxima; 22215 80.85); 26000 60,000.01
        //   Part A 6,519.73 - 12,942.27 x 8.7% (1,125.98) = 5,393.75; levy 200.00; 42800 5,593.75
        ThresholdCase{"NewfoundlandLevyAbove60000", kNewfoundland, 60080.86, 2748.90, 860.22, 60000.01, Prov428F::DeficitReductionLevy, 200.00, 5593.75},
        // T4 60,090.85 (CPP, EI at the maxima; 22215 80.85); 26000 60,010.00
        //   Part A 6,521.18 - 12,942.27 x 8.7% (1,125.98) = 5,395.20; levy 200.00 + 10% x 10.00 = 201.00; 42800 5,596.20
        ThresholdCase{"NewfoundlandLevyPast60000", kNewfoundland, 60090.85, 2748.90, 860.22, 60010.00, Prov428F::DeficitReductionLevy, 201.00, 5596.20},
        // T4 65,080.84 (CPP, EI at the maxima; 22215 80.85); 26000 64,999.99
        //   Part A 7,244.72 - 12,942.27 x 8.7% (1,125.98) = 6,118.74; levy 300.00; 42800 6,418.74
        ThresholdCase{"NewfoundlandLevyBelow65000", kNewfoundland, 65080.84, 2748.90, 860.22, 64999.99, Prov428F::DeficitReductionLevy, 300.00, 6418.74},
        // T4 65,080.86 (CPP, EI at the maxima; 22215 80.85); 26000 65,000.01
        //   Part A 7,244.73 - 12,942.27 x 8.7% (1,125.98) = 6,118.75; levy 300.00; 42800 6,418.75
        ThresholdCase{"NewfoundlandLevyAbove65000", kNewfoundland, 65080.86, 2748.90, 860.22, 65000.01, Prov428F::DeficitReductionLevy, 300.00, 6418.75},
        // T4 65,090.85 (CPP, EI at the maxima; 22215 80.85); 26000 65,010.00
        //   Part A 7,246.18 - 12,942.27 x 8.7% (1,125.98) = 6,120.20; levy 300.00 + 10% x 10.00 = 301.00; 42800 6,421.20
        ThresholdCase{"NewfoundlandLevyPast65000", kNewfoundland, 65090.85, 2748.90, 860.22, 65010.00, Prov428F::DeficitReductionLevy, 301.00, 6421.20},
        // T4 70,080.84 (CPP, EI at the maxima; 22215 80.85); 26000 69,999.99
        //   Part A 7,969.72 - 12,942.27 x 8.7% (1,125.98) = 6,843.74; levy 400.00; 42800 7,243.74
        ThresholdCase{"NewfoundlandLevyBelow70000", kNewfoundland, 70080.84, 2748.90, 860.22, 69999.99, Prov428F::DeficitReductionLevy, 400.00, 7243.74},
        // T4 70,080.86 (CPP, EI at the maxima; 22215 80.85); 26000 70,000.01
        //   Part A 7,969.73 - 12,942.27 x 8.7% (1,125.98) = 6,843.75; levy 400.00; 42800 7,243.75
        ThresholdCase{"NewfoundlandLevyAbove70000", kNewfoundland, 70080.86, 2748.90, 860.22, 70000.01, Prov428F::DeficitReductionLevy, 400.00, 7243.75},
        // T4 70,090.85 (CPP, EI at the maxima; 22215 80.85); 26000 70,010.00
        //   Part A 7,971.18 - 12,942.27 x 8.7% (1,125.98) = 6,845.20; levy 400.00 + 10% x 10.00 = 401.00; 42800 7,246.20
        ThresholdCase{"NewfoundlandLevyPast70000", kNewfoundland, 70090.85, 2748.90, 860.22, 70010.00, Prov428F::DeficitReductionLevy, 401.00, 7246.20},
        // T4 75,080.84 (CPP, EI at the maxima; 22215 80.85); 26000 74,999.99
        //   Part A 8,694.72 - 12,942.27 x 8.7% (1,125.98) = 7,568.74; levy 500.00; 42800 8,068.74
        ThresholdCase{"NewfoundlandLevyBelow75000", kNewfoundland, 75080.84, 2748.90, 860.22, 74999.99, Prov428F::DeficitReductionLevy, 500.00, 8068.74},
        // T4 75,080.86 (CPP, EI at the maxima; 22215 80.85); 26000 75,000.01
        //   Part A 8,694.73 - 12,942.27 x 8.7% (1,125.98) = 7,568.75; levy 500.00; 42800 8,068.75
        ThresholdCase{"NewfoundlandLevyAbove75000", kNewfoundland, 75080.86, 2748.90, 860.22, 75000.01, Prov428F::DeficitReductionLevy, 500.00, 8068.75},
        // T4 75,090.85 (CPP, EI at the maxima; 22215 80.85); 26000 75,010.00
        //   Part A 8,696.18 - 12,942.27 x 8.7% (1,125.98) = 7,570.20; levy 500.00 + 10% x 10.00 = 501.00; 42800 8,071.20
        ThresholdCase{"NewfoundlandLevyPast75000", kNewfoundland, 75090.85, 2748.90, 860.22, 75010.00, Prov428F::DeficitReductionLevy, 501.00, 8071.20},
        // T4 80,080.84 (CPP, EI at the maxima; 22215 80.85); 26000 79,999.99
        //   Part A 9,482.37 - 12,942.27 x 8.7% (1,125.98) = 8,356.39; levy 600.00; 42800 8,956.39
        ThresholdCase{"NewfoundlandLevyBelow80000", kNewfoundland, 80080.84, 2748.90, 860.22, 79999.99, Prov428F::DeficitReductionLevy, 600.00, 8956.39},
        // T4 80,080.86 (CPP, EI at the maxima; 22215 80.85); 26000 80,000.01
        //   Part A 9,482.37 - 12,942.27 x 8.7% (1,125.98) = 8,356.39; levy 600.00; 42800 8,956.39
        ThresholdCase{"NewfoundlandLevyAbove80000", kNewfoundland, 80080.86, 2748.90, 860.22, 80000.01, Prov428F::DeficitReductionLevy, 600.00, 8956.39},
        // T4 80,090.85 (CPP, EI at the maxima; 22215 80.85); 26000 80,010.00
        //   Part A 9,483.95 - 12,942.27 x 8.7% (1,125.98) = 8,357.97; levy 600.00 + 10% x 10.00 = 601.00; 42800 8,958.97
        ThresholdCase{"NewfoundlandLevyPast80000", kNewfoundland, 80090.85, 2748.90, 860.22, 80010.00, Prov428F::DeficitReductionLevy, 601.00, 8958.97},
        // T4 100,080.84 (CPP, EI at the maxima; 22215 80.85); 26000 99,999.99
        //   Part A 12,642.37 - 12,942.27 x 8.7% (1,125.98) = 11,516.39; levy 700.00; 42800 12,216.39
        ThresholdCase{"NewfoundlandLevyBelow100000", kNewfoundland, 100080.84, 2748.90, 860.22, 99999.99, Prov428F::DeficitReductionLevy, 700.00, 12216.39},
        // T4 100,080.86 (CPP, EI at the maxima; 22215 80.85); 26000 100,000.01
        //   Part A 12,642.37 - 12,942.27 x 8.7% (1,125.98) = 11,516.39; levy 700.00; 42800 12,216.39
        ThresholdCase{"NewfoundlandLevyAbove100000", kNewfoundland, 100080.86, 2748.90, 860.22, 100000.01, Prov428F::DeficitReductionLevy, 700.00, 12216.39},
        // T4 100,090.85 (CPP, EI at the maxima; 22215 80.85); 26000 100,010.00
        //   Part A 12,643.95 - 12,942.27 x 8.7% (1,125.98) = 11,517.97; levy 700.00 + 10% x 10.00 = 701.00; 42800 12,218.97
        ThresholdCase{"NewfoundlandLevyPast100000", kNewfoundland, 100090.85, 2748.90, 860.22, 100010.00, Prov428F::DeficitReductionLevy, 701.00, 12218.97},
        // T4 125,080.84 (CPP, EI at the maxima; 22215 80.85); 26000 124,999.99
        //   Part A 16,592.37 - 12,942.27 x 8.7% (1,125.98) = 15,466.39; levy 800.00; 42800 16,266.39
        ThresholdCase{"NewfoundlandLevyBelow125000", kNewfoundland, 125080.84, 2748.90, 860.22, 124999.99, Prov428F::DeficitReductionLevy, 800.00, 16266.39},
        // T4 125,080.86 (CPP, EI at the maxima; 22215 80.85); 26000 125,000.01
        //   Part A 16,592.37 - 12,942.27 x 8.7% (1,125.98) = 15,466.39; levy 800.00; 42800 16,266.39
        ThresholdCase{"NewfoundlandLevyAbove125000", kNewfoundland, 125080.86, 2748.90, 860.22, 125000.01, Prov428F::DeficitReductionLevy, 800.00, 16266.39},
        // T4 125,090.85 (CPP, EI at the maxima; 22215 80.85); 26000 125,010.00
        //   Part A 16,593.95 - 12,942.27 x 8.7% (1,125.98) = 15,467.97; levy 800.00 + 10% x 10.00 = 801.00; 42800 16,268.97
        ThresholdCase{"NewfoundlandLevyPast125000", kNewfoundland, 125090.85, 2748.90, 860.22, 125010.00, Prov428F::DeficitReductionLevy, 801.00, 16268.97},
        // T4 175,080.84 (CPP, EI at the maxima; 22215 80.85); 26000 174,999.99
        //   Part A 25,104.01 - 12,942.27 x 8.7% (1,125.98) = 23,978.03; levy 900.00; 42800 24,878.03
        ThresholdCase{"NewfoundlandLevyBelow175000", kNewfoundland, 175080.84, 2748.90, 860.22, 174999.99, Prov428F::DeficitReductionLevy, 900.00, 24878.03},
        // T4 175,080.86 (CPP, EI at the maxima; 22215 80.85); 26000 175,000.01
        //   Part A 25,104.01 - 12,942.27 x 8.7% (1,125.98) = 23,978.03; levy 900.00; 42800 24,878.03
        ThresholdCase{"NewfoundlandLevyAbove175000", kNewfoundland, 175080.86, 2748.90, 860.22, 175000.01, Prov428F::DeficitReductionLevy, 900.00, 24878.03},
        // T4 175,090.85 (CPP, EI at the maxima; 22215 80.85); 26000 175,010.00
        //   Part A 25,105.74 - 12,942.27 x 8.7% (1,125.98) = 23,979.76; levy 900.00 + 10% x 10.00 = 901.00; 42800 24,880.76
        ThresholdCase{"NewfoundlandLevyPast175000", kNewfoundland, 175090.85, 2748.90, 860.22, 175010.00, Prov428F::DeficitReductionLevy, 901.00, 24880.76},
        // T4 250,080.84 (CPP, EI at the maxima; 22215 80.85); 26000 249,999.99
        //   Part A 38,699.88 - 12,942.27 x 8.7% (1,125.98) = 37,573.90; levy 1,000.00; 42800 38,573.90
        ThresholdCase{"NewfoundlandLevyBelow250000", kNewfoundland, 250080.84, 2748.90, 860.22, 249999.99, Prov428F::DeficitReductionLevy, 1000.00, 38573.90},
        // T4 250,080.86 (CPP, EI at the maxima; 22215 80.85); 26000 250,000.01
        //   Part A 38,699.88 - 12,942.27 x 8.7% (1,125.98) = 37,573.90; levy 1,000.00; 42800 38,573.90
        ThresholdCase{"NewfoundlandLevyAbove250000", kNewfoundland, 250080.86, 2748.90, 860.22, 250000.01, Prov428F::DeficitReductionLevy, 1000.00, 38573.90},
        // T4 250,090.85 (CPP, EI at the maxima; 22215 80.85); 26000 250,010.00
        //   Part A 38,701.71 - 12,942.27 x 8.7% (1,125.98) = 37,575.73; levy 1,000.00 + 10% x 10.00 = 1,001.00; 42800 38,576.73
        ThresholdCase{"NewfoundlandLevyPast250000", kNewfoundland, 250090.85, 2748.90, 860.22, 250010.00, Prov428F::DeficitReductionLevy, 1001.00, 38576.73},
        // T4 300,080.84 (CPP, EI at the maxima; 22215 80.85); 26000 299,999.99
        //   Part A 47,849.88 - 12,942.27 x 8.7% (1,125.98) = 46,723.90; levy 1,100.00; 42800 47,823.90
        ThresholdCase{"NewfoundlandLevyBelow300000", kNewfoundland, 300080.84, 2748.90, 860.22, 299999.99, Prov428F::DeficitReductionLevy, 1100.00, 47823.90},
        // T4 300,080.86 (CPP, EI at the maxima; 22215 80.85); 26000 300,000.01
        //   Part A 47,849.88 - 12,942.27 x 8.7% (1,125.98) = 46,723.90; levy 1,100.00; 42800 47,823.90
        ThresholdCase{"NewfoundlandLevyAbove300000", kNewfoundland, 300080.86, 2748.90, 860.22, 300000.01, Prov428F::DeficitReductionLevy, 1100.00, 47823.90},
        // T4 300,090.85 (CPP, EI at the maxima; 22215 80.85); 26000 300,010.00
        //   Part A 47,851.71 - 12,942.27 x 8.7% (1,125.98) = 46,725.73; levy 1,100.00 + 10% x 10.00 = 1,101.00; 42800 47,826.73
        ThresholdCase{"NewfoundlandLevyPast300000", kNewfoundland, 300090.85, 2748.90, 860.22, 300010.00, Prov428F::DeficitReductionLevy, 1101.00, 47826.73},
        // T4 350,080.84 (CPP, EI at the maxima; 22215 80.85); 26000 349,999.99
        //   Part A 56,999.88 - 12,942.27 x 8.7% (1,125.98) = 55,873.90; levy 1,200.00; 42800 57,073.90
        ThresholdCase{"NewfoundlandLevyBelow350000", kNewfoundland, 350080.84, 2748.90, 860.22, 349999.99, Prov428F::DeficitReductionLevy, 1200.00, 57073.90},
        // T4 350,080.86 (CPP, EI at the maxima; 22215 80.85); 26000 350,000.01
        //   Part A 56,999.88 - 12,942.27 x 8.7% (1,125.98) = 55,873.90; levy 1,200.00; 42800 57,073.90
        ThresholdCase{"NewfoundlandLevyAbove350000", kNewfoundland, 350080.86, 2748.90, 860.22, 350000.01, Prov428F::DeficitReductionLevy, 1200.00, 57073.90},
        // T4 350,090.85 (CPP, EI at the maxima; 22215 80.85); 26000 350,010.00
        //   Part A 57,001.71 - 12,942.27 x 8.7% (1,125.98) = 55,875.73; levy 1,200.00 + 10% x 10.00 = 1,201.00; 42800 57,076.73
        ThresholdCase{"NewfoundlandLevyPast350000", kNewfoundland, 350090.85, 2748.90, 860.22, 350010.00, Prov428F::DeficitReductionLevy, 1201.00, 57076.73},
        // T4 400,080.84 (CPP, EI at the maxima; 22215 80.85); 26000 399,999.99
        //   Part A 66,149.88 - 12,942.27 x 8.7% (1,125.98) = 65,023.90; levy 1,300.00; 42800 66,323.90
        ThresholdCase{"NewfoundlandLevyBelow400000", kNewfoundland, 400080.84, 2748.90, 860.22, 399999.99, Prov428F::DeficitReductionLevy, 1300.00, 66323.90},
        // T4 400,080.86 (CPP, EI at the maxima; 22215 80.85); 26000 400,000.01
        //   Part A 66,149.88 - 12,942.27 x 8.7% (1,125.98) = 65,023.90; levy 1,300.00; 42800 66,323.90
        ThresholdCase{"NewfoundlandLevyAbove400000", kNewfoundland, 400080.86, 2748.90, 860.22, 400000.01, Prov428F::DeficitReductionLevy, 1300.00, 66323.90},
        // T4 400,090.85 (CPP, EI at the maxima; 22215 80.85); 26000 400,010.00
        //   Part A 66,151.71 - 12,942.27 x 8.7% (1,125.98) = 65,025.73; levy 1,300.00 + 10% x 10.00 = 1,301.00; 42800 66,326.73
        ThresholdCase{"NewfoundlandLevyPast400000", kNewfoundland, 400090.85, 2748.90, 860.22, 400010.00, Prov428F::DeficitReductionLevy, 1301.00, 66326.73},
        // T4 450,080.84 (CPP, EI at the maxima; 22215 80.85); 26000 449,999.99
        //   Part A 75,299.88 - 12,942.27 x 8.7% (1,125.98) = 74,173.90; levy 1,400.00; 42800 75,573.90
        ThresholdCase{"NewfoundlandLevyBelow450000", kNewfoundland, 450080.84, 2748.90, 860.22, 449999.99, Prov428F::DeficitReductionLevy, 1400.00, 75573.90},
        // T4 450,080.86 (CPP, EI at the maxima; 22215 80.85); 26000 450,000.01
        //   Part A 75,299.88 - 12,942.27 x 8.7% (1,125.98) = 74,173.90; levy 1,400.00; 42800 75,573.90
        ThresholdCase{"NewfoundlandLevyAbove450000", kNewfoundland, 450080.86, 2748.90, 860.22, 450000.01, Prov428F::DeficitReductionLevy, 1400.00, 75573.90},
        // T4 450,090.85 (CPP, EI at the maxima; 22215 80.85); 26000 450,010.00
        //   Part A 75,301.71 - 12,942.27 x 8.7% (1,125.98) = 74,175.73; levy 1,400.00 + 10% x 10.00 = 1,401.00; 42800 75,576.73
        ThresholdCase{"NewfoundlandLevyPast450000", kNewfoundland, 450090.85, 2748.90, 860.22, 450010.00, Prov428F::DeficitReductionLevy, 1401.00, 75576.73},
        // T4 500,080.84 (CPP, EI at the maxima; 22215 80.85); 26000 499,999.99
        //   Part A 84,449.88 - 12,942.27 x 8.7% (1,125.98) = 83,323.90; levy 1,500.00; 42800 84,823.90
        ThresholdCase{"NewfoundlandLevyBelow500000", kNewfoundland, 500080.84, 2748.90, 860.22, 499999.99, Prov428F::DeficitReductionLevy, 1500.00, 84823.90},
        // T4 500,080.86 (CPP, EI at the maxima; 22215 80.85); 26000 500,000.01
        //   Part A 84,449.88 - 12,942.27 x 8.7% (1,125.98) = 83,323.90; levy 1,500.00; 42800 84,823.90
        ThresholdCase{"NewfoundlandLevyAbove500000", kNewfoundland, 500080.86, 2748.90, 860.22, 500000.01, Prov428F::DeficitReductionLevy, 1500.00, 84823.90},
        // T4 500,090.85 (CPP, EI at the maxima; 22215 80.85); 26000 500,010.00
        //   Part A 84,451.71 - 12,942.27 x 8.7% (1,125.98) = 83,325.73; levy 1,500.00 + 10% x 10.00 = 1,501.00; 42800 84,826.73
        ThresholdCase{"NewfoundlandLevyPast500000", kNewfoundland, 500090.85, 2748.90, 860.22, 500010.00, Prov428F::DeficitReductionLevy, 1501.00, 84826.73},
        // T4 550,080.84 (CPP, EI at the maxima; 22215 80.85); 26000 549,999.99
        //   Part A 93,599.88 - 12,942.27 x 8.7% (1,125.98) = 92,473.90; levy 1,600.00; 42800 94,073.90
        ThresholdCase{"NewfoundlandLevyBelow550000", kNewfoundland, 550080.84, 2748.90, 860.22, 549999.99, Prov428F::DeficitReductionLevy, 1600.00, 94073.90},
        // T4 550,080.86 (CPP, EI at the maxima; 22215 80.85); 26000 550,000.01
        //   Part A 93,599.88 - 12,942.27 x 8.7% (1,125.98) = 92,473.90; levy 1,600.00; 42800 94,073.90
        ThresholdCase{"NewfoundlandLevyAbove550000", kNewfoundland, 550080.86, 2748.90, 860.22, 550000.01, Prov428F::DeficitReductionLevy, 1600.00, 94073.90},
        // T4 550,090.85 (CPP, EI at the maxima; 22215 80.85); 26000 550,010.00
        //   Part A 93,601.71 - 12,942.27 x 8.7% (1,125.98) = 92,475.73; levy 1,600.00 + 10% x 10.00 = 1,601.00; 42800 94,076.73
        ThresholdCase{"NewfoundlandLevyPast550000", kNewfoundland, 550090.85, 2748.90, 860.22, 550010.00, Prov428F::DeficitReductionLevy, 1601.00, 94076.73},
        // T4 600,080.84 (CPP, EI at the maxima; 22215 80.85); 26000 599,999.99
        //   Part A 102,749.88 - 12,942.27 x 8.7% (1,125.98) = 101,623.90; levy 1,700.00; 42800 103,323.90
        ThresholdCase{"NewfoundlandLevyBelow600000", kNewfoundland, 600080.84, 2748.90, 860.22, 599999.99, Prov428F::DeficitReductionLevy, 1700.00, 103323.90},
        // T4 600,080.86 (CPP, EI at the maxima; 22215 80.85); 26000 600,000.01
        //   Part A 102,749.88 - 12,942.27 x 8.7% (1,125.98) = 101,623.90; levy 1,700.00; 42800 103,323.90
        ThresholdCase{"NewfoundlandLevyAbove600000", kNewfoundland, 600080.86, 2748.90, 860.22, 600000.01, Prov428F::DeficitReductionLevy, 1700.00, 103323.90},
        // T4 600,090.85 (CPP, EI at the maxima; 22215 80.85); 26000 600,010.00
        //   Part A 102,751.71 - 12,942.27 x 8.7% (1,125.98) = 101,625.73; levy 1,700.00 + 10% x 10.00 = 1,701.00; 42800 103,326.73
        ThresholdCase{"NewfoundlandLevyPast600000", kNewfoundland, 600090.85, 2748.90, 860.22, 600010.00, Prov428F::DeficitReductionLevy, 1701.00, 103326.73}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
