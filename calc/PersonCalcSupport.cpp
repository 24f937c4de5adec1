#include "calc/PersonCalcSupport.h"
#include "platform/forms/FormTypes.h"

#include <array>

#include "calc/BusinessIncomeByProvince.h"
#include "calc/CalcAmounts.h"
#include "calc/MinimumTaxMarkers.h"
#include "calc/PensionSplit.h"
#include "platform/forms/DependantInfo.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/T1CalcFields.h"
#include "platform/forms/FormCast.h"

namespace {

constexpr int kProvinceQuebec = 11;
constexpr DWORD kNetIncome = 9946;  // "Your net income (loss)" of the statements
constexpr DWORD kPostalCode = 60;   // the statements' business address

// Form types of the self-employment statements.
constexpr int kT2125Business = 125, kT2125Commission = 131, kT2042 = 21, kT1163 = 15, kT2121 = 51, kT5013 = 38;

CFieldForm* AsFieldForm(CTaxData_Form* form) { return FormCast<CFieldForm>(form); }

// T4 slip fields that are not amounts.
constexpr DWORD kT4ProvinceOfEmployment = 10, kT4CPPExempt = 4;

}  // namespace

TaxData_T1New* PersonCalcSupport::T1() { return FormCast<TaxData_T1New>(m_person.GetForm(1, false)); }

std::span<const calc::T4PensionableSlip> PersonCalcSupport::GetT4PensionableSlips() {
    std::vector<calc::T4PensionableSlip>& out = m_t4Slips;
    out.clear();
    m_person.ForEachSlipOfType(kSlipT4, [&](CTaxData_Form* f) {
        const CFieldForm* slip = AsFieldForm(f);
        if (!slip)
            return;
        calc::T4PensionableSlip s;
        s.quebec = slip->GetInt(kT4ProvinceOfEmployment) == kProvinceQuebec;
        s.cppExempt = slip->GetInt(kT4CPPExempt) != 0;
        s.box14 = slip->GetLineAmount(14);
        s.box16 = slip->GetLineAmount(16);
        s.box17 = slip->GetLineAmount(17);
        s.box26 = slip->GetLineAmount(26);
        out.push_back(s);
    });
    return out;
}

double PersonCalcSupport::GetQuebecQPPEarnings(double perSlipCap) {
    auto* cpt20 = FormCast<TaxData_CPT20_New>(m_person.GetForm(57, false));
    return calc::QuebecQPPEarnings(GetT4PensionableSlips(), perSlipCap, cpt20 && cpt20->hadElectedIncomeToPayCPP());
}

double PersonCalcSupport::GetCPPPensionableEarnings() {
    auto* cpt20 = FormCast<TaxData_CPT20_New>(m_person.GetForm(57, false));
    return calc::CPPPensionableEarnings(GetT4PensionableSlips(), cpt20 && cpt20->hadElectedF399IncomeToPayCPP());
}

void PersonCalcSupport::AdjustForeignTax15Percent() {
    TaxData_T1New* t1 = T1();
    if (!t1)
        return;
    t1->SetAmount(T1F::ForeignTaxAdjustment, 0);
    for (CTaxData_Form* f : m_person.FormsOfType(35)) {
        auto* t2209 = FormCast<TaxData_T2209_2036>(f);
        if (!t2209)
            continue;
        m_calls.Run(t2209, "TaxData_T2209_2036::Adjust15Percent", [&] { t2209->Adjust15Percent(); });
        constexpr DWORD kDeductibleExcess = 65;
        t1->AddAmount(T1F::ForeignTaxAdjustment, t2209->GetAmount(kDeductibleExcess));
    }
}

void PersonCalcSupport::GetForeignTaxForms(std::vector<CTaxData_Form*>& forms) {
    for (CTaxData_Form* f : m_person.FormsOfType(35))
        forms.push_back(f);
}

namespace {

bool IsSelfEmploymentStatement(int type) {
    return type == kT2125Business || type == kT2125Commission || type == kT2042 || type == kT1163 || type == kT2121;
}

}  // namespace

// The positive net incomes of the business, professional, commission,
// farming and fishing statements, then each partnership's (T5013) net
// income without its losses: one walk of the forms.
double PersonCalcSupport::GetSelfEmploymentNetIncome() {
    double total = 0;
    std::vector<CTaxData_T5013*> partnerships;
    m_person.ForEachForm([&](CTaxData_Form* f) {
        const int type = f->GetTypeId();
        if (IsSelfEmploymentStatement(type)) {
            const double net = AsFieldForm(f)->GetAmount(kNetIncome);
            if (calc::IsPositive(net))
                total += net;
        } else if (type == kT5013) {
            if (auto* t5013 = FormCast<CTaxData_T5013>(f))
                partnerships.push_back(t5013);
        }
    });
    for (CTaxData_T5013* t5013 : partnerships)
        total += t5013->GetTotalNonLossNetIncome();
    return total;
}

double PersonCalcSupport::GetSelfEmploymentIncomeBeyondT1(double amount) {
    TaxData_T1New* t1 = T1();
    if (!t1)
        return amount > 0 ? amount : 0;
    const std::array<double, 5> nets = {t1->GetAmount(13500), t1->GetAmount(13700), t1->GetAmount(13900),
                                        t1->GetAmount(14100), t1->GetAmount(14300)};
    return calc::SelfEmploymentIncomeBeyondT1(amount, nets);
}

// Earned income of the T778: employment income, the taxable scholarships
// and the net self-employment income "either alone or as an active
// partner", losses left out. The self-employment part is read from the
// T1's lines 13500 to 14300, where the statements, the T4A commissions
// (box 20) and an active partner's T5013 amounts all arrive, so each
// dollar counts once whichever road brought it.
double PersonCalcSupport::GetChildCareEarnedIncome() {
    TaxData_T1New* t1 = T1();
    if (!t1)
        return 0;
    double earned = t1->GetAmount(10100) + t1->GetAmount(10400) + t1->GetAmount(13010);
    if (calc::IsPositive(t1->GetAmount(12500)))
        earned += t1->GetAmount(12500);
    return earned + t1->getSelfEmploymentIncomeWithoutLoss();
}

double PersonCalcSupport::GetChildCareOtherEarnedIncome() {
    TaxData_T1New* t1 = T1();
    if (!t1 || !m_person.GetForm(13, false))
        return 0;
    return GetChildCareEarnedIncome() - (t1->GetAmount(10100) + t1->GetAmount(10400) + t1->GetAmount(13010) +
                                         t1->getSelfEmploymentIncomeWithoutLoss());
}

bool PersonCalcSupport::IsNonRefTaxCreditAllUsed() {
    TaxData_T1New* t1 = T1();
    return t1 && t1->IsNonRefTaxCreditAllUsed() && m_person.ProvincesIsNonRefTaxCreditAllUsed();
}

void PersonCalcSupport::CalculateForeignTaxCredits() {
    TaxData_T1New* t1 = T1();
    if (!t1)
        return;
    // Net income less the deductions between net and taxable income
    // (lines 24400 to 25600), with the split income of T1206.
    double base = t1->GetAmount(23600);
    if (auto* t1206 = FormCast<CFieldForm>(m_person.GetForm(29, false)); t1206 && t1206->HasLine(40424))
        base += t1206->GetLineAmount(40424);
    for (DWORD line : {24400u, 24900u, 25000u, 25100u, 25200u, 25300u, 25400u, 25500u, 25600u})
        base -= t1->GetAmount(line);
    // The inputs the form's calculation reads (its table may not carry them yet).
    constexpr DWORD kNetIncomeBase = 20, kBasicFederalTax = 21, kCredit = 5, kBusinessCredit = 66;
    std::vector<calc::ForeignTaxFormResult> results;
    for (CTaxData_Form* f : m_person.FormsOfType(35)) {
        auto* t2209 = FormCast<TaxData_T2209_2036>(f);
        if (!t2209)
            continue;
        if (t2209->HasField(kNetIncomeBase))
            t2209->SetAmount(kNetIncomeBase, base);
        if (t2209->HasField(kBasicFederalTax))
            t2209->SetAmount(kBasicFederalTax, t1->GetAmount(42900));
        m_calls.Run(t2209, "TaxData_T2209_2036::Calculate01", [&] { t2209->Calculate01(); });
        calc::ForeignTaxFormResult r;
        r.credit = t2209->GetAmount(kCredit) + (t2209->HasField(kBusinessCredit) ? t2209->GetAmount(kBusinessCredit) : 0.0);
        results.push_back(r);
    }
    t1->SetAmount(40500, calc::SumForeignTaxResults(results).credit);
}

void PersonCalcSupport::PrepareProvincialForeignTaxCredits() {
    constexpr DWORD kIncome = 2, kTaxPaid = 3, kCredit = 5, kProv1 = 6, kProv2 = 7, kProv3 = 8, kProvMinTax = 60;
    constexpr DWORD kT691MinimumTax = 3;
    const auto* t691 = FormCast<CFieldForm>(m_person.GetForm(31, false));
    for (CTaxData_Form* f : m_person.FormsOfType(35)) {
        auto* t2209 = FormCast<CFieldForm>(f);
        if (!t2209)
            continue;
        t2209->SetAmount(kProv1, t2209->GetAmount(kIncome));
        t2209->SetAmount(kProv2, t2209->GetAmount(kTaxPaid));
        t2209->SetAmount(kProv3, t2209->GetAmount(kCredit));
        const bool fromT691 = t691 && calc::IsPresent(t691->GetAmount(kT691MinimumTax));
        t2209->SetAmount(kProvMinTax, fromT691 ? t691->GetAmount(kT691MinimumTax) : t2209->GetAmount(kCredit));
    }
}

void PersonCalcSupport::SetMinimumTaxMarkers() {
    TaxData_T1New* t1 = T1();
    if (!t1)
        return;
    auto* t691 = FormCast<CFieldForm>(m_person.GetForm(31, false));
    const auto* sch4 = FormCast<CFieldForm>(m_person.GetForm(5, false));
    // The items the T691 adjusts for: taxable capital gains; a rental loss, the
    // carrying charges of Schedule 4 or resource expenses; the capital
    // gains and security options deductions.
    calc::MinimumTaxMarkerInputs in;
    in.hasT691 = t691 != nullptr;
    in.amountA = t1->GetAmount(12700);
    in.amountB = t1->GetAmount(12600);
    in.schedule4AmountPositive = sch4 && calc::IsPositive(sch4->GetAmount(22100));
    in.furtherAmount = t1->GetAmount(22400);
    in.differenceLeft = t1->GetAmount(25400);
    in.differenceRight = 0;
    in.ratio = t1->GetAmount(24900);
    const DWORD t691Markers[3] = {60, 61, 62};
    if (t691) {
        for (int k = 0; k < 3; ++k)
            in.current[k] = t691->GetAmount(t691Markers[k]);
    } else {
        in.current[0] = t1->GetAmount(T1C::MinTaxMarker1);
        in.current[1] = t1->GetAmount(T1C::MinTaxMarker2);
    }
    const calc::MinimumTaxMarkerSet set = calc::DecideMinimumTaxMarkers(in);
    for (int k = 0; k < 3; ++k) {
        if (!set.marker[k])
            continue;
        if (t691)
            t691->SetAmount(t691Markers[k], 1.0);
        else if (k < 2)
            t1->SetAmount(k == 0 ? T1C::MinTaxMarker1 : T1C::MinTaxMarker2, 1.0);
    }
}

int PersonCalcSupport::GetMaritalStatus() {
    TaxData_T1New* t1 = T1();
    return t1 ? t1->GetInt(T1F::MaritalStatus) : MARITAL_SINGLE;
}

void PersonCalcSupport::SetMaritalStatus(int status) {
    if (TaxData_T1New* t1 = T1())
        t1->SetInt(T1F::MaritalStatus, status);
}

int PersonCalcSupport::GetDependantCount0To18() {
    const _DependantInfoStruct* deps = m_person.GetDepInfo();
    return deps ? deps->GetDepNumberBetweenAges(0, 18) : 0;
}

bool PersonCalcSupport::HasSpouseOrWidowed() {
    TaxData_T1New* t1 = T1();
    return t1 && (t1->HasSpouse() || t1->IsWidowedInTaxYear());
}

calc::CWBPerson PersonCalcSupport::GetCWBPerson() {
    calc::CWBPerson p;
    TaxData_T1New* t1 = T1();
    if (!t1)
        return p;
    p.age = t1->GetAge();
    p.immigrant = t1->IsImmigrant();
    p.province = m_person.GetProvince();
    p.maritalStatus = t1->GetInt(T1F::MaritalStatus);
    p.disabilityMark = t1->GetFlag(T1F::DisabilityClaim);
    p.workingIncome = t1->GetAmount(10100) + t1->GetAmount(10400) + GetSelfEmploymentNetIncome();
    p.adjustedNetIncome = AdjustedNetIncome(*t1);
    p.spouseNetIncome = t1->GetAmount(T1F::SpouseNetIncome);
    p.spouseAdjustedNetIncome = t1->GetAmount(T1F::SpouseNetIncome) + t1->GetAmount(T1F::SpouseANIAddedBack) -
                                t1->GetAmount(T1F::SpouseANIDeducted);
    p.dependants0To18 = GetDependantCount0To18();
    return p;
}

double AdjustedNetIncomeDeducted(const TaxData_T1New& t1) { return t1.GetAmount(11700) + t1.GetAmount(12500); }
double AdjustedNetIncomeAddedBack(const TaxData_T1New& t1) { return t1.GetAmount(21300); }
double AdjustedNetIncome(const TaxData_T1New& t1) {
    return t1.GetAmount(23600) + AdjustedNetIncomeAddedBack(t1) - AdjustedNetIncomeDeducted(t1);
}

bool PersonCalcSupport::IsEligibleForCWB() {
    TaxData_T1New* t1 = T1();
    if (!t1)
        return false;
    const calc::CWBPerson p = GetCWBPerson();
    calc::CWBQuestionFigures f;
    f.age = p.age;
    f.immigrant = p.immigrant;
    f.province = p.province;
    f.disabilityMark = p.disabilityMark;
    f.hasSpouse = t1->HasSpouse();
    const _DependantInfoStruct* deps = m_person.GetDepInfo();
    f.childrenForLine30400 = deps ? deps->GetDepChildrenNumberForLine305() : 0;
    f.workingIncome = t1->GetAmount(10100) + t1->GetAmount(10400) + t1->GetAmount(T1F::TaxExemptIncome) +
                      t1->getSelfEmploymentIncomeWithoutLoss();
    f.adjustedNetIncome = p.adjustedNetIncome;
    f.spouseNetIncome = p.spouseNetIncome;
    f.spouseAdjustedNetIncome = p.spouseAdjustedNetIncome;
    return calc::IsEligibleForCWB(f);
}

bool IsFamilyEligibleForCWB(PersonCalcSupport& taxpayer, PersonCalcSupport* spouse) {
    if (!spouse)
        return taxpayer.CheckCWBThresholds();
    return calc::IsCoupleEligibleForCWB(taxpayer.GetCWBPerson(), spouse->GetCWBPerson(),
                                        taxpayer.HasSchedule6() || spouse->HasSchedule6());
}

namespace {

// T1032 fields (FieldsT1032).
namespace T1032F {
constexpr DWORD Role = 1, EligiblePension = 2, ElectedSplit = 4, TransferredTax = 7, PensionerAmount = 8,
                TransfereeAmount = 9, PensionerLastName = 60, PensionerFirstName = 61, PensionerSIN = 62,
                PensionerAge = 63, PensionerAddress = 64, PensionerPostalCode = 65, TransfereeLastName = 66,
                TransfereeFirstName = 67, TransfereeSIN = 68, TransfereeAge = 69, TransfereeAddress = 70,
                TransfereePostalCode = 71, TransfereeEligiblePension = 72, PensionerOtherPension = 73;
}

struct SplitBlock {
    DWORD last, first, sin, age, address, postalCode;
};
constexpr SplitBlock kPensionerBlock = {T1032F::PensionerLastName, T1032F::PensionerFirstName, T1032F::PensionerSIN,
                                        T1032F::PensionerAge, T1032F::PensionerAddress, T1032F::PensionerPostalCode};
constexpr SplitBlock kTransfereeBlock = {T1032F::TransfereeLastName, T1032F::TransfereeFirstName,
                                         T1032F::TransfereeSIN, T1032F::TransfereeAge, T1032F::TransfereeAddress,
                                         T1032F::TransfereePostalCode};

void FillOwnBlock(TaxData_T1032_New& form, const SplitBlock& b, const TaxData_T1New& t1) {
    form.SetText(b.last, t1.TextRef(T1F::LastName));
    form.SetText(b.first, t1.TextRef(T1F::FirstName));
    form.SetText(b.sin, t1.TextRef(T1F::SIN));
    form.SetInt(b.age, t1.GetAge());
    CString address;
    t1.GetFullAddressWithoutPostcode(0, address);
    form.SetText(b.address, address);
    form.SetText(b.postalCode, t1.TextRef(T1F::PostalCode));
}

// The spouse's block comes from the T1's spouse data; it stays empty when
// the person has no spouse to split with. The T1's spouse data are kept as
// typed (a status toggled back restores them).
void FillSpouseBlock(TaxData_T1032_New& form, const SplitBlock& b, const TaxData_T1New& t1) {
    if (!t1.HasSpouse() && !t1.IsWidowedInTaxYear()) {
        for (DWORD field : {b.last, b.first, b.sin, b.address, b.postalCode})
            form.SetText(field, CString());
        form.SetInt(b.age, 0);
        return;
    }
    form.SetText(b.last, t1.TextRef(T1F::SpouseLastName));
    form.SetText(b.first, t1.TextRef(T1F::SpouseFirstName));
    form.SetText(b.sin, t1.TextRef(T1F::SpouseSIN));
    form.SetInt(b.age, t1.GetSpouseAge());
}

calc::PensionSplitT1 ReadSplitT1(const TaxData_T1New& t1) {
    return {t1.GetAmount(11600), t1.GetAmount(21000), t1.GetAmount(T1C::SplitPensionExtra),
            t1.GetAmount(T1F::TransferredTax)};
}

void WriteSplitT1(TaxData_T1New& t1, const calc::PensionSplitT1& v) {
    t1.SetAmount(11600, v.splitIncome);
    t1.SetAmount(21000, v.splitDeduction);
    t1.SetAmount(T1C::SplitPensionExtra, v.transfereeExtra);
    t1.SetAmount(T1F::TransferredTax, v.transferredTax);
}

}  // namespace

void PersonCalcSupport::PreparePensionSplit() {
    TaxData_T1New* t1 = T1();
    if (!t1)
        return;
    auto* t1032 = FormCast<TaxData_T1032_New>(m_person.GetForm(118, false));
    const int role = t1032 ? t1032->GetInt(T1032F::Role) : -1;
    if (t1032 && calc::IsPensionSplitRole(role)) {
        const bool pensioner = role == calc::kPensioner;
        FillOwnBlock(*t1032, pensioner ? kPensionerBlock : kTransfereeBlock, *t1);
        FillSpouseBlock(*t1032, pensioner ? kTransfereeBlock : kPensionerBlock, *t1);
        if (pensioner) {
            t1032->SetAmount(T1032F::EligiblePension, t1->GetAmount(11500));
            t1032->SetAmount(T1032F::PensionerOtherPension, t1->GetAmount(11400));
        } else {
            t1032->SetAmount(T1032F::TransfereeEligiblePension, t1->GetAmount(11500));
        }
        // Inputs the election's calculation reads once its table carries them.
        constexpr DWORD kPensionerAge65 = 21;
        if (t1032->HasField(kPensionerAge65)) {
            const int pensionerAge = pensioner ? t1->GetAge() : t1->GetSpouseAge();
            t1032->SetFlag(kPensionerAge65, pensionerAge >= 65);
        }
        m_calls.Run(t1032, "TaxData_T1032_New::CalculateMaxSplitInc", [&] { t1032->CalculateMaxSplitInc(); });
    }
    const double elected = t1032 ? t1032->GetAmount(T1032F::ElectedSplit) : 0.0;
    WriteSplitT1(*t1, calc::PrepareSplit(t1032 != nullptr, role, elected, ReadSplitT1(*t1)));
}

void PersonCalcSupport::ApplyPensionSplitAmounts() {
    TaxData_T1New* t1 = T1();
    if (!t1)
        return;
    auto* t1032 = FormCast<TaxData_T1032_New>(m_person.GetForm(118, false));
    const int role = t1032 ? t1032->GetInt(T1032F::Role) : -1;
    calc::PensionSplitResults results;
    if (t1032 && calc::IsPensionSplitRole(role)) {
        m_calls.Run(t1032, "TaxData_T1032_New::CalculatePensionInc", [&] { t1032->CalculatePensionInc(); });
        m_calls.Run(t1032, "TaxData_T1032_New::CalculateIncomeTax", [&] { t1032->CalculateIncomeTax(); });
        results.pensionerAmount = t1032->GetAmount(T1032F::PensionerAmount);
        results.transfereeAmount = t1032->GetAmount(T1032F::TransfereeAmount);
        results.transferredTax = t1032->GetAmount(T1032F::TransferredTax);
        if (role == calc::kTransferee)
            results.transfereeExtra = t1032->getF5344();
    }
    const calc::PensionSplitApplied applied = calc::ApplySplit(t1032 != nullptr, role, results, ReadSplitT1(*t1));
    WriteSplitT1(*t1, applied.t1);
    // The tax deducted that the election moves: the pensioner's line 43700
    // gives it up and the transferee's takes it (line 43700, which stage 1
    // sets afresh from the slips on every pass).
    t1->AddAmount(43700, applied.t1.transferredTax);
    if (applied.setsPensionIncomeAmount)
        t1->SetAmount(31400, applied.pensionIncomeAmount);
}

void PersonCalcSupport::AllocateBusinessIncomeByProvince() {
    TaxData_T1New* t1 = T1();
    auto* t2203 = FormCast<TaxData_T2203>(m_person.GetForm(156, false));
    if (!t1 || !t2203)
        return;
    constexpr DWORD kT2203NetIncome = 1, kT2203BusinessTotal = 60;
    t2203->SetAmount(kT2203NetIncome, t1->GetAmount(23600));
    m_calls.Run(t2203, "TaxData_T2203::resetBusiIncFromAllProvs", [&] { t2203->resetBusiIncFromAllProvs(); });

    std::vector<calc::BusinessStatement> statements;
    m_person.ForEachForm([&](CTaxData_Form* f) {
        if (!calc::IsAllocatedByPostalCode(f->GetTypeId()))
            return;
        const CFieldForm* form = AsFieldForm(f);
        statements.push_back({f->GetTypeId(), form->GetText(kPostalCode), form->GetAmount(kNetIncome)});
    });
    const double business = t1->GetAmount(T1F::OtherNetIncome);
    const std::vector<calc::ProvinceAllocation> allocations =
        calc::AllocateBusinessIncome(m_person.GetProvince(), business, statements);
    double selfEmployed = 0;
    for (DWORD line : {13500u, 13700u, 13900u, 14100u, 14300u})
        selfEmployed += t1->GetAmount(line);
    t2203->SetAmount(kT2203BusinessTotal, selfEmployed + allocations.front().amount);
    for (const calc::ProvinceAllocation& a : allocations)
        m_calls.Run(t2203, "TaxData_T2203::addBusiInc", [&] { t2203->addBusiInc(a.province, a.amount); });
    m_calls.Run(t2203, "TaxData_T2203::Calculate01", [&] { t2203->Calculate01(); });
}
