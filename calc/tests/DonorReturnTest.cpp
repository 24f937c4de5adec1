// Donors with medical expenses: whole 2019 returns worked out by hand from
// the CRA forms (T1, Schedule 1, Schedule 9 and each jurisdiction's 428),
// recalculated through the installed recalculation with the real form
// library and provincial modules. The preparer types the gifts on Schedule 9
// and the medical expenses on the return's medical expenses field; the
// employee is the one of RecalculatedReturnTest (T4 box 14 $60,000.05, CPP
// and EI at their 2019 maxima, $11,000 income tax deducted).
//
// Common federal part (RecalculateWholeReturnTest.cpp works the rest):
//   23600 = 26000 = 59,919.20; Schedule 1 tax on it 9,663.79
//   33500 before medical expenses 12,069 + 2,668.05 + 860.22 + 1,222 = 16,819.27
//   medical floor (line 33099 worksheet): lesser of 3% x 59,919.20 = 1,797.58 and 2,352
//   Schedule 9 net income limit 75% x 59,919.20 = 44,939.40 (not reached);
//     taxable income below 210,371, so nothing is credited at 33%
//
// Return A: gifts 1,500, medical expenses 3,000
//   33099 3,000.00; 33200 3,000 - 1,797.58 = 1,202.42
//   34000 1,500.00; 34900 200 x 15% = 30.00 + 1,300 x 29% = 377.00 -> 407.00
//   33500 16,819.27 + 1,202.42 = 18,021.69; 33800 x 15% = 2,703.25
//   35000 2,703.25 + 407.00 = 3,110.25; 42000 9,663.79 - 3,110.25 = 6,553.54
// Return B: gifts 160 (only part of the first 200), medical expenses 1,750
// (below the federal floor)
//   33099 1,750.00; 33200 nil; 34000 160.00; 34900 160 x 15% = 24.00
//   33500 16,819.27; 33800 2,522.89; 35000 2,546.89; 42000 9,663.79 - 2,546.89 = 7,116.90
//
// Each 428 (2019): 58689 = line 33099, the expenses themselves; the next
// row is the province's own floor, the lesser of its dollar figure and 3%
// of line 23600 (1,797.58), and the row after it the expenses less the
// floor ("after the floor" below, nil when negative); 58729 nil (no other
// dependants); 58769 = that row + 58729. 58969 = the first 200 of
// the gifts claimed (line 34000, not the federal credit of 34900) at the
// lowest rate plus the rest at the form's second rate, each rounded to the
// cent. 58800 = the credit amounts of the single employee (the province's
// basic amount, CPP 2,668.05, EI 860.22; Yukon also the employment amount
// 1,222 on 58310) + 58769. 42800 = the Part A tax on 59,919.20 (worked in
// RecalculateWholeReturnTest.cpp) - 58800 x lowest rate - 58969, plus what
// Part C adds. At this income no low-income, family or tax reduction and no
// surtax applies (as for the single employee there). Refund (48400) or
// balance owing (48500) = 11,000 + 47900 - (42000 + 42800).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "calc/tests/RecalculatedReturnTest.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/T1Fields.h"
#include "platform/provinces/common/ProvincialFormFields.h"

namespace {

// What the preparer types and the federal lines it gives.
struct DonorReturn {
    double gifts, medical;
    double l33200, l34900, l35000, l42000;
};

constexpr DonorReturn kAboveTheFirstTier{1500, 3000, 1202.42, 407.00, 3110.25, 6553.54};
constexpr DonorReturn kWithinTheFirstTier{160, 1750, 0, 24.00, 2546.89, 7116.90};

// One jurisdiction's 428 and the return's bottom lines.
struct DonorCase {
    const char* name;
    int province;
    double medicalAfterFloor, l58969, l42800, l48400, l48500;
    double l47900 = 0;  // form 479 credits
};

void PrintTo(const DonorCase& c, std::ostream* os) { *os << c.name; }

class DonorReturnTest : public RecalculatedReturnTest {
protected:
    // The employee of the file's comment with the gifts typed on Schedule 9
    // and the medical expenses on the return.
    CIndividualTaxData2004& StartDonor(CTaxDataYear2004& ret, int province, const DonorReturn& r) {
        CIndividualTaxData2004& p =
            province == kQuebec ? StartQuebecEmployee(ret) : StartEmployee(ret, province);
        FormOf(p, kFormSch9).SetAmount(1, r.gifts);
        T1Of(p).SetAmount(T1F::SelfMedical, r.medical);
        return p;
    }

    static void ExpectFederalLines(CIndividualTaxData2004& p, const DonorReturn& r) {
        TaxData_T1New& t1 = T1Of(p);
        const std::pair<int, double> lines[] = {{23600, 59919.20}, {26000, 59919.20}, {33099, r.medical},
                                                {33200, r.l33200},  {34900, r.l34900},  {35000, r.l35000},
                                                {42000, r.l42000}};
        ExpectAmounts(t1, lines);
        EXPECT_NEAR(FormOf(p, kFormSch9).GetAmount(34000), r.gifts, 0.001) << "Schedule 9 line 34000";
    }

    void CheckDonor(const DonorReturn& r, const DonorCase& c) {
        CTaxDataYear2004 ret;
        CIndividualTaxData2004& p = StartDonor(ret, c.province, r);
        // A second recalculation must find the same lines (nothing added twice).
        for (int pass = 1; pass <= 2; ++pass) {
            SCOPED_TRACE(pass);
            RecalculateReturn(ret, -1, nullptr);
            ExpectPass(p, r, c);
        }
    }

    static void ExpectPass(CIndividualTaxData2004& p, const DonorReturn& r, const DonorCase& c) {
        ExpectFederalLines(p, r);
        CFieldForm& form428 = FormOf(p, TaxFormOf(c.province));
        const std::pair<int, double> formLines[] = {{58689, r.medical},
                                                    {58729, 0},
                                                    {58769, c.medicalAfterFloor},
                                                    {58969, c.l58969},
                                                    {42800, c.l42800}};
        for (auto [line, amount] : formLines)
            EXPECT_NEAR(form428.GetLineAmount(line), amount, 0.001) << "428 line " << line;
        EXPECT_NEAR(form428.GetAmount(Prov428F::MedicalAboveFloor), c.medicalAfterFloor, 0.001);
        if (c.medicalAfterFloor > 0) {
            EXPECT_NEAR(form428.GetAmount(Prov428F::MedicalFloor), r.medical - c.medicalAfterFloor, 0.001);
        }
        TaxData_T1New& t1 = T1Of(p);
        const std::pair<int, double> lines[] = {{42800, c.l42800}, {43500, r.l42000 + c.l42800},
                                                {47900, c.l47900}, {48400, c.l48400},
                                                {48500, c.l48500}};
        ExpectAmounts(t1, lines);
    }

    static constexpr int kQuebec = 11;
};

class GiftsAboveTheFirstTier : public DonorReturnTest, public ::testing::WithParamInterface<DonorCase> {};

TEST_P(GiftsAboveTheFirstTier, DonationAndMedicalCreditsToTheCent) { CheckDonor(kAboveTheFirstTier, GetParam()); }

// Return A: 58969 = 200 x lowest rate + 1,300 x second rate.
INSTANTIATE_TEST_SUITE_P(
    Provinces, GiftsAboveTheFirstTier,
    ::testing::Values(
        // AB428: floor 1,797.58 (less than 2,503); after the floor 1,202.42; 58800 22,897.27 + 1,202.42
        // = 24,099.69 x 10% = 2,409.97; 58969 20.00 + 1,300 x 21% = 273.00 -> 293.00;
        // 42800 5,991.92 - 2,409.97 - 293.00 = 3,288.95; 43500 9,842.49; refund 1,157.51
        DonorCase{"Alberta", 1, 1202.42, 293.00, 3288.95, 1157.51, 0},
        // BC428: floor 1,797.58 (less than 2,220); after the floor 1,202.42; 58800 14,210.27 + 1,202.42
        // = 15,412.69 x 5.06% = 779.88; 58969 10.12 + 1,300 x 16.8% = 218.40 -> 228.52;
        // 42800 3,539.11 - 779.88 - 228.52 = 2,530.71 (BC tax reduction nil above 33,701);
        // 43500 9,084.25; refund 1,915.75
        DonorCase{"BritishColumbia", 2, 1202.42, 228.52, 2530.71, 1915.75, 0},
        // MB428: floor 1,728 (less than 1,797.58); after the floor 3,000 - 1,728 = 1,272.00; 58800 13,154.27
        // + 1,272 = 14,426.27 x 10.8% = 1,558.04; 58969 21.60 + 1,300 x 17.4% = 226.20 -> 247.80;
        // 42800 7,002.63 - 1,558.04 - 247.80 = 5,196.79; MB479 personal tax credit nil
        // (195 - 1% x 59,919.20); 43500 11,750.33; owing 750.33
        DonorCase{"Manitoba", 3, 1272.00, 247.80, 5196.79, 0, 750.33},
        // NB428: floor 1,797.58 (less than 2,323); after the floor 1,202.42; 58800 13,792.27 + 1,202.42
        // = 14,994.69 x 9.68% = 1,451.49; 58969 19.36 + 1,300 x 17.95% = 233.35 -> 252.71;
        // 42800 6,690.80 - 1,451.49 - 252.71 = 4,986.60; 43500 11,540.14; owing 540.14
        DonorCase{"NewBrunswick", 4, 1202.42, 252.71, 4986.60, 0, 540.14},
        // NL428: tax 37,591 x 8.7% = 3,270.42 + (59,919.20 - 37,591) x 14.5% = 3,237.59 -> 6,508.01;
        // floor 1,797.58 (less than 2,050); after the floor 1,202.42; 58800 9,414 + 2,668.05 + 860.22 + 1,202.42
        // = 14,144.69 x 8.7% = 1,230.59; 58969 17.40 + 1,300 x 18.3% = 237.90 -> 255.30;
        // 6,508.01 - 1,230.59 - 255.30 = 5,022.12; deficit reduction levy on 59,919.20: the band
        // over 55,000, 100 + the lesser of 100 and 10% x 4,919.20 = 200; 42800 5,222.12;
        // 43500 11,775.66; owing 775.66
        DonorCase{"NewfoundlandAndLabrador", 5, 1202.42, 255.30, 5222.12, 0, 775.66},
        // NS428: floor 1,637 (less than 1,797.58); after the floor 3,000 - 1,637 = 1,363.00; 58800 12,914.12
        // + 1,363 = 14,277.12 x 8.79% = 1,254.96; 58969 17.58 + 1,300 x 21% = 273.00 -> 290.58;
        // 42800 7,147.89 - 1,254.96 - 290.58 = 5,602.35; 43500 12,155.89; owing 1,155.89
        DonorCase{"NovaScotia", 6, 1363.00, 290.58, 5602.35, 0, 1155.89},
        // NT428: floor 1,797.58 (less than 2,352); after the floor 1,202.42; 58800 18,339.27 + 1,202.42
        // = 19,541.69 x 5.9% = 1,152.96; 58969 11.80 + 1,300 x 14.05% = 182.65 -> 194.45;
        // 42800 3,988.35 - 1,152.96 - 194.45 = 2,640.94; NT479 881.19; 43500 9,194.48;
        // refund 11,000 + 881.19 - 9,194.48 = 2,686.71
        DonorCase{"NorthwestTerritories", 7, 1202.42, 194.45, 2640.94, 2686.71, 0, 881.19},
        // NU428: floor 1,797.58 (less than 2,352); after the floor 1,202.42; 58800 19,528.27 + 1,202.42
        // = 20,730.69 x 4% = 829.2276 -> 829.23; 58969 8.00 + 1,300 x 11.5% = 149.50 -> 157.50;
        // 42800 2,831.92 - 829.23 - 157.50 = 1,845.19; NU479 1,198.38; 43500 8,398.73;
        // refund 11,000 + 1,198.38 - 8,398.73 = 3,799.65
        DonorCase{"Nunavut", 8, 1202.42, 157.50, 1845.19, 3799.65, 0, 1198.38},
        // ON428: floor 1,797.58 (less than 2,395); after the floor 1,202.42; 58800 14,110.27 + 1,202.42
        // = 15,312.69 x 5.05% = 773.29; 58969 10.10 + 1,300 x 11.16% = 145.08 -> 155.18;
        // basic tax 3,682.46 - 773.29 - 155.18 = 2,753.99 (no surtax below 4,740, no tax reduction:
        // 488 is less than the tax, no LIFT credit); health premium 600; 42800 3,353.99;
        // 43500 9,907.53; refund 1,092.47
        DonorCase{"Ontario", 9, 1202.42, 155.18, 3353.99, 1092.47, 0},
        // PE428: floor 1,678 (less than 1,797.58); after the floor 3,000 - 1,678 = 1,322.00; 58800 12,688.27
        // + 1,322 = 14,010.27 x 9.8% = 1,373.01; 58969 19.60 + 1,300 x 16.7% = 217.10 -> 236.70;
        // 42800 6,989.49 - 1,373.01 - 236.70 = 5,379.78 (no surtax below 12,500);
        // 43500 11,933.32; owing 933.32
        DonorCase{"PrinceEdwardIsland", 10, 1322.00, 236.70, 5379.78, 0, 933.32},
        // SK428: floor 1,797.58 (less than 2,268); after the floor 1,202.42; 58800 19,593.27 + 1,202.42
        // = 20,795.69 x 10.5% = 2,183.55; 58969 21.00 + 1,300 x 14.5% = 188.50 -> 209.50;
        // 42800 6,585.41 - 2,183.55 - 209.50 = 4,192.36; 43500 10,745.90; refund 254.10
        DonorCase{"Saskatchewan", 12, 1202.42, 209.50, 4192.36, 254.10, 0},
        // YT428: floor 1,797.58 (less than 2,352); after the floor 1,202.42; 58800 16,819.27 + 1,202.42
        // = 18,021.69 x 6.4% = 1,153.39; 58969 12.80 + 1,300 x 12.8% = 166.40 -> 179.20;
        // 42800 4,154.35 - 1,153.39 - 179.20 = 2,821.76; 43500 9,375.30; refund 1,624.70
        DonorCase{"Yukon", 13, 1202.42, 179.20, 2821.76, 1624.70, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class GiftsWithinTheFirstTier : public DonorReturnTest, public ::testing::WithParamInterface<DonorCase> {};

TEST_P(GiftsWithinTheFirstTier, DonationAndMedicalCreditsToTheCent) { CheckDonor(kWithinTheFirstTier, GetParam()); }

// Return B: 58969 = 160 x lowest rate, nothing at the second rate. The
// medical expenses of 1,750 are below the federal floor; only a province
// whose dollar figure is lower than 1,797.58 leaves an amount after the
// floor (58689 is the 1,750 everywhere).
INSTANTIATE_TEST_SUITE_P(
    Provinces, GiftsWithinTheFirstTier,
    ::testing::Values(
        // AB428: 58800 22,897.27 x 10% = 2,289.73; 58969 16.00;
        // 42800 5,991.92 - 2,289.73 - 16.00 = 3,686.19; 43500 10,803.09; refund 196.91
        DonorCase{"Alberta", 1, 0, 16.00, 3686.19, 196.91, 0},
        // BC428: 58800 14,210.27 x 5.06% = 719.04; 58969 8.10 (8.096);
        // 42800 3,539.11 - 719.04 - 8.10 = 2,811.97; 43500 9,928.87; refund 1,071.13
        DonorCase{"BritishColumbia", 2, 0, 8.10, 2811.97, 1071.13, 0},
        // MB428: after the floor 1,750 - 1,728 = 22.00; 58800 13,154.27 + 22 = 13,176.27 x 10.8% = 1,423.04;
        // 58969 17.28; 42800 7,002.63 - 1,423.04 - 17.28 = 5,562.31; 43500 12,679.21; owing 1,679.21
        DonorCase{"Manitoba", 3, 22.00, 17.28, 5562.31, 0, 1679.21},
        // NB428: 58800 13,792.27 x 9.68% = 1,335.09; 58969 15.49 (15.488);
        // 42800 6,690.80 - 1,335.09 - 15.49 = 5,340.22; 43500 12,457.12; owing 1,457.12
        DonorCase{"NewBrunswick", 4, 0, 15.49, 5340.22, 0, 1457.12},
        // NL428: 58800 12,942.27 x 8.7% = 1,125.98; 58969 13.92; 6,508.01 - 1,125.98 - 13.92
        // = 5,368.11; levy 200; 42800 5,568.11; 43500 12,685.01; owing 1,685.01
        DonorCase{"NewfoundlandAndLabrador", 5, 0, 13.92, 5568.11, 0, 1685.01},
        // NS428: after the floor 1,750 - 1,637 = 113.00; 58800 12,914.12 + 113 = 13,027.12 x 8.79% = 1,145.08;
        // 58969 14.06 (14.064); 42800 7,147.89 - 1,145.08 - 14.06 = 5,988.75; 43500 13,105.65;
        // owing 2,105.65
        DonorCase{"NovaScotia", 6, 113.00, 14.06, 5988.75, 0, 2105.65},
        // NT428: 58800 18,339.27 x 5.9% = 1,082.02; 58969 9.44; 42800 3,988.35 - 1,082.02 - 9.44
        // = 2,896.89; NT479 881.19; 43500 10,013.79; refund 11,000 + 881.19 - 10,013.79 = 1,867.40
        DonorCase{"NorthwestTerritories", 7, 0, 9.44, 2896.89, 1867.40, 0, 881.19},
        // NU428: 58800 19,528.27 x 4% = 781.13; 58969 6.40; 42800 2,831.92 - 781.13 - 6.40
        // = 2,044.39; NU479 1,198.38; 43500 9,161.29; refund 11,000 + 1,198.38 - 9,161.29 = 3,037.09
        DonorCase{"Nunavut", 8, 0, 6.40, 2044.39, 3037.09, 0, 1198.38},
        // ON428: 58800 14,110.27 x 5.05% = 712.57; 58969 8.08; basic tax 3,682.46 - 712.57 - 8.08
        // = 2,961.81; health premium 600; 42800 3,561.81; 43500 10,678.71; refund 321.29
        DonorCase{"Ontario", 9, 0, 8.08, 3561.81, 321.29, 0},
        // PE428: after the floor 1,750 - 1,678 = 72.00; 58800 12,688.27 + 72 = 12,760.27 x 9.8% = 1,250.51;
        // 58969 15.68; 42800 6,989.49 - 1,250.51 - 15.68 = 5,723.30; 43500 12,840.20; owing 1,840.20
        DonorCase{"PrinceEdwardIsland", 10, 72.00, 15.68, 5723.30, 0, 1840.20},
        // SK428: 58800 19,593.27 x 10.5% = 2,057.29; 58969 16.80; 42800 6,585.41 - 2,057.29 - 16.80
        // = 4,511.32; 43500 11,628.22; owing 628.22
        DonorCase{"Saskatchewan", 12, 0, 16.80, 4511.32, 0, 628.22},
        // YT428: 58800 16,819.27 x 6.4% = 1,076.43; 58969 10.24; 42800 4,154.35 - 1,076.43 - 10.24
        // = 3,067.68; 43500 10,184.58; refund 815.42
        DonorCase{"Yukon", 13, 0, 10.24, 3067.68, 815.42, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The province's medical floor a cent either side: line 58689 holds the
// expenses; the floor plus 0.01 leaves 0.01 after the floor (and on line
// 58769), the floor less 0.01 leaves nothing
// (never a negative amount). Federal line 33200 follows its own floor,
// 1,797.58.
struct FloorCase {
    const char* name;
    int province;
    double floor;  // the lesser of the province's dollar figure and 3% x 59,919.20 = 1,797.58
};

void PrintTo(const FloorCase& c, std::ostream* os) { *os << c.name; }

class MedicalFloorEdge : public DonorReturnTest, public ::testing::WithParamInterface<FloorCase> {};

TEST_P(MedicalFloorEdge, ACentEitherSideOfTheProvincesFloor) {
    const FloorCase& c = GetParam();
    constexpr double kFederalFloor = 1797.58;
    for (const double cent : {0.01, -0.01}) {
        SCOPED_TRACE(cent);
        const double expenses = c.floor + cent;
        CTaxDataYear2004 ret;
        CIndividualTaxData2004& p = StartDonor(ret, c.province, {1500, expenses});
        RecalculateReturn(ret, -1, nullptr);
        CFieldForm& form428 = FormOf(p, TaxFormOf(c.province));
        EXPECT_NEAR(form428.GetLineAmount(58689), expenses, 0.001);
        EXPECT_NEAR(form428.GetAmount(Prov428F::MedicalFloor), c.floor, 0.001);
        EXPECT_NEAR(form428.GetAmount(Prov428F::MedicalAboveFloor), std::max(cent, 0.0), 0.001);
        EXPECT_NEAR(form428.GetLineAmount(58769), std::max(cent, 0.0), 0.001);
        EXPECT_NEAR(T1Of(p).GetAmount(33200), expenses > kFederalFloor ? expenses - kFederalFloor : 0.0, 0.001);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Provinces, MedicalFloorEdge,
    ::testing::Values(FloorCase{"Alberta", 1, 1797.58},          // 2,503 is more
                      FloorCase{"BritishColumbia", 2, 1797.58},  // 2,220 is more
                      FloorCase{"Manitoba", 3, 1728},
                      FloorCase{"NewBrunswick", 4, 1797.58},  // 2,323 is more
                      FloorCase{"NewfoundlandAndLabrador", 5, 1797.58},  // 2,050 is more
                      FloorCase{"NovaScotia", 6, 1637},
                      FloorCase{"NorthwestTerritories", 7, 1797.58},  // 2,352 is more
                      FloorCase{"Nunavut", 8, 1797.58},               // 2,352 is more
                      FloorCase{"Ontario", 9, 1797.58},               // 2,395 is more
                      FloorCase{"PrinceEdwardIsland", 10, 1678},
                      FloorCase{"Saskatchewan", 12, 1797.58},  // 2,268 is more
                      FloorCase{"Yukon", 13, 1797.58}),        // 2,352 is more
    [](const auto& info) { return std::string(info.param.name); });

// Gifts of 45,000 (medical expenses 3,000, as in return A) pass Schedule 9's
// limit, 75% x 59,919.20 = 44,939.40: line 34000 claims 44,939.40 and the
// 428 credits that claim, not the gifts typed.
//   34900 200 x 15% = 30.00 + 44,739.40 x 29% = 12,974.43 -> 13,004.43;
//   35000 2,703.25 + 13,004.43 = 15,707.68, more than the tax 9,663.79: 42000 nil
TEST_F(DonorReturnTest, ProvinceCreditsTheGiftsClaimedWithinTheNetIncomeLimit) {
    const DonorReturn r{45000, 3000, 1202.42, 13004.43, 15707.68, 0};
    struct Case {
        int province;
        double l58969, l42800, l48400;
    };
    const Case cases[] = {
        // AB428: 58969 20.00 + 44,739.40 x 21% = 9,395.27 -> 9,415.27, more than the tax left after
        // 58800 x 10% (5,991.92 - 2,409.97): 42800 nil; refund 11,000
        {1, 9415.27, 0, 11000},
        // ON428: 58969 10.10 + 44,739.40 x 11.16% = 4,992.92 -> 5,003.02; basic tax nil
        // (3,682.46 - 773.29 - 5,003.02 < 0); the health premium on taxable income stays:
        // 42800 600; refund 11,000 - 600 = 10,400
        {9, 5003.02, 600, 10400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.province);
        CTaxDataYear2004 ret;
        CIndividualTaxData2004& p = StartDonor(ret, c.province, r);
        RecalculateReturn(ret, -1, nullptr);
        TaxData_T1New& t1 = T1Of(p);
        const std::pair<int, double> lines[] = {{33200, r.l33200}, {34900, r.l34900}, {35000, r.l35000},
                                                {42000, 0},        {42800, c.l42800}, {48400, c.l48400}};
        ExpectAmounts(t1, lines);
        EXPECT_NEAR(FormOf(p, kFormSch9).GetAmount(34000), 44939.40, 0.001);
        EXPECT_NEAR(FormOf(p, TaxFormOf(c.province)).GetLineAmount(58969), c.l58969, 0.001);
    }
}

// The top tier of Schedule 9: gifts above the first 200 are credited at 33%
// up to the taxable income above 210,371, the rest at 29%. An Alberta
// employee (T4 box 14 with CPP and EI at their maxima: 22215 80.85; 60,000
// of tax deducted); 35000 before the gifts (12,069 + 2,668.05 + 860.22 +
// 1,222) x 15% = 2,522.89.
//   T4 210,451.84, 26000 210,370.99, gifts 10,000: nothing at 33%;
//     34900 30.00 + 9,800 x 29% (2,842.00) = 2,872.00; tax 30,534.53 +
//     62,703.99 x 29% (18,184.1571 -> 18,184.16) = 48,718.69;
//     42000 = 48,718.69 - 2,522.89 - 2,872.00 = 43,323.80
//   T4 210,551.85, 26000 210,471.00, gifts 10,000: 100 x 33% = 33.00 +
//     9,700 x 29% (2,813.00) -> 34900 2,876.00; tax 48,718.69 + 100 x 33% =
//     48,751.69; 42000 = 48,751.69 - 2,522.89 - 2,876.00 = 43,352.80
//   T4 250,000, 26000 249,919.15, gifts 50,000: 39,548.15 x 33% = 13,050.8895
//     -> 13,050.89 + 10,251.85 x 29% = 2,973.0365 -> 2,973.04; 34900 30.00 +
//     13,050.89 + 2,973.04 = 16,053.93; tax 48,718.69 + 13,050.89 = 61,769.58;
//     42000 = 61,769.58 - 2,522.89 - 16,053.93 = 43,192.76
TEST_F(DonorReturnTest, GiftsAtTheTopRateUpToTheTaxableIncomeAboveTheLastBracket) {
    struct Case {
        double box14, gifts;
        double l26000, l34900, l42000;
    };
    const Case cases[] = {
        {210451.84, 10000, 210370.99, 2872.00, 43323.80},
        {210551.85, 10000, 210471.00, 2876.00, 43352.80},
        {250000.00, 50000, 249919.15, 16053.93, 43192.76},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box14);
        CTaxDataYear2004 ret;
        StartTaxpayer(ret, 1);
        CIndividualTaxData2004& p = ret.Taxpayer();
        T1Of(p).SetDate(T1F::BirthDate, COleDateTime(1980, 6, 1, 0, 0, 0));
        NoClimateActionIncentive(p);
        AddT4(p, c.box14, 2748.90, 860.22, 60000);
        FormOf(p, kFormSch9).SetAmount(1, c.gifts);
        RecalculateReturn(ret, -1, nullptr);
        const std::pair<int, double> lines[] = {{26000, c.l26000},
                                                {34900, c.l34900},
                                                {35000, 2522.89 + c.l34900},
                                                {42000, c.l42000}};
        ExpectAmounts(T1Of(p), lines);
        EXPECT_NEAR(FormOf(p, kFormSch9).GetAmount(34000), c.gifts, 0.001);
    }
}

// Quebec: no provincial tax on this return (42800 nil); the federal credits
// lower basic federal tax and with it the abatement. The Quebec employee of
// RecalculatedReturnTest (QPP base 2,910.60 on 30800, EI 663.75, PPIP 315.60
// on 31205): 33500 before medical expenses 12,069 + 2,910.60 + 663.75 +
// 315.60 + 1,222 = 17,180.95; 23600 = 26000 = 59,919.20, tax 9,663.79.
//   A: 33500 17,180.95 + 1,202.42 = 18,383.37 x 15% = 2,757.51; 35000 + 407.00 = 3,164.51;
//      42000 = 42900 = 9,663.79 - 3,164.51 = 6,499.28; 44000 16.5% x 6,499.28 = 1,072.38;
//      refund 11,000 + 1,072.38 - 6,499.28 = 5,573.10
//   B: 33500 17,180.95 x 15% = 2,577.14; 35000 + 24.00 = 2,601.14;
//      42000 = 9,663.79 - 2,601.14 = 7,062.65; 44000 16.5% x 7,062.65 = 1,165.34;
//      refund 11,000 + 1,165.34 - 7,062.65 = 5,102.69
TEST_F(DonorReturnTest, QuebecDonorLowersTheAbatementWithFederalTax) {
    struct Case {
        DonorReturn r;
        double l44000, l48400;
    };
    const Case cases[] = {{{1500, 3000, 1202.42, 407.00, 3164.51, 6499.28}, 1072.38, 5573.10},
                          {{160, 1750, 0, 24.00, 2601.14, 7062.65}, 1165.34, 5102.69}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r.gifts);
        CTaxDataYear2004 ret;
        CIndividualTaxData2004& p = StartDonor(ret, kQuebec, c.r);
        RecalculateReturn(ret, -1, nullptr);
        ExpectFederalLines(p, c.r);
        const std::pair<int, double> lines[] = {{42800, 0},  {44000, c.l44000}, {43500, c.r.l42000},
                                                {47900, 0},  {48400, c.l48400}, {48500, 0}};
        ExpectAmounts(T1Of(p), lines);
    }
}

}  // namespace
