#include "calc/SummaryForm.h"

#include <algorithm>
#include <cmath>

#include "calc/CalcAmounts.h"
#include "calc/CalcEnvironment.h"
#include "model/BenefitEstimators.h"
#include "model/IndividualTaxData2004.h"
#include "platform/forms/DependantInfo.h"
#include "platform/fedcalc/Fed2019.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormTables.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/SummaryFields.h"
#include "platform/forms/T1CalcFields.h"
#include "platform/forms/FieldCopyPlan.h"
#include "platform/forms/FormCast.h"

namespace {


// The registered-plan limit for next year: 18% of earned income, capped,
// less the pension adjustment.

// Earned income for the RRSP limit, from the T1: employment, the CPP
// disability benefits, net rental and support income, the self-employment
// net incomes, less the employment expenses.
constexpr DWORD kEarnedIncomeLines[] = {10100, 10400, 11410, 12600, 12800, 13500, 13700, 13900, 14100, 14300};
constexpr DWORD kEarnedIncomeLess = 22900;

// T1A: net capital loss carried back, date; T1-M: expenses and deduction;
// T2038: date; T778: expenses paid (ten rows); T2203: net income.
constexpr DWORD kT1ANetCapitalLoss = 2;
constexpr DWORD kT1MExpenses = 7, kT1MDeduction = 9;
constexpr DWORD kT778Expense = 3, kT778HigherIncome = 31, kT778PartC = 81;
constexpr DWORD kT2203NetIncome = 1;
constexpr int kProvincialAmountRows = 20;

template <class T>
T* Get(CIndividualTaxData2004& person, int type) {
    return FormCast<T>(person.GetForm(type, false));
}

using calc::Exceeds;

// The return lines of a T1 table, in table order.
std::vector<DWORD> LineIds(const FieldTable& t1) {
    std::vector<DWORD> ids;
    for (const FieldDef& f : t1.Fields())
        if (f.line != 0)
            ids.push_back(f.id);
    return ids;
}

// Every T1 line, the identity the summary shows, and the values derived
// from them.
void CopyT1Part(TaxData_T1KSNew& summary, const TaxData_T1New& t1, int province) {
    summary.SetInt(T1KSF::Province, province);
    summary.SetText(T1KSF::FirstName, t1.TextRef(T1F::FirstName));
    summary.SetText(T1KSF::LastName, t1.TextRef(T1F::LastName));
    CString text;
    t1.ConstructFullName(text);
    summary.SetText(T1KSF::FullName, text);
    t1.GetFullAddressWithoutPostcode(0, text);
    summary.SetText(T1KSF::AddressLine, text);
    summary.SetText(T1KSF::AddressExtra, t1.TextRef(T1F::Address2));
    summary.SetText(T1KSF::City, t1.TextRef(T1F::City));
    summary.SetText(T1KSF::MailProvince, t1.TextRef(T1F::MailProvince));
    summary.SetText(T1KSF::PostalCode, t1.TextRef(T1F::PostalCode));
    summary.SetText(T1KSF::Phone, t1.TextRef(T1F::Phone));
    summary.SetText(T1KSF::Email, t1.TextRef(T1F::Email));
    summary.SetText(T1KSF::ProvinceName, t1.TextRef(T1F::ProvinceName));
    summary.SetText(T1KSF::SIN, t1.TextRef(T1F::SIN));
    summary.SetInt(T1KSF::Language, t1.GetInt(T1F::Language));
    summary.SetInt(T1KSF::MaritalStatus, t1.GetInt(T1F::MaritalStatus));
    summary.SetDate(T1KSF::BirthDate, t1.GetDate(T1F::BirthDate));
    summary.SetDate(T1KSF::DeceasedDate, t1.GetDate(T1F::DeceasedDate));
    summary.SetText(T1KSF::SpouseSIN, t1.TextRef(T1F::SpouseSIN));
    summary.SetText(T1KSF::SpouseFirstName, t1.TextRef(T1F::SpouseFirstName));
    summary.SetDate(T1KSF::SpouseBirthDate, t1.GetDate(T1F::SpouseBirthDate));
    summary.SetAmount(T1KSF::SpouseNetIncome, t1.GetAmount(T1F::SpouseNetIncome));
    summary.SetAmount(T1KSF::SpouseTaxableIncome, t1.GetAmount(T1F::SpouseTaxableIncome));
    summary.SetAmount(T1KSF::SpouseAmount, t1.GetAmount(30300));
    static const FieldCopyPlan lines(FieldsT1(), summary.GetFieldTable(), LineIds(FieldsT1()));
    if (lines.Fits(t1, summary)) {
        lines.Copy(t1, summary);
    } else {
        for (const FieldDef& f : FieldsT1().Fields())
            if (f.line != 0)
                CopyFieldRows(t1, summary, f.id, f.kind, f.rows);
    }
    summary.SetText(T1KSF::TaxYear, "2019");

    summary.SetInt(T1KSF::RefundFlag, Exceeds(t1.GetAmount(48500), 0.0) ? 0 : 1);
    const double totalIncome = t1.GetAmount(15000);
    summary.SetAmount(T1KSF::AverageRate,
                      !calc::IsPresent(totalIncome) ? 0.0 : t1.GetAmount(43500) / totalIncome * 100.0);

    double earned = -t1.GetAmount(kEarnedIncomeLess);
    for (DWORD line : kEarnedIncomeLines)
        earned += t1.GetAmount(line);
    earned = std::max(earned, 0.0);
    // The 2020 RRSP deduction limit: 18% of earned income, at most the dollar
    // limit, less the pension adjustment (federal figures table).
    const double limit = std::min(earned * fedcalc::fed2019(fedcalc::Fed::RrspEarnedIncomeRate),
                                  fedcalc::fed2019(fedcalc::Fed::RrspDollarLimit2020)) -
                         t1.GetAmount(20600);
    summary.SetAmount(T1KSF::RRSPLimitNextYear, std::max(limit, 0.0));
}

void ClearT1Part(TaxData_T1KSNew& summary) {
    summary.resetT1Part();
    for (DWORD id : {T1KSF::Province, T1KSF::FirstName, T1KSF::LastName, T1KSF::FullName, T1KSF::AddressLine,
                     T1KSF::AddressExtra, T1KSF::City, T1KSF::MailProvince, T1KSF::PostalCode, T1KSF::Phone,
                     T1KSF::Email, T1KSF::ProvinceName, T1KSF::SIN, T1KSF::Language, T1KSF::MaritalStatus,
                     T1KSF::BirthDate, T1KSF::DeceasedDate, T1KSF::SpouseSIN, T1KSF::SpouseFirstName,
                     T1KSF::SpouseBirthDate, T1KSF::SpouseNetIncome, T1KSF::SpouseTaxableIncome,
                     T1KSF::SpouseAmount, T1KSF::TaxYear, T1KSF::RefundFlag, T1KSF::AverageRate,
                     T1KSF::RRSPLimitNextYear})
        summary.ClearField(id);
    for (const FieldDef& f : FieldsT1().Fields())
        if (f.line != 0)
            summary.ClearField(f.id);
}

double CapitalLoss(CIndividualTaxData2004& person) {
    auto* sch3 = Get<CTaxData_Schedule_3>(person, kFormSch3);
    if (!sch3)
        return 0.0;
    if (auto* t1a = Get<TaxData_T1ANew>(person, kFormT1A))
        return t1a->GetAmount(kT1ANetCapitalLoss);
    const double net = sch3->GetAmount(19700);
    return !calc::IsPositive(net) ? -net : 0.0;
}

// Adjusted net income as the benefits count it: net income with the UCCB
// taken out and its repayment added back. Own and spouse's income are
// worked out the same way from the same amounts, so the two spouses
// compare the same figures.
double OwnAdjustedIncome(const TaxData_T1New& t1) {
    return t1.GetAmount(23600) + t1.GetAmount(21300) - t1.GetAmount(11700);
}
double SpouseAdjustedIncome(const TaxData_T1New& t1) {
    return t1.GetAmount(T1F::SpouseNetIncome) + t1.GetAmount(T1F::SpouseUCCBRepayment) -
           t1.GetAmount(T1F::SpouseUCCB);
}

int ChildrenForEstimates(const _DependantInfoStruct* deps, bool hasSpouse) {
    if (!deps)
        return 0;
    int count = deps->GetDepChildrenNumberForLine305();
    if (!hasSpouse && deps->GetDepOtherThanChildrenNumberForLine305() >= 1)
        ++count;
    return count;
}

void FillEstimates(CIndividualTaxData2004& person, CIndividualTaxData2004* partner, bool isSpouse,
                   TaxData_T1KSNew& summary, TaxData_T1New& t1) {
    const bool hasSpouse = t1.HasSpouse();
    const double own = OwnAdjustedIncome(t1);
    const double spouse = hasSpouse ? SpouseAdjustedIncome(t1) : 0.0;
    const double family = own + spouse;
    for (DWORD id : {T1KSF::GSTCreditEstimate, T1KSF::CCBEstimate, T1KSF::OtherBenefit1, T1KSF::OtherBenefit2})
        summary.SetAmount(id, 0);

    bool eligible = IsEligibleForBenefitEstimates(person);
    bool partnerEligible = false;
    if (hasSpouse)
        partnerEligible = partner ? IsEligibleForBenefitEstimates(*partner) : t1.GetInt(T1F::SpouseNoEstimates) == 0;

    const _DependantInfoStruct* deps = person.GetDepInfo();
    int children = 0;
    if (eligible) {
        children = ChildrenForEstimates(deps, hasSpouse);
        // The family's benefits are paid once, to the spouse with the lower
        // adjusted income; with equal incomes to the taxpayer.
        if (hasSpouse && partnerEligible && (Exceeds(own, spouse) || (isSpouse && !Exceeds(spouse, own))))
            eligible = false;
        if (summary.GetFlag(T1KSF::OverrideEstimates))
            eligible = !eligible;
    }
    if (eligible) {
        summary.SetAmount(T1KSF::GSTCreditEstimate,
                          hasSpouse ? EstimateGstHstCredit(own, true, spouse, false, children)
                                    : EstimateGstHstCredit(own, false, 0.0, children >= 1, children - 1));
        summary.SetAmount(T1KSF::CCBEstimate,
                          deps ? EstimateCanadaChildBenefit(person.GetProvince(),
                                                            deps->GetDepChildrenNumberBetweenAges(0, 5),
                                                            deps->GetDepChildrenNumberBetweenAges(6, 17),
                                                            deps->GetInfirmDependentNumberUnderAge18(), family)
                               : 0.0);
    }
    person.GetProvsTaxMgr().UpdateSummaryForm(eligible, &t1, &summary);
}

double T1MRemainder(CIndividualTaxData2004& person) {
    FormItemRefs forms;
    person.GetFormsOfType(kFormT1M, forms);
    double total = 0.0;
    for (STRUCT_FORM_ITEM* e : forms) {
        const auto* t1m = FormCast<CFieldForm>(e->form);
        if (!t1m)
            continue;
        const double left = t1m->GetAmount(kT1MExpenses) - t1m->GetAmount(kT1MDeduction);
        if (left > 0)
            total += left;
    }
    return total;
}

COleDateTime ZeroDate() { return COleDateTime(1899, 12, 30, 0, 0, 0); }

void FillSchedulePart(CIndividualTaxData2004& person, TaxData_T1KSNew& summary, const COleDateTime& now) {
    auto* sch11 = Get<TaxData_Sch11>(person, kFormSch11);
    summary.SetAmount(T1KSF::Sch11Unused, sch11 ? sch11->getF59140() : 0.0);
    summary.SetDate(T1KSF::T1ADate, Get<CFieldForm>(person, kFormT1A) ? now : ZeroDate());
    summary.SetDate(T1KSF::T2038Date, Get<CFieldForm>(person, kFormT2038) ? now : ZeroDate());
    double expenses = 0.0;
    auto* t778 = Get<CFieldForm>(person, kFormT778);
    if (t778) {
        const FieldTable& table = t778->GetFieldTable();
        const int rows = table.At(static_cast<size_t>(table.IndexOfId(kT778Expense))).rows;
        for (int row = 0; row < rows; ++row)
            expenses += t778->GetAmount(kT778Expense, row);
    }
    summary.SetAmount(T1KSF::T778Expenses, expenses);

    // Each value of the schedule part from its form, cleared without one.
    for (const T1KSF::ScheduleCopy& copy : T1KSF::kSummaryScheduleCopies) {
        auto* source = Get<CFieldForm>(person, copy.formType);
        const int index = summary.GetFieldTable().IndexOfId(copy.summaryId);
        const FieldDef& f = summary.GetFieldTable().At(static_cast<size_t>(index));
        if (f.kind == FieldKind::Text)
            summary.SetText(copy.summaryId, source ? source->GetText(copy.sourceId) : CString());
        else
            summary.SetAmount(copy.summaryId, source ? source->GetAmount(copy.sourceId) : 0.0);
    }
    // The T1's block of income exempt under the Indian Act.
    auto* t1 = Get<TaxData_T1New>(person, kFormT1);
    const bool exempt = t1 && t1->GetInt(T1F::ExemptIncomeFlag) != 0;
    summary.SetInt(T1KSF::ExemptIncomeAnswer, exempt ? 1 : 0);
    summary.SetAmount(T1KSF::ExemptIncome, exempt ? t1->GetAmount(T1F::TaxExemptIncome) : 0.0);
    // The higher-income spouse's claim is the T778's Part C; the lower-income
    // spouse's claim stands on line 21400 alone.
    summary.SetAmount(T1KSF::T778Claimant,
                      t778 && t778->GetFlag(kT778HigherIncome) ? t778->GetAmount(kT778PartC) : 0.0);
}

void ClearProvincialBlock(TaxData_T1KSNew& summary) {
    for (int row = 0; row < kProvincialAmountRows; ++row)
        summary.SetAmount(T1KSF::ProvincialAmounts, 0, row);
    summary.SetInt(T1KSF::ProvincialSelector, -1);
    summary.SetText(T1KSF::ProvincialText, CString());
}

}  // namespace

bool IsEligibleForBenefitEstimates(CIndividualTaxData2004& person) {
    auto* t1 = Get<TaxData_T1New>(person, kFormT1);
    if (!t1 || t1->IsDeceasedForZedevReporting() || t1->IsEmmigrant())
        return false;
    if (t1->GetAge() + 2 >= 19)
        return true;
    return t1->HasSpouse() || ChildrenForEstimates(person.GetDepInfo(), t1->HasSpouse()) > 0;
}

void FillSummaryForm(CIndividualTaxData2004& person, CIndividualTaxData2004* partner, bool isSpouse,
                     const CalcEnvironment& env) {
    auto* summary = Get<TaxData_T1KSNew>(person, kFormSummary);
    if (!summary)
        return;
    auto* t1 = Get<TaxData_T1New>(person, kFormT1);
    if (t1)
        CopyT1Part(*summary, *t1, person.GetProvince());
    else
        ClearT1Part(*summary);
    summary->SetAmount(T1KSF::CapitalLoss, CapitalLoss(person));
    if (t1)
        FillEstimates(person, partner, isSpouse, *summary, *t1);
    summary->SetAmount(T1KSF::T1MRemainder, T1MRemainder(person));
    summary->SetAmount(T1KSF::NetCapitalLossCarryForward, t1 ? t1->GetAmount(T1C::NetCapitalLossesUnclaimed) : 0.0);
    FillSchedulePart(person, *summary, env.Now());

    ClearProvincialBlock(*summary);
    // The T2203 holds no provincial amounts of its own (each jurisdiction's
    // tax is on its 428); its federal part (federal tax, tax on split
    // income, the result and line 44000) stays as stage 4 left it, for its
    // page and the T1's line 44000 to agree.
    auto* t2203 = Get<TaxData_T2203>(person, kFormT2203);
    person.GetProvsTaxMgr().FillSummaryFormAmounts(summary, t2203, person.GetForm(kFormSch5, false),
                                                   person.GetForm(kFormSch9, false));
    if (t2203 && t1)
        t2203->SetAmount(kT2203NetIncome, t1->GetAmount(23600));
    summary->Calculate01();
}
