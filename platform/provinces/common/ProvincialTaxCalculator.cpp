#include "platform/provinces/common/ProvincialTaxCalculator.h"

#include <algorithm>
#include <cmath>

#include "platform/fedcalc/Money.h"

double LowestRate(ProvincialFigures figures)
{
    const FigureRow* first = FindFigure(figures, Fig::Bracket);
    return first ? first->b : 0.0;
}

namespace {

// The rows of fig as bands (a: the amount from which b: the rate applies,
// lowest first) applied to amount, rounded to the cent.
double BandTotal(ProvincialFigures figures, Fig fig, double amount)
{
    const FigureRows bands = FindFigures(figures, fig);
    double total = 0;
    for (size_t i = 0; i < bands.size(); ++i) {
        double from = bands[i]->a;
        double to = i + 1 < bands.size() ? bands[i + 1]->a : amount;
        if (amount <= from)
            break;
        total += (std::min(amount, to) - from) * bands[i]->b;
    }
    return RoundCents(total);
}

}  // namespace

STRUCT_TAX_STAIRS_JURISDICTION ProvincialTaxChart(ProvincialFigures figures)
{
    STRUCT_TAX_STAIRS_JURISDICTION chart;
    chart.steps.clear();
    double taxBelow = 0;
    const FigureRows brackets = FindFigures(figures, Fig::Bracket);
    for (size_t i = 0; i < brackets.size(); ++i) {
        chart.steps.push_back({brackets[i]->a, brackets[i]->b, taxBelow});
        // The next column's constant: this column's tax on its whole width,
        // rounded to the cent as the form's own column would round it.
        if (i + 1 < brackets.size())
            taxBelow = RoundCents(taxBelow + RoundCents((brackets[i + 1]->a - brackets[i]->a) * brackets[i]->b));
    }
    return chart;
}

double BracketTax(ProvincialFigures figures, double taxableIncome)
{
    // A module's table keeps its chart with its index; a table without one
    // (a test's rows, a part of a table) has it made each time.
    if (const FigureIndex* index = figures.Index())
        return index->RateChart([&] { return ProvincialTaxChart(figures); }).TaxOn(taxableIncome);
    return ProvincialTaxChart(figures).TaxOn(taxableIncome);
}

namespace {

double Positive(double amount) { return amount > 0 ? amount : 0.0; }

// An amount that shrinks by rate for each dollar of income above base.
double Shrinking(double maximum, double income, double base, double rate)
{
    return RoundCents(Positive(maximum - Positive(income - base) * rate));
}

// The additional basic personal amount, which shrinks with taxable income
// (0 for a province without one).
double AdditionalBasicPersonal(ProvincialFigures figures, const ProvincialTaxInput& in)
{
    const FigureRow* extra = FindFigure(figures, Fig::AdditionalBasicPersonal);
    return extra ? Shrinking(extra->a, in.taxableIncome, extra->b, extra->c) : 0.0;
}

double BasicPersonalAmount(ProvincialFigures figures, const ProvincialTaxInput& in)
{
    return FigureValue(figures, Fig::BasicPersonal) + AdditionalBasicPersonal(figures, in);
}

// The medical expense floor: the lesser of the fixed figure and the rate of
// the given net income (the person's own for the rows after line 58689,
// each other dependant's on the line 58729 worksheet).
double MedicalFloor(const FigureRow& floorRow, double netIncome)
{
    return std::min(floorRow.a, RoundCents(Positive(netIncome) * floorRow.b));
}

double MedicalAboveFloor(const FigureRow& floorRow, double expenses, double netIncome)
{
    return RoundCents(Positive(expenses - MedicalFloor(floorRow, netIncome)));
}

// Manitoba family tax benefit (Schedule MB428-A): the basic amount and the
// family's amounts, less a share of the person's own net income.
double FamilyTaxBenefit(ProvincialFigures figures, const ProvincialTaxInput& in, const ProvincialTaxResult& r)
{
    const FigureRow* row = FindFigure(figures, Fig::FamilyTaxBenefit);
    if (!row)
        return 0;
    int amounts = 1;  // the basic amount
    amounts += fedcalc::isPositive(r.spouseAmount) ? 1 : 0;
    amounts += fedcalc::isPositive(r.eligibleDependant) ? 1 : 0;
    amounts += in.age65OrOlder ? 1 : 0;
    amounts += in.hasSpouse && in.spouseAge65OrOlder ? 1 : 0;
    int larger = (in.hasSpouse && in.spouseDisability ? 1 : 0) + (in.disability ? 1 : 0) +
                 std::max(0, in.infirmAdultDependants) + std::max(0, in.dependentChildren);
    double total = row->a * amounts + row->b * larger;
    return RoundCents(Positive(total - RoundCents(Positive(in.netIncome) * row->c)));
}

// The return's amount of line, 0 when the input does not carry it.
double ReturnLine(const ProvincialTaxInput& in, int line)
{
    for (const auto& [number, amount] : in.returnLines)
        if (number == line)
            return amount;
    return 0.0;
}

// The Part B amounts the form copies from the return's lines (at most the
// row's limit when it has one); answers their total.
double ReturnLineAmounts(ProvincialFigures figures, const ProvincialTaxInput& in, ProvincialTaxResult& r)
{
    double total = 0;
    for (const FigureRow* row : FindFigures(figures, Fig::ReturnLineCopy)) {
        double amount = Positive(ReturnLine(in, static_cast<int>(row->a)));
        if (row->c > 0)
            amount = std::min(amount, row->c);
        r.returnLineAmounts.emplace_back(static_cast<int>(row->b), RoundCents(amount));
        total += RoundCents(amount);
    }
    return RoundCents(total);
}

// The worksheet's amount for one dependant: the most, less the dependant's
// net income above the row's threshold.
double DependantLineAmount(const FigureRow& row, double netIncome)
{
    return std::min(row.a, RoundCents(Positive(row.a + row.b - netIncome)));
}

// Lines 58200 and 58400 (Fig::DependantAmount rows): each dependant claimed
// on the line worth more for them; answers the two lines' total.
double DependantAmounts(ProvincialFigures figures, const ProvincialTaxInput& in, ProvincialTaxResult& r)
{
    const FigureRow* infirm = nullptr;
    const FigureRow* caregiver = nullptr;
    for (const FigureRow* row : FindFigures(figures, Fig::DependantAmount))
        (static_cast<int>(row->c) == 58400 ? caregiver : infirm) = row;
    for (const AdultDependant& dependant : in.adultDependants) {
        const double asInfirm = infirm && dependant.infirm ? DependantLineAmount(*infirm, dependant.netIncome) : 0.0;
        const bool cared = dependant.livedWith && (dependant.infirm || dependant.seniorParent);
        const double asCared = caregiver && cared ? DependantLineAmount(*caregiver, dependant.netIncome) : 0.0;
        if (asCared > 0 && asCared >= asInfirm)
            r.caregiverAmount += asCared;
        else
            r.infirmDependants += asInfirm;
    }
    r.infirmDependants = RoundCents(r.infirmDependants);
    r.caregiverAmount = RoundCents(r.caregiverAmount);
    return RoundCents(r.infirmDependants + r.caregiverAmount);
}

// Fills the credit amounts line by line and answers their total (line 58800).
double CreditAmounts(ProvincialFigures figures, const ProvincialTaxInput& in, ProvincialTaxResult& r)
{
    r.basicPersonal = BasicPersonalAmount(figures, in);
    if (in.age65OrOlder) {
        if (const FigureRow* age = FindFigure(figures, Fig::AgeAmount))
            r.ageAmount += Shrinking(age->a, in.netIncome, age->b, age->c);
        if (const FigureRow* extra = FindFigure(figures, Fig::AgeSupplement))
            r.ageAmount += Shrinking(extra->a, in.taxableIncome, extra->b, extra->c);
        r.seniorSupplement = FigureValue(figures, Fig::SeniorSupplement);
    }
    if (in.claimsSpouseOrDependant) {
        if (const FigureRow* spouse = FindFigure(figures, Fig::SpouseAmount)) {
            const double extra =
                FindFigure(figures, Fig::SpouseAmountTakesAdditional) ? AdditionalBasicPersonal(figures, in) : 0.0;
            double amount = std::min(RoundCents(spouse->a + extra),
                                     RoundCents(Positive(spouse->b + extra - in.spouseOrDependantNetIncome)));
            (in.claimsEligibleDependant ? r.eligibleDependant : r.spouseAmount) = amount;
        }
    }
    r.cppEmployment = Positive(in.cppEmployment);
    r.cppSelfEmployment = Positive(in.cppSelfEmployment);
    r.eiEmployment = Positive(in.eiEmployment);
    r.eiSelfEmployment = Positive(in.eiSelfEmployment);
    if (const FigureRow* employment = FindFigure(figures, Fig::EmploymentAmount))
        r.employmentAmount = std::min(Positive(in.canadaEmploymentAmount), employment->a);
    const double copied = ReturnLineAmounts(figures, in, r);
    const double dependants = DependantAmounts(figures, in, r);
    r.pensionAmount = std::min(Positive(in.pensionIncome), FigureValue(figures, Fig::PensionMaximum));
    r.disabilityAmount = in.disability ? FigureValue(figures, Fig::DisabilityAmount) : 0.0;
    r.youngChildren = FigureValue(figures, Fig::YoungChildAmount) * std::max(0, in.childrenUnder6);
    r.familyTaxBenefit = FamilyTaxBenefit(figures, in, r);
    r.studentLoanInterest = Positive(in.studentLoanInterest);
    r.tuition = Positive(in.tuitionAmount);
    r.transferFromSpouse = Positive(in.transferFromSpouse);
    if (const FigureRow* medical = FindFigure(figures, Fig::MedicalFloor)) {
        r.medicalExpenses = RoundCents(Positive(in.medicalExpenses));
        r.medicalFloor = MedicalFloor(*medical, in.netIncome);
        r.medicalSelf = MedicalAboveFloor(*medical, in.medicalExpenses, in.netIncome);
        for (const DependantMedical& dependant : in.otherDependantsMedical)
            r.medicalOther += MedicalAboveFloor(*medical, dependant.expenses, dependant.netIncome);
        r.medicalOther = RoundCents(r.medicalOther);
        r.medical = RoundCents(r.medicalSelf + r.medicalOther);
    }
    return RoundCents(r.basicPersonal + r.ageAmount + r.spouseAmount + r.eligibleDependant + r.seniorSupplement +
                      r.cppEmployment + r.cppSelfEmployment + r.eiEmployment + r.eiSelfEmployment + r.employmentAmount +
                      r.pensionAmount + r.disabilityAmount + r.youngChildren + r.familyTaxBenefit + r.studentLoanInterest + r.tuition +
                      r.transferFromSpouse + r.medical + copied + dependants);
}

// The rates of the province's dividend tax credit worksheet on taxable
// amounts of eligible and of other than eligible dividends.
double DividendCreditOn(ProvincialFigures figures, double eligibleDividends, double otherDividends)
{
    const FigureRow* rates = FindFigure(figures, Fig::DividendCredit);
    if (!rates)
        return 0;
    return RoundCents(RoundCents(Positive(eligibleDividends) * rates->a) +
                      RoundCents(Positive(otherDividends) * rates->b));
}

// Line 61520: on the return's taxable dividends (lines 12000 and 12010),
// those in split income included.
double DividendCredit(ProvincialFigures figures, const ProvincialTaxInput& in)
{
    return DividendCreditOn(figures, in.eligibleDividends, in.otherDividends);
}

// The dividend credit row's c is 1 where the form takes the credit off
// after the surtax (Ontario).
bool DividendCreditAfterSurtax(ProvincialFigures figures)
{
    const FigureRow* row = FindFigure(figures, Fig::DividendCredit);
    return row && row->c == 1;
}

// Line 61510 (Form T1206 Part 3): the split income at the province's rate.
double SplitIncomeTax(ProvincialFigures figures, const ProvincialTaxInput& in)
{
    return RoundCents(Positive(in.splitIncome.total) * SplitIncomeRate(figures));
}

// The tax the surtax is worked on: a province whose rate on split income
// carries the surtax leaves the tax on split income out of it.
double SurtaxBase(ProvincialFigures figures, const ProvincialTaxResult& r, double share)
{
    const FigureRow* row = FindFigure(figures, Fig::SplitIncomeTax);
    double base = r.basicTax + r.additionalMinimumTax;
    if (row && row->a == 1)
        base -= RoundCents(r.splitIncomeTax * share);
    return Positive(base);
}

// Form T1206 Part 3, calculation of line 42800: only the dividend tax
// credit on the dividends in split income and the part of the foreign tax
// credit that its foreign non-business income is of all such income may
// reduce the tax on split income; what is left is the least the tax can be.
void SplitIncomeLeastTax(ProvincialFigures figures, const ProvincialTaxInput& in, ProvincialTaxResult& r,
                         double share)
{
    if (!fedcalc::isPositive(r.splitIncomeTax))
        return;
    const SplitIncome& split = in.splitIncome;
    r.splitIncomeDividendCredit = DividendCreditOn(figures, split.eligibleDividends, split.otherDividends);
    double foreignIncome = 0;
    for (const ForeignNonBusinessTax& country : in.foreignTax)
        foreignIncome += Positive(country.income);
    if (fedcalc::isPositive(foreignIncome))
        r.splitIncomeForeignTaxCredit =
            RoundCents(r.foreignTaxCredit * std::min(1.0, Positive(split.foreignIncome) / foreignIncome));
    r.splitIncomeLeastTax = RoundCents(
        Positive(r.splitIncomeTax - r.splitIncomeDividendCredit - r.splitIncomeForeignTaxCredit) * share);
}

// Nova Scotia, Prince Edward Island, Newfoundland and Labrador and New
// Brunswick: a basic reduction, one for a spouse or an eligible dependant,
// one per other dependent child and (Prince Edward Island) one for each of
// the person and the spouse 65 or older, less a share of the adjusted
// family income above the base (Newfoundland and Labrador: a higher base
// for a family).
double FullFamilyReduction(ProvincialFigures figures, const ProvincialTaxInput& in)
{
    const FigureRow* amounts = FindFigure(figures, Fig::FamilyReduction);
    const FigureRow* income = FindFigure(figures, Fig::FamilyReductionIncome);
    if (!amounts || !income)
        return 0;
    double full = amounts->a;
    const bool family = in.hasSpouse || in.claimsEligibleDependant;
    if (family)
        full += amounts->b;
    int children = std::max(0, in.dependentChildren - (in.claimsEligibleDependant ? 1 : 0));
    full += amounts->c * children;
    if (const FigureRow* age = FindFigure(figures, Fig::FamilyReductionAge))
        full += (in.age65OrOlder ? age->a : 0.0) + (in.hasSpouse && in.spouseAge65OrOlder ? age->b : 0.0);
    const double familyIncome = Positive(in.netIncome + (in.hasSpouse ? in.spouseNetIncome : 0.0) +
                                         in.familyIncomeAdditions - in.familyIncomeDeductions);
    const double base = family && income->c > 0 ? income->c : income->a;
    return RoundCents(Positive(full - RoundCents(Positive(familyIncome - base) * income->b)));
}

// The family's reduction on the return that claims it, at most the tax.
double FamilyReduction(ProvincialFigures figures, const ProvincialTaxInput& in, double tax)
{
    return in.claimsFamilyAmount ? std::min(tax, FullFamilyReduction(figures, in)) : 0.0;
}

// The spouse's unused reduction, on the return that does not claim the
// family's own (where the province lets the unused part pass).
double SpouseUnusedReduction(ProvincialFigures figures, const ProvincialTaxInput& in, double tax)
{
    if (in.claimsFamilyAmount || !FindFigure(figures, Fig::FamilyReductionUnusedToSpouse))
        return 0;
    return std::min(tax, RoundCents(Positive(in.spouseUnusedReduction)));
}

// What the family's reduction would leave for the spouse if this return
// claimed it: the part above the tax it reduces.
double UnusedFamilyReduction(ProvincialFigures figures, const ProvincialTaxInput& in, double tax)
{
    if (!FindFigure(figures, Fig::FamilyReductionUnusedToSpouse))
        return 0;
    const double full = FullFamilyReduction(figures, in);
    return RoundCents(Positive(full - std::min(tax, full)));
}

// Nova Scotia age tax credit: a fixed credit for a person 65 or older whose
// taxable income is below the limit.
double AgeTaxCredit(ProvincialFigures figures, const ProvincialTaxInput& in, double tax)
{
    const FigureRow* row = FindFigure(figures, Fig::AgeTaxCredit);
    if (!row || !in.age65OrOlder || in.taxableIncome >= row->b)
        return 0;
    return std::min(tax, row->a);
}

double DonationCredit(ProvincialFigures figures, const ProvincialTaxInput& in)
{
    double gifts = Positive(in.donations);
    double lowLimit = FigureValue(figures, Fig::DonationLowLimit);
    double low = std::min(gifts, lowLimit);
    return RoundCents(low * LowestRate(figures)) +
           RoundCents((gifts - low) * FigureValue(figures, Fig::DonationHighRate));
}

double Surtax(ProvincialFigures figures, double tax)
{
    double surtax = 0;
    for (const FigureRow* step : FindFigures(figures, Fig::Surtax))
        surtax += RoundCents(Positive(tax - step->a) * step->b);
    return surtax;
}

// Ontario: twice the personal amount (244 plus 452 a dependant) less the
// tax; none for a person who pays the additional tax for minimum tax purposes.
double OntarioTaxReduction(ProvincialFigures figures, const ProvincialTaxInput& in, const ProvincialTaxResult& r,
                           double tax)
{
    const FigureRow* basic = FindFigure(figures, Fig::TaxReductionBasic);
    if (!basic || fedcalc::isPositive(r.additionalMinimumTax))
        return 0;
    // The dependants belong to one spouse's reduction only.
    const int dependants =
        in.claimsFamilyAmount ? std::max(0, in.dependentChildren) + std::max(0, in.impairedDependants) : 0;
    double personal = basic->a + FigureValue(figures, Fig::TaxReductionDependant) * dependants;
    return std::min(tax, Positive(2 * personal - tax));
}

// British Columbia: a basic reduction that shrinks with net income.
double LowIncomeReduction(ProvincialFigures figures, const ProvincialTaxInput& in, double tax)
{
    const FigureRow* row = FindFigure(figures, Fig::LowIncomeReduction);
    if (!row)
        return 0;
    return std::min(tax, Shrinking(row->a, in.netIncome, row->b, row->c));
}

// Ontario LIFT: a share of employment income, reduced by the larger of the
// individual and family excess incomes.
double WorkersCredit(ProvincialFigures figures, const ProvincialTaxInput& in, double tax)
{
    const FigureRow* credit = FindFigure(figures, Fig::WorkersCredit);
    const FigureRow* reduction = FindFigure(figures, Fig::WorkersCreditReduction);
    if (!credit || !reduction)
        return 0;
    double full = std::min(credit->a, RoundCents(Positive(in.employmentIncome) * credit->b));
    double individualExcess = Positive(in.netIncome - reduction->a);
    double familyExcess = in.hasSpouse ? Positive(in.netIncome + in.spouseNetIncome - reduction->b) : 0.0;
    double reduced = Positive(full - RoundCents(std::max(individualExcess, familyExcess) * reduction->c));
    return std::min(tax, reduced);
}

// Form T2036, one calculation a country: the foreign tax the federal credit
// left over, at most the share of the provincial tax otherwise payable that
// the country's income is of net income; never more than that tax.
double ForeignTaxCredit(const ProvincialTaxInput& in, double tax)
{
    double credit = 0;
    for (const ForeignNonBusinessTax& country : in.foreignTax) {
        double leftOver = RoundCents(Positive(country.taxPaid - country.federalCredit));
        double base = fedcalc::isPositive(country.netIncomeBase) ? country.netIncomeBase : in.netIncome;
        double share = fedcalc::isPositive(base) ? RoundCents(Positive(country.income) * tax / base) : 0.0;
        credit += std::min(leftOver, share);
    }
    return std::min(tax, RoundCents(credit));
}

double HealthPremium(ProvincialFigures figures, double taxableIncome)
{
    double premium = 0;
    for (const FigureRow* band : FindFigures(figures, Fig::HealthPremiumBand))
        premium += std::min(band->c, RoundCents(Positive(taxableIncome - band->a) * band->b));
    return premium;
}

}  // namespace

ProvincialTaxResult ProvincialTaxBeforeCredits(ProvincialFigures figures, const ProvincialTaxInput& in)
{
    ProvincialTaxResult r;
    if (!FindFigure(figures, Fig::Bracket))
        return r;  // a province that computes no tax on this return
    r.bracketTax = BracketTax(figures, in.taxableIncome);
    r.creditAmounts = CreditAmounts(figures, in, r);
    return r;
}

ProvincialTaxResult CalculateProvincialTax(ProvincialFigures figures, const ProvincialTaxInput& in)
{
    ProvincialTaxResult r = ProvincialTaxBeforeCredits(figures, in);
    if (!FindFigure(figures, Fig::Bracket))
        return r;
    r.donationCredit = DonationCredit(figures, in);
    r.nonRefundableCredits = RoundCents(r.creditAmounts * LowestRate(figures)) + r.donationCredit;
    r.dividendCredit = DividendCredit(figures, in);
    r.splitIncomeTax = SplitIncomeTax(figures, in);
    double share = std::clamp(in.allocationShare, 0.0, 1.0);
    // Ontario takes its dividend tax credit off after the surtax, so the
    // surtax is worked on the tax before that credit; the others take it off
    // with the non-refundable credits.
    const bool dividendCreditAfterSurtax = DividendCreditAfterSurtax(figures);
    const double dividendCreditBeforeSurtax = dividendCreditAfterSurtax ? 0.0 : r.dividendCredit;
    double beforeCarryover = RoundCents(
        Positive(r.bracketTax + r.splitIncomeTax - r.nonRefundableCredits - dividendCreditBeforeSurtax) * share);
    const double minimumTaxRate = FigureValue(figures, Fig::MinimumTaxRate);
    if (in.resident) {
        // The province's share of the federal minimum tax carryover comes
        // off the tax before the surtax; the province's additional tax for
        // minimum tax purposes is added to it, and the surtax is worked on
        // both (the surtax worksheet on the additional tax gives the same).
        r.minimumTaxCarryover =
            std::min(beforeCarryover, RoundCents(Positive(in.federalMinimumTaxCarryover) * minimumTaxRate));
        r.additionalMinimumTax = RoundCents(Positive(in.federalAdditionalMinimumTax) * minimumTaxRate);
    }
    r.basicTax = RoundCents(beforeCarryover - r.minimumTaxCarryover);
    r.surtax = Surtax(figures, SurtaxBase(figures, r, share));
    double tax = r.basicTax + r.surtax;
    if (dividendCreditAfterSurtax)
        tax = Positive(tax - RoundCents(r.dividendCredit * share));
    tax += r.additionalMinimumTax;
    if (in.resident) {
        r.taxBeforeReduction = RoundCents(tax);
        // The spouse's unused reduction comes first, in place of a family
        // reduction of this return's own.
        r.spouseReduction = SpouseUnusedReduction(figures, in, tax);
        r.unusedReduction = UnusedFamilyReduction(figures, in, tax);
        tax = Positive(tax - r.spouseReduction);
        r.taxReduction = RoundCents(OntarioTaxReduction(figures, in, r, tax) + LowIncomeReduction(figures, in, tax) +
                                    FamilyReduction(figures, in, tax));
        tax = Positive(tax - r.taxReduction);
        r.ageTaxCredit = AgeTaxCredit(figures, in, tax);
        tax -= r.ageTaxCredit;
        r.foreignTaxCredit = ForeignTaxCredit(in, tax);
        tax -= r.foreignTaxCredit;
        if (!FindFigure(figures, Fig::PoliticalCreditOn479))
            r.politicalContributionCredit =
                std::min(tax, PoliticalContributionCredit(figures, Positive(in.politicalContributions)));
        tax -= r.politicalContributionCredit;
    }
    // The least tax replaces the tax after the foreign tax credit; the
    // lines after it (Ontario's LIFT credit, the health premium, the levy)
    // follow as the form goes on.
    SplitIncomeLeastTax(figures, in, r, share);
    tax = std::max(tax, r.splitIncomeLeastTax);
    if (in.resident) {
        r.workersCredit = WorkersCredit(figures, in, tax);
        tax -= r.workersCredit;
        r.healthPremium = HealthPremium(figures, in.taxableIncome);
        r.deficitReductionLevy = DeficitReductionLevy(figures, in.taxableIncome);
    }
    r.provincialTax = RoundCents(tax + r.healthPremium + r.deficitReductionLevy);
    return r;
}

double SplitIncomeRate(ProvincialFigures figures)
{
    const FigureRow* row = FindFigure(figures, Fig::SplitIncomeTax);
    const FigureRows brackets = FindFigures(figures, Fig::Bracket);
    if (!row || brackets.empty())
        return 0;
    const double top = brackets.back()->b;
    if (row->a != 1)
        return top;
    double surtax = 0;
    for (const FigureRow* step : FindFigures(figures, Fig::Surtax))
        surtax += step->b;
    return std::round(top * (1 + surtax) * 10000) / 10000;
}

double DeficitReductionLevy(ProvincialFigures figures, double taxableIncome)
{
    const FigureRow* phaseIn = FindFigure(figures, Fig::DeficitReductionLevyPhaseIn);
    const FigureRow* band = nullptr;
    for (const FigureRow* row : FindFigures(figures, Fig::DeficitReductionLevyBand))
        if (fedcalc::exceeds(taxableIncome, row->a))
            band = row;
    if (!phaseIn || !band)
        return 0;
    return RoundCents(band->b + std::min(phaseIn->b, RoundCents((taxableIncome - band->a) * phaseIn->a)));
}

double PoliticalContributionCredit(ProvincialFigures figures, double contributions)
{
    double credit = BandTotal(figures, Fig::PoliticalContributionBand, contributions);
    if (const FigureRow* maximum = FindFigure(figures, Fig::PoliticalContributionMaximum))
        credit = std::min(credit, maximum->a);
    return credit;
}

double CareCreditRate(ProvincialFigures figures, double familyIncome)
{
    const FigureRow* band = nullptr;
    for (const FigureRow* row : FindFigures(figures, Fig::CareCreditBand))
        if (band == nullptr || fedcalc::exceeds(familyIncome, row->a))
            band = row;
    if (!band)
        return 0;
    double rate = band->b;
    if (band->c > 0) {
        // Each step or part of one above the band's start (a cent past a step
        // counts as a part; less than the form's cent does not).
        const double steps = std::ceil(std::max(0.0, familyIncome - band->a - 0.005) / band->c);
        rate -= steps * FigureValue(figures, Fig::CareCreditStep);
    }
    return std::max(0.0, std::round(rate * 10000) / 10000);
}

double LivingCostBasicCredit(ProvincialFigures figures, double adjustedNetIncome)
{
    double credit = BandTotal(figures, Fig::LivingCostBand, adjustedNetIncome);
    if (const FigureRow* maximum = FindFigure(figures, Fig::LivingCostMaximum))
        credit = std::min(credit, maximum->a);
    return credit;
}

namespace {

// Northwest Territories: the family's supplement (for self, plus one for a
// spouse) less the basic credits both already get; the credit and the
// supplement together stay within the maximum.
double FamilySupplement(ProvincialFigures figures, const ProvincialCreditsInput& in, double basic)
{
    const FigureRow* row = FindFigure(figures, Fig::LivingCostSupplement);
    if (!row || !in.age18OrOlder || in.spouseClaimsSupplement)
        return 0;
    double supplement = row->a + (in.hasSpouse ? row->b : 0.0);
    double credits = basic + (in.hasSpouse ? Positive(in.spouseLivingCostBasic) : 0.0);
    double amount = RoundCents(Positive(supplement - credits));
    return std::min(amount, Positive(row->c - basic));
}

// Nunavut: a single parent's supplement on the adjusted net income above the base.
double SingleParentSupplement(ProvincialFigures figures, const ProvincialCreditsInput& in)
{
    const FigureRow* row = FindFigure(figures, Fig::SingleParentSupplement);
    if (!row || !in.singleParent)
        return 0;
    return std::min(row->c, RoundCents(Positive(in.adjustedNetIncome - row->a) * row->b));
}

// Manitoba personal tax credit: the credits for self, spouse and eligible
// dependant, less a share of family income.
void PersonalTaxCredit(ProvincialFigures figures, const ProvincialCreditsInput& in, ProvincialCreditsResult& r)
{
    const FigureRow* basic = FindFigure(figures, Fig::PersonalCreditBasic);
    if (!basic || in.spouseClaimsPersonalCredit)
        return;
    const FigureRow* extra = FindFigure(figures, Fig::PersonalCreditExtra);
    const double age = extra ? extra->a : 0.0;
    const double disability = extra ? extra->b : 0.0;
    double gross = basic->a + (in.age65OrOlder ? age : 0.0) + (in.disability ? disability : 0.0);
    if (in.hasSpouse)
        gross += basic->b + (in.spouseAge65OrOlder ? age : 0.0) + (in.spouseDisability ? disability : 0.0);
    else if (in.claimsEligibleDependant)
        gross += basic->c;
    r.personalCreditGross = RoundCents(gross);
    r.personalCreditReduction =
        RoundCents(Positive(in.familyIncome) * FigureValue(figures, Fig::PersonalCreditReduction));
    r.personalCredit = RoundCents(Positive(r.personalCreditGross - r.personalCreditReduction));
}

}  // namespace

ProvincialCreditsResult CalculateProvincialCredits(ProvincialFigures figures, const ProvincialCreditsInput& in)
{
    ProvincialCreditsResult r;
    if (!in.resident)
        return r;  // the 479 credits are for residents on 31 December
    if (FindFigure(figures, Fig::LivingCostBand)) {
        r.livingCostBasic = LivingCostBasicCredit(figures, Positive(in.adjustedNetIncome));
        r.livingCostSupplement = FamilySupplement(figures, in, r.livingCostBasic) + SingleParentSupplement(figures, in);
        r.livingCost = RoundCents(r.livingCostBasic + r.livingCostSupplement);
    }
    PersonalTaxCredit(figures, in, r);
    if (const FigureRow* transit = FindFigure(figures, Fig::SeniorsTransitCredit); transit && in.age65AtYearStart)
        r.seniorsTransit = RoundCents(std::min(Positive(in.seniorsTransitCosts), transit->a) * transit->b);
    const FigureRows expenseRows = FindFigures(figures, Fig::ExpenseCredit);
    for (size_t i = 0; i < expenseRows.size() && i < in.expenses.size(); ++i) {
        double counted = Positive(in.expenses[i]);
        if (expenseRows[i]->a > 0)
            counted = std::min(counted, expenseRows[i]->a);
        r.expenseCredits += RoundCents(counted * expenseRows[i]->b);
    }
    r.expenseCredits = RoundCents(r.expenseCredits);
    // Ontario's CARE credit: the family's rate of the child care expenses
    // this return deducted. The form's most a child (75% of the T778's
    // limit for the child) is never reached: line 21400 keeps within the
    // T778's limits and the rate within 75%.
    if (fedcalc::isPositive(in.childCareDeducted)) {
        r.careRate = CareCreditRate(figures, Positive(in.familyIncome));
        r.careCredit = RoundCents(in.childCareDeducted * r.careRate);
    }
    if (FindFigure(figures, Fig::PoliticalCreditOn479))
        r.politicalContributionCredit =
            std::min(PoliticalContributionCredit(figures, Positive(in.politicalContributions)),
                     Positive(RoundCents(in.provincialTax - r.livingCost)));
    r.total = RoundCents(r.livingCost + r.personalCredit + r.seniorsTransit + r.expenseCredits + r.careCredit +
                         r.politicalContributionCredit);
    return r;
}
