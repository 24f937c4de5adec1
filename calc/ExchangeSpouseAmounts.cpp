#include "calc/ExchangeSpouseAmounts.h"

#include "calc/PersonCalcAdapter.h"
#include "calc/CalcAmounts.h"
#include "calc/PersonCalcSupport.h"
#include "platform/fedcalc/Money.h"
#include "platform/fedcalc/Schedule5.h"
#include "platform/forms/T1CalcFields.h"
#include "model/IndividualTaxData2004.h"
#include "platform/control/TextUtil.h"
#include "platform/forms/FedCalcFields.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormTypes.h"
#include "platform/provinces/common/ProvincialAmountCodes.h"
#include "platform/forms/FormCast.h"

namespace {

// T1032: the role (0 pensioner, 1 pension transferee), the election, and
// the pensioner's amounts the transferee's copy of the election must show.
namespace T1032X {
constexpr DWORD Role = 1, EligiblePension = 2, MaxSplit = 3, ElectedSplit = 4, Election = 10,
                PensionerOtherPension = 73;
constexpr int kPensioner = 0, kTransferee = 1;
}  // namespace T1032X

// Schedule 6: the person's own amounts and the matching spouse fields.
namespace Sch6X {
constexpr DWORD Choice = 3, SpouseChoice = 4;
}

// T2205: the contributor's name and the amount the contributor includes.
namespace T2205X {
constexpr DWORD Contributor = 1, IncomeAmount = 3;
}

template <class T>
T* Get(CIndividualTaxData2004& person, int type) {
    return FormCast<T>(person.GetForm(type, false));
}

TaxData_T1New& T1Of(CIndividualTaxData2004& person) { return *Get<TaxData_T1New>(person, kFormT1); }

// ---------------------------------------------------------------- stage 0

void ReceiveIdentity(TaxData_T1New& to, const TaxData_T1New& from) {
    to.SetText(T1F::SpouseFirstName, from.TextRef(T1F::FirstName));
    to.SetText(T1F::SpouseLastName, from.TextRef(T1F::LastName));
    to.SetText(T1F::SpouseSIN, from.TextRef(T1F::SIN));
    to.SetDate(T1F::SpouseBirthDate, from.GetDate(T1F::BirthDate));
    to.SetDate(T1F::SpouseEntryDate, from.GetDate(T1F::EntryDate));
    to.SetFlag(T1F::SpouseImmigrant, from.IsImmigrant());
}

void CopyPensionerAmounts(CFieldForm& to, const CFieldForm& from) {
    for (DWORD id : {T1032X::EligiblePension, T1032X::MaxSplit, T1032X::PensionerOtherPension,
                     FedInput::T1032TaxDeducted})
        if (to.HasField(id) && from.HasField(id))
            to.SetAmount(id, from.GetAmount(id));
    if (to.HasField(FedInput::T1032PensionerAge65) && from.HasField(FedInput::T1032PensionerAge65))
        to.SetFlag(FedInput::T1032PensionerAge65, from.GetFlag(FedInput::T1032PensionerAge65));
}

// The two elections must name opposite roles and the same split. The
// edited election leads; otherwise the taxpayer's.
void AlignPensionSplit(const RecalculationTarget& target, const CTaxData_Form* changed) {
    auto* taxpayers = Get<TaxData_T1032_New>(target.taxpayer, kFormT1032);
    auto* spouses = Get<TaxData_T1032_New>(target.spouse, kFormT1032);
    if (!taxpayers || !spouses)
        return;
    const bool spouseLeads = changed == spouses;
    TaxData_T1032_New& leader = spouseLeads ? *spouses : *taxpayers;
    TaxData_T1032_New& follower = spouseLeads ? *taxpayers : *spouses;
    const int role = leader.GetInt(T1032X::Role);
    if (role == T1032X::kPensioner) {
        follower.SetInt(T1032X::Role, T1032X::kTransferee);
        CopyPensionerAmounts(follower, leader);
    } else if (role == T1032X::kTransferee) {
        follower.SetInt(T1032X::Role, T1032X::kPensioner);
        CopyPensionerAmounts(leader, follower);
    }
    follower.SetAmount(T1032X::ElectedSplit, leader.GetAmount(T1032X::ElectedSplit));
    follower.SetInt(T1032X::Election, leader.GetInt(T1032X::Election));
}

void Stage0(const RecalculationTarget& target, const CTaxData_Form* changed) {
    TaxData_T1New& current = T1Of(target.Current());
    TaxData_T1New& other = T1Of(target.Other());
    ReceiveIdentity(current, other);
    ReceiveIdentity(other, current);
    AlignPensionSplit(target, changed);
}

// ---------------------------------------------------------------- stage 1

void ReceiveSpouseBlock(TaxData_T1New& to, const TaxData_T1New& from) {
    to.SetAmount(T1F::SpouseUCCB, from.GetAmount(11700));
    to.SetAmount(T1F::SpouseUCCBRepayment, from.GetAmount(21300));
    to.SetAmount(T1F::SpouseANIDeducted, AdjustedNetIncomeDeducted(from));
    to.SetAmount(T1F::SpouseANIAddedBack, AdjustedNetIncomeAddedBack(from));
}

// The annuitant P holds the T2205; the contributor O includes its amount
// and P's income is reduced by it. The receiving amounts start from 0 in
// each person's own stage 0, and the included amounts here, so a second
// pass ends where the first did.
void MoveSpousalPlanAmounts(CIndividualTaxData2004& holder, CIndividualTaxData2004& contributor) {
    auto* t2205 = Get<CTaxData_T2205>(holder, kFormT2205);
    if (!t2205)
        return;
    TaxData_T1New& p = T1Of(holder);
    TaxData_T1New& o = T1Of(contributor);
    t2205->SetText(T2205X::Contributor, o.GetText(T1F::FirstName) + " " + o.GetText(T1F::LastName));
    const double amount = t2205->GetAmount(T2205X::IncomeAmount);
    o.SetAmount(T1F::T2205Negated, o.GetAmount(T1F::T2205Negated) + amount);
    p.SetAmount(T1F::T2205Negated, p.GetAmount(T1F::T2205Negated) - amount);
    const DWORD receiving = o.GetAge() >= 65 ? T1F::T2205Over65 : T1F::T2205Under65;
    o.SetAmount(receiving, o.GetAmount(receiving) + amount);
}

void Stage1(const RecalculationTarget& target) {
    TaxData_T1New& current = T1Of(target.Current());
    TaxData_T1New& other = T1Of(target.Other());
    ReceiveSpouseBlock(current, other);
    ReceiveSpouseBlock(other, current);
    current.SetAmount(T1F::T2205Negated, 0);
    other.SetAmount(T1F::T2205Negated, 0);
    MoveSpousalPlanAmounts(target.Current(), target.Other());
    MoveSpousalPlanAmounts(target.Other(), target.Current());
}

// ---------------------------------------------------------------- stage 2

// Both spouses' net incomes low enough for each to claim line 30300 for the
// other: "both of you cannot claim the amount on line 30300 for each other
// for the same year" (2019 guide, line 30300). The return with the larger
// claim (the spouse with the higher net income) keeps it; with equal claims
// the taxpayer's return does.
void ChooseSpouseAmountClaimant(const RecalculationTarget& target) {
    TaxData_T1New& taxpayer = T1Of(target.taxpayer);
    TaxData_T1New& spouse = T1Of(target.spouse);
    auto claimFor = [](CIndividualTaxData2004& claimant, const TaxData_T1New& other) {
        auto* sch5 = Get<TaxData_Sch5>(claimant, kFormSch5);
        if (!sch5 || !T1Of(claimant).CanClaimSpouse())
            return 0.0;
        return fedcalc::SpouseAmount30300(other.GetAmount(23600), FlagOrFallback(*sch5, FedInput::Sch5SpouseInfirm));
    };
    const double byTaxpayer = claimFor(target.taxpayer, spouse);
    const double bySpouse = claimFor(target.spouse, taxpayer);
    const bool both = calc::IsPositive(byTaxpayer) && calc::IsPositive(bySpouse);
    taxpayer.SetFlag(T1C::SpouseClaimsSpouseAmount, both && calc::Exceeds(bySpouse, byTaxpayer));
    spouse.SetFlag(T1C::SpouseClaimsSpouseAmount, both && !calc::Exceeds(bySpouse, byTaxpayer));
}

// T778 Part C: the spouse with the higher net income claims, for the weeks
// the other was a student, infirm, confined or separated, what is left after
// the lower-income spouse's own claim (line 21400 of that return).
void ShareChildCareClaim(const RecalculationTarget& target) {
    constexpr DWORD kHigherIncome = 31, kSpouseClaim = 75;
    auto* taxpayerForm = Get<TaxData_T778New>(target.taxpayer, kFormT778);
    auto* spouseForm = Get<TaxData_T778New>(target.spouse, kFormT778);
    if (!taxpayerForm || !spouseForm)
        return;
    if (taxpayerForm->GetFlag(kHigherIncome) && !spouseForm->GetFlag(kHigherIncome))
        taxpayerForm->SetAmount(kSpouseClaim, T1Of(target.spouse).GetAmount(21400));
    else if (spouseForm->GetFlag(kHigherIncome) && !taxpayerForm->GetFlag(kHigherIncome))
        spouseForm->SetAmount(kSpouseClaim, T1Of(target.taxpayer).GetAmount(21400));
}

void Stage2(const RecalculationTarget& target) {
    TaxData_T1New& current = T1Of(target.Current());
    TaxData_T1New& other = T1Of(target.Other());
    for (auto [to, from] : {std::pair{&current, &other}, std::pair{&other, &current}}) {
        to->SetAmount(T1F::SpouseNetIncome, from->GetAmount(23600));
        to->SetAmount(T1F::SpouseTaxableIncome, from->GetAmount(26000));
    }
    ChooseSpouseAmountClaimant(target);
    ShareChildCareClaim(target);
    // Provincial hosts pass this on only when they route by person; a
    // couple's hosts never do.
    target.Other().GetProvsTaxMgr().ExchangeWithSpouseStage2(&target.Current().GetProvsTaxMgr());
}

// ---------------------------------------------------------------- stage 3

// Schedule 1 credit amounts of the spouse that Schedule 2 counts as the
// spouse's own (its line 8), besides the tuition the spouse keeps.
constexpr DWORD kSpouseOwnCreditLines[] = {30000, 30800, 31000, 31200, 31217, 31220,
                                           31240, 31260, 31270, 31285, 31300};

void ReceiveTransfers(CIndividualTaxData2004& receiver, CIndividualTaxData2004& source) {
    auto* sch2 = Get<TaxData_Sch2>(receiver, kFormSch2);
    if (!sch2)
        return;
    const TaxData_T1New& r = T1Of(receiver);
    const TaxData_T1New& s = T1Of(source);
    double ageAmount = s.GetAmount(30100);
    if (!s.shouldProrateAsImmigrant() && r.shouldProrateAsImmigrant())
        ageAmount *= div(r.GetInt(T1F::ResidentDays), r.GetInt(T1F::DaysInYear), 0.0);
    sch2->SetAmount(35200, ageAmount);
    sch2->SetAmount(35500, s.GetAmount(31400));
    sch2->SetAmount(35700, s.GetAmount(31600));

    double own = 0.0;
    for (DWORD line : kSpouseOwnCreditLines)
        own += s.GetAmount(line);
    // The tuition the spouse designates on their Schedule 11, as far as
    // their own claim leaves it transferable (its line 32700 allowed).
    double tuition = 0.0;
    if (auto* sch11 = Get<TaxData_Sch11>(source, kFormSch11)) {
        own += sch11->GetAmount(32300);
        tuition = sch11->GetAmount(TaxData_Sch11::kTransferAllowed);
    }
    sch2->SetAmount(36000, tuition);
    sch2->SetAmount(FedInput::Sch2SpouseOwnCredits, own);
}

void Stage3(const RecalculationTarget& target) {
    ReceiveTransfers(target.Other(), target.Current());
    ReceiveTransfers(target.Current(), target.Other());
}

// ---------------------------------------------------------------- stage 4

// The spouse's working income, from their return. Only one spouse claims
// the family's benefit: when the spouse has no Schedule 6 of their own,
// their adjusted net income comes from their return too, so the family's
// adjusted net income counts both.
void ReceiveSpouseIncomes(TaxData_Sch6& sch6, CIndividualTaxData2004& spouse, bool spouseHasSchedule6) {
    const TaxData_T1New& s = T1Of(spouse);
    PersonCalcAdapter adapter(spouse);
    PersonCalcSupport support(adapter);
    sch6.SetAmount(FedInput::Sch6SpouseWorkingIncome,
                   s.GetAmount(10100) + s.GetAmount(10400) + support.GetSelfEmploymentNetIncome());
    if (!spouseHasSchedule6)
        sch6.SetAmount(FedInput::Sch6SpouseAdjustedNetIncome, AdjustedNetIncome(s));
}

void Stage4(const RecalculationTarget& target) {
    CMultiProvsTaxMgr& currentHost = target.Current().GetProvsTaxMgr();
    CMultiProvsTaxMgr& otherHost = target.Other().GetProvsTaxMgr();
    otherHost.ExchangeWithSpouseStage4(&currentHost);
    currentHost.ExchangeWithSpouseStage4(&otherHost);

    auto* current = Get<TaxData_Sch6>(target.Current(), kFormSch6);
    auto* other = Get<TaxData_Sch6>(target.Other(), kFormSch6);
    if (current && other) {
        for (auto [to, from] : {std::pair{current, other}, std::pair{other, current}}) {
            to->SetAmount(FedInput::Sch6SpouseWorkingIncome, from->GetAmount(FedInput::Sch6WorkingIncome));
            to->SetAmount(FedInput::Sch6SpouseAdjustedNetIncome, from->GetAmount(FedInput::Sch6AdjustedNetIncome));
            to->SetFlag(FedInput::Sch6SpouseDisability, from->GetFlag(FedInput::Sch6Disability));
        }
        current->SetInt(Sch6X::SpouseChoice, other->GetInt(Sch6X::Choice));
        other->SetInt(Sch6X::SpouseChoice, current->GetInt(Sch6X::Choice));
    } else if (current || other) {
        (current ? current : other)->SetInt(Sch6X::SpouseChoice, 1);
    }
    if (current)
        ReceiveSpouseIncomes(*current, target.Other(), other != nullptr);
    if (other)
        ReceiveSpouseIncomes(*other, target.Current(), current != nullptr);
}

// ---------------------------------------------------------------- stage 5

// The provincial amounts one spouse's return gives the other's (the
// transfer schedule, the cost of living credit), from the giver's module
// to the receiver's, when both live in the same province.
void PassProvincialAmounts(CIndividualTaxData2004& to, CIndividualTaxData2004& from) {
    if (T1Of(to).GetInt(T1F::Province) != T1Of(from).GetInt(T1F::Province))
        return;
    for (int code : kProvSpouseExchangeCodes) {
        double value = 0.0;
        if (from.GetProvsTaxMgr().GetProvincialAmount(code, &value))
            to.GetProvsTaxMgr().SetProvincialAmount(code + kProvAmtFromSpouse, value);
    }
}

// The amount a couple claims once for the family: the return a spouse's
// answer leaves it to; when neither or both answered, the one whose
// province's figure is higher (the taxpayer's on a tie). Both answers
// leaving it to the other are kept: neither return claims it, and the
// couple check says so. The decision depends on the persons' roles only,
// never on which of them is current.
void DecideFamilyClaimant(CIndividualTaxData2004& taxpayer, CIndividualTaxData2004& spouse) {
    CMultiProvsTaxMgr& t = taxpayer.GetProvsTaxMgr();
    CMultiProvsTaxMgr& s = spouse.GetProvsTaxMgr();
    double tLeaves = 0, sLeaves = 0, tWeight = 0, sWeight = 0;
    if (!t.GetProvincialAmount(kProvAmtFamilyClaimLeft, &tLeaves) ||
        !s.GetProvincialAmount(kProvAmtFamilyClaimLeft, &sLeaves))
        return;
    t.GetProvincialAmount(kProvAmtFamilyClaimWeight, &tWeight);
    s.GetProvincialAmount(kProvAmtFamilyClaimWeight, &sWeight);
    const bool taxpayerLeaves = tLeaves > 0.5, spouseLeaves = sLeaves > 0.5;
    bool taxpayerClaims = !taxpayerLeaves;
    bool spouseClaims = !spouseLeaves;
    if (taxpayerClaims && spouseClaims) {
        spouseClaims = fedcalc::exceeds(sWeight, tWeight);
        taxpayerClaims = !spouseClaims;
    }
    // 1: this return claims it; 0: the spouse's does; 2: neither does.
    const double neither = 2.0;
    const bool nobody = !taxpayerClaims && !spouseClaims;
    t.SetProvincialAmount(kProvAmtFamilyClaimant, nobody ? neither : taxpayerClaims ? 1.0 : 0.0);
    s.SetProvincialAmount(kProvAmtFamilyClaimant, nobody ? neither : spouseClaims ? 1.0 : 0.0);
}

// A person whose spouse's return is not in this file, or lives in another
// province: its module goes by its own forms again.
void ForgetSpouseReturn(CIndividualTaxData2004& person) {
    person.GetProvsTaxMgr().SetProvincialAmount(kProvAmtNoSpouseReturn, 0.0);
}

void Stage5(const RecalculationTarget& target) {
    CMultiProvsTaxMgr& currentHost = target.Current().GetProvsTaxMgr();
    CMultiProvsTaxMgr& otherHost = target.Other().GetProvsTaxMgr();
    otherHost.ExchangeWithSpouseStage5(&currentHost);
    currentHost.ExchangeWithSpouseStage5(&otherHost);
    if (T1Of(target.taxpayer).GetInt(T1F::Province) != T1Of(target.spouse).GetInt(T1F::Province)) {
        ForgetSpouseReturn(target.taxpayer);
        ForgetSpouseReturn(target.spouse);
        return;
    }
    PassProvincialAmounts(target.Current(), target.Other());
    PassProvincialAmounts(target.Other(), target.Current());
    DecideFamilyClaimant(target.taxpayer, target.spouse);
}

}  // namespace

void ExchangeSpouseAmounts(const RecalculationTarget& target, int stage, const CTaxData_Form* changed) {
    // A return no longer a couple's claims line 30300 again on its own.
    if (!target.coupled && stage == 2 && target.taxpayer.HasForm(kFormT1))
        T1Of(target.taxpayer).SetFlag(T1C::SpouseClaimsSpouseAmount, false);
    if (!target.coupled || !target.taxpayer.HasForm(kFormT1) || !target.spouse.HasForm(kFormT1)) {
        if (stage == 5 && target.taxpayer.HasForm(kFormT1))
            ForgetSpouseReturn(target.taxpayer);
        return;
    }
    switch (stage) {
    case 0:
        Stage0(target, changed);
        break;
    case 1:
        Stage1(target);
        break;
    case 2:
        Stage2(target);
        break;
    case 3:
        Stage3(target);
        break;
    case 4:
        Stage4(target);
        break;
    case 5:
        Stage5(target);
        break;
    default:
        break;
    }
}
