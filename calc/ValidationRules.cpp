// The checks that span several forms, slips, the T1 and the settings, in
// the order the comprehensive entry lists them.

#include <cmath>

#include "calc/Validation.h"
#include "calc/ValidationFigures.h"
#include "calc/ValidationForms.h"
#include "platform/control/TextUtil.h"
#include "platform/fedcalc/Fed2019.h"
#include "platform/forms/DependantInfo.h"
#include "platform/forms/FederalForms.h"

using fedcalc::Fed;
using fedcalc::fed2019;

namespace {

// A flag or mark the form carries and that is clear. A form without the
// field says nothing, so the check waits for the field.
bool FlagClear(const CTaxData_Form* form, const char* name) {
    return HasNamedField(form, name) && FieldNumber(form, name) == 0.0;
}

double N(const CTaxData_Form* form, const char* name) { return FieldNumber(form, name); }
double L(const CTaxData_Form* form, int line) { return LineAmount(form, line); }

bool DateIs(const COleDateTime& d, int year, int month, int day) {
    return d.GetStatus() == COleDateTime::valid && d.GetYear() == year && d.GetMonth() == month && d.GetDay() == day;
}

// An immigrant of 2019 who did not arrive on 1 January.
bool ImmigrantAfterNewYear(const TaxData_T1New& t1) {
    return t1.IsImmigrant() && !DateIs(t1.GetDate(T1F::EntryDate), 2019, 1, 1);
}

class ComprehensiveChecks {
public:
    ComprehensiveChecks(const PersonReturnView& person, BYTE mode, STRUCT_VALIDATION_ERROR& entry)
        : p(person), mode(mode), e(entry), t1(person.GetT1()) {}

    void Run() {
        ScanSlips();
        ForeignProperty();
        Settings();
        if (t1) {
            CppForms();
            SpouseAndChildren();
            Schedule2();
            Schedule8AndThirteen();
            QuebecTransfer();
            Schedule14();
            ChildCare();
        }
        ProvincialModules();
        if (t1) {
            CapitalGainsAndInvestmentLoss();
            SelfEmployedCpp();
            SecurityOptions();
            CumulativeNetInvestmentLoss();
            PrincipalResidence();
            CumulativeNetInvestmentLossFallback();
            TaxExemptIncome();
            Schedule6();
            Schedule7();
            CppElection();
            CooperativeShares();
            Reserves();
            Bankruptcy();
            PensionSplit();
            SplitIncome();
            MinimumTax();
            OtherForms();
            SelfEmploymentForms();
        }
    }

private:
    CTaxData_Form* F(int type) const { return p.GetForm(type); }
    bool Has(int type) const { return p.HasForm(type); }

    // Every slip is looked at: a faulty T4A(P) does not hide the problems
    // of the slips after it.
    void ScanSlips() {
        for (const CTaxData_Form* slip : p.slips) {
            switch (slip->GetTypeId()) {
                case kSlipT4AP:
                    if (HasNamedField(slip, VFN::T4APCppOrQpp) && ChoiceIndex(slip, VFN::T4APCppOrQpp) == -1)
                        e.AddMessage(54150);
                    if (!IsPresent(N(slip, VFN::T4APDisability)) && IsPresent(N(slip, VFN::T4APDisabilityMonths)))
                        e.AddMessage(54181);
                    if (!IsPresent(N(slip, VFN::T4APRetirement)) && IsPresent(N(slip, VFN::T4APRetirementMonths)))
                        e.AddMessage(54182);
                    break;
                case kSlipT3:
                    if (HasNamedField(slip, VFN::SharingPercent) && !IsPresent(N(slip, VFN::SharingPercent)))
                        e.AddMessage(54118);
                    break;
                case kSlipT5:
                    if (HasNamedField(slip, VFN::SharingPercent) && !IsPresent(N(slip, VFN::SharingPercent)))
                        e.AddMessage(54119);
                    break;
                case kSlipT5013:
                    if (FieldText(slip, VFN::T5013PartnershipId).GetLength() < 9 &&
                        FieldText(slip, VFN::T5013TaxShelterId).GetLength() < 6)
                        e.AddMessage(54155);
                    break;
                default: break;
            }
        }
    }

    void ForeignProperty() {
        if (!t1)
            return;
        const double answer = N(t1, VFN::T1ForeignProperty);
        if (Has(kFormT1135) && answer == 2)
            e.AddMessage(54179);
        if (!Has(kFormT1135) && answer == 1)
            e.AddMessage(54180);
    }

    void Settings() {
        if (!(mode & VALIDATION_MODE_FILING))
            return;
        if (!Has(kFormT183))
            e.AddMessage(62696);
        if (!IsValidEfilerNumber(p.efilerNumber))
            e.AddMessage(54178);
        if (!IsValidEfilerPassword(p.efilerPassword))
            e.AddMessage(54096);
    }

    int CppChoice() const { return static_cast<int>(N(t1, VFN::T1CPPFormChoice)); }

    void CppForms() {
        const int choice = CppChoice();
        if (choice == 0) {
            if (Has(kFormSch8))
                e.AddMessage(54048);
            if (Has(kFormRC381))
                e.AddMessage(54196);
        } else if (choice == 2) {
            if (Has(kFormSch8))
                e.AddMessage(54048);
            if (!Has(kFormRC381))
                e.AddMessage(54195);
        } else if (choice == 1) {
            if (!Has(kFormSch8))
                e.AddMessage(54049);
            if (Has(kFormRC381))
                e.AddMessage(54196);
        }
    }

    void SpouseAndChildren() {
        if (p.scheduleFiveStatus != 0 && !t1->CanClaimSpouse())
            e.AddMessage(62670);
        const CTaxData_Form* sch5 = F(kFormSch5);
        if (sch5 && N(sch5, VFN::Sch5ClaimCount) >= 1 && FlagClear(sch5, VFN::Sch5DetailsMark) && t1->HasSpouse() &&
            FlagClear(t1, VFN::T1SpouseDetailsMark))
            e.AddMessage(62679);
        const int children = p.dependants ? p.dependants->GetDepChildrenNumberBetweenAges(0, 17) : 0;
        if (N(t1, VFN::T1CaregiverChildCount) > children)
            e.AddMessage(54184);
        // Pension income claimed beyond the pension income it rests on.
        double base = L(t1, 11500) + L(t1, 12900) + L(t1, 13000);
        const CTaxData_Form* t1032 = F(kFormT1032);
        if (t1032 && N(t1032, VFN::T1032Role) == 0)
            base -= N(t1032, VFN::T1032SplitAmount);
        base -= N(t1, VFN::T1HBPRepayment) + N(t1, VFN::T1LLPRepayment) + L(t1, 21000);
        // Waits for the T1 to carry its repayment fields: without them the
        // base would be too large and the check would never be fair.
        if (HasNamedField(t1, VFN::T1HBPRepayment) && IsPresent(L(t1, 31400)) && Exceeds(L(t1, 31400), base))
            e.AddMessage(62571);
    }

    void Schedule2() {
        const CTaxData_Form* sch2 = F(kFormSch2);
        if (!sch2)
            return;
        if (!t1->canClaimSch2())
            e.AddMessage(61451);
        if (Exceeds(L(sch2, 36100), kSch2Field361Max.value))
            e.AddMessage(54190);
    }

    void Schedule8AndThirteen() {
        const CTaxData_Form* sch8 = F(kFormSch8);
        if (sch8 && (IsPositive(N(sch8, VFN::CPPField50372)) || IsPositive(N(sch8, VFN::CPPField50374))) &&
            !IsPresent(L(t1, 11400)))
            e.AddMessage(54186);

        const CTaxData_Form* sch13 = F(kFormSch13);
        const double f54493 = N(sch13, VFN::Sch13Field54493);
        const double f54494 = N(sch13, VFN::Sch13Field54494);
        if (IsPositive(L(t1, 31217)) &&
            (!sch13 || (!IsPresent(f54493) && !IsPresent(f54494) && !t1->HasSelfEmploymentIncome())))
            e.AddMessage(54164);
        if (sch13) {
            if (Exceeds(f54493, L(t1, 10100)))
                e.AddMessage(54165);
            const CTaxData_Form* t90 = F(kFormT90);
            if (IsPresent(f54494) && (!t90 || Exceeds(f54494, N(t90, VFN::T90Field10000))))
                e.AddMessage(54166);
            const CTaxData_Form* t2204 = F(kFormT2204);
            if (IsPresent(N(sch13, VFN::Sch13Field53550)) &&
                (!t2204 || Exceeds(1, N(t2204, VFN::T2204Insurable)) || !t1->HasSelfEmploymentIncome()))
                e.AddMessage(54167);
        }
        if (IsPresent(p.totals.t4Box55EiExempt) && (!sch13 || !IsPresent(f54493)))
            e.AddMessage(54170);
    }

    // A resident of Quebec may transfer to Quebec part of the tax deducted by
    // payers outside Quebec; the message states the same share and slips.
    void QuebecTransfer() {
        if (p.province == 11 && QuebecTransferExceedsLimit(L(t1, VFL::QuebecTransfer), T4TaxDeductedOutsideQuebec(p)))
            e.AddMessage(61450);
    }

    void Schedule14() {
        if (!Has(kFormSch14))
            return;
        if (!t1->isEligibleForSch14())
            e.AddMessage(54205);
        if (ImmigrantAfterNewYear(*t1) || t1->IsEmmigrant())
            e.AddMessage(54206);
        if (t1->IsDeceased())
            e.AddMessage(54207);
    }

    void ChildCare() {
        const CTaxData_Form* t778 = F(kFormT778);
        if (!t778 || !t1->HasSpouse() || !FlagClear(t778, VFN::T778Override) ||
            !HasNamedField(t778, VFN::T778HigherIncome))
            return;
        const bool markedHigher = N(t778, VFN::T778HigherIncome) != 0;
        const double own = L(t1, 23600);
        const double spouse = t1->GetAmount(T1F::SpouseNetIncome);
        if ((markedHigher && Exceeds(spouse, own)) || (!markedHigher && Exceeds(own, spouse)))
            e.AddMessage(54172);
    }

    void ProvincialModules() {
        if (!p.provincialValidate)
            return;
        CStringList texts;
        p.provincialValidate(mode, texts);
        for (const CString& text : texts)
            e.AddText(text);
    }

    bool Sch3CapitalGainPresent() const {
        const CTaxData_Form* sch3 = F(kFormSch3);
        if (!sch3)
            return false;
        for (int line : {13200, 13800, 15300, 17400, 17600, 19200, 19700, 19900})
            if (IsPresent(L(sch3, line)))
                return true;
        return false;
    }

    void CapitalGainsAndInvestmentLoss() {
        if (Has(kFormT1170) && !Has(kFormSch3))
            e.AddMessage(54094);
        const CTaxData_Form* sch9 = F(kFormSch9);
        if (IsPresent(N(sch9, VFN::Sch9FirstGift)) && !Sch3CapitalGainPresent())
            e.AddMessage(62791);
        if (IsPresent(N(sch9, VFN::Sch9SecondGift)) && !Sch3CapitalGainPresent())
            e.AddMessage(62541);
    }

    double SelfEmploymentLines() const {
        return L(t1, 12200) + L(t1, 13500) + L(t1, 13700) + L(t1, 13900) + L(t1, 14100) + L(t1, 14300);
    }

    void SelfEmployedCpp() {
        if (t1->IsBankrupt() || !IsPresent(SelfEmploymentLines()) || N(t1, VFN::T1SelfEmployedCPP) < 1)
            return;
        if (CppChoice() == 1 && !Has(kFormSch8))
            e.AddMessage(62581);
        if (CppChoice() == 2 && !Has(kFormRC381))
            e.AddMessage(54064);
    }

    void SecurityOptions() {
        const CTaxData_Form* t1212 = F(kFormT1212);
        if (!t1212)
            return;
        const double amount = N(t1212, VFN::T1212Amount);
        if (Exceeds(amount / 2, L(t1, 24900)))
            e.AddMessage(62476);
        const CTaxData_Form* sch3 = F(kFormSch3);
        if (IsPresent(amount) && (!sch3 || (!IsPresent(L(sch3, 13200)) && !IsPresent(L(sch3, 17400)))))
            e.AddMessage(62543);
    }

    // Income the second T936 amount rests on.
    bool InvestmentIncomeAbsent() const {
        for (int line : {13000, 12100, 12200, 12600, 14100, 14300})
            if (IsPresent(L(t1, line)))
                return false;
        return true;
    }
    bool FarmFishOtherDeductionsAbsent() const {
        return !IsPresent(L(t1, 14100)) && !IsPresent(L(t1, 14300)) && !IsPresent(L(t1, 23200));
    }

    void CumulativeNetInvestmentLoss() {
        const CTaxData_Form* t936 = F(kFormT936);
        const CTaxData_Form* sch3 = F(kFormSch3);
        if (t936) {
            if (IsPresent(N(t936, VFN::T936First)) && FarmFishOtherDeductionsAbsent())
                e.AddMessage(62576);
            if (IsPresent(N(t936, VFN::T936Second)) && InvestmentIncomeAbsent())
                e.AddMessage(62488);
            if (IsPresent(N(t936, VFN::T936Third)) && !IsPresent(L(t1, 13000)))
                e.AddMessage(62511);
            if (IsPresent(N(t936, VFN::T936Fourth)) && (!sch3 || !IsPresent(L(sch3, 17600))))
                e.AddMessage(62567);
            if (Exceeds(L(t1, VFL::SupportingT936First), N(t936, VFN::T936First)))
                e.AddMessage(62655);
            if (Exceeds(L(t1, VFL::Supporting68100), N(t936, VFN::T936Second)))
                e.AddMessage(62656);
            if (Exceeds(L(t1, VFL::Supporting68110), N(t936, VFN::T936Third)))
                e.AddMessage(62657);
            if (IsPositive(N(t936, VFN::T936Field68140)) && !sch3)
                e.AddMessage(54175);
            if (IsPositive(N(t936, VFN::T936Fourth)) &&
                Exceeds(L(t1, VFL::SupportingT936Fourth), N(t936, VFN::T936Fourth)))
                e.AddMessage(62658);
        } else if (IsPresent(L(t1, VFL::Supporting68100)) || IsPresent(L(t1, VFL::Supporting68110))) {
            e.AddMessage(54154);
        }
        if (sch3 && IsPositive(L(sch3, 17600)) &&
            (!t936 || Exceeds(L(sch3, 17600), N(t936, VFN::T936Field68140))))
            e.AddMessage(54174);
    }

    void PrincipalResidence() {
        const int designations = p.GetFormCount(kFormT2091) + p.GetFormCount(kFormT2091Other);
        const CTaxData_Form* sch3 = F(kFormSch3);
        if (!sch3) {
            if (designations >= 1)
                e.AddMessage(54098);
            return;
        }
        const int answer = ChoiceIndex(sch3, VFN::Sch3Field179);
        if (!HasNamedField(sch3, VFN::Sch3Field179))
            return;
        if (answer == 0 || answer == 1) {
            if (designations != 1)
                e.AddMessage(54121);
        } else if (answer == 2) {
            if (designations < 2)
                e.AddMessage(54122);
        } else if (designations >= 1) {
            e.AddMessage(54098);
        }
    }

    // The T936 amounts, or the T1's supporting amounts when the T936 has none.
    void CumulativeNetInvestmentLossFallback() {
        const CTaxData_Form* t936 = F(kFormT936);
        auto amountOr = [&](const char* field, int supportingLine) {
            const double a = N(t936, field);
            return !IsPositive(a) ? L(t1, supportingLine) : a;
        };
        if (IsPositive(amountOr(VFN::T936First, VFL::SupportingT936First)) && !IsPositive(L(t1, 14100)) &&
            L(t1, 14300) < 0.009 && L(t1, 23200) < 0.009)
            e.AddMessage(62576);
        if (IsPositive(amountOr(VFN::T936Second, VFL::Supporting68100)) && InvestmentIncomeAbsent())
            e.AddMessage(62488);
        if (IsPositive(amountOr(VFN::T936Third, VFL::Supporting68110)) && L(t1, 13000) < 0.009)
            e.AddMessage(62511);
        const CTaxData_Form* sch3 = F(kFormSch3);
        if (IsPositive(L(t1, VFL::SupportingT936Fourth)) && (!sch3 || L(sch3, 17600) < 0.009))
            e.AddMessage(62567);
    }

    void TaxExemptIncome() {
        if ((N(t1, VFN::T1TaxExemptFlag) != 0 || IsPresent(N(t1, VFN::T1TaxExemptIncome))) && !Has(kFormT90))
            e.AddMessage(54044, "T90", "report tax-exempted income");
    }

    void Schedule6() {
        const CTaxData_Form* sch6 = F(kFormSch6);
        if (!sch6)
            return;
        const int age = t1->GetAge();
        if (age >= 0 && age < 19 && N(sch6, VFN::Sch6FirstFlag) != 0 && N(sch6, VFN::Sch6SecondFlag) != 0)
            e.AddMessage(54123);
        if (ImmigrantAfterNewYear(*t1))
            e.AddMessage(54192);
        const CTaxData_Form* sch11 = F(kFormSch11);
        if (N(sch6, VFN::Sch6FirstFlag) != 0 && sch11 && N(sch11, VFN::Sch11Months1) > 3)
            e.AddMessage(62831);
        const int choice = ChoiceIndex(sch6, VFN::Sch6Choice);
        const bool exemptOrOther = IsPositive(L(t1, 10105)) || N(t1, VFN::T1TaxExemptFlag) != 0 ||
                                   IsPositive(N(sch6, VFN::Sch6Field38107)) ||
                                   IsPositive(N(sch6, VFN::Sch6Field38109));
        if (exemptOrOther && (choice < 0 || choice > 1))
            e.AddMessage(62834);
        const CTaxData_Form* t90 = F(kFormT90);
        if (HasNamedField(sch6, VFN::Sch6Choice) && choice == 0 && L(t1, 10105) < 0.009 &&
            (!t90 || (N(t90, VFN::T90Field10000) < 0.009 && N(t90, VFN::T90Field10026) < 0.009)) &&
            N(sch6, VFN::Sch6Field38107) < 0.009 && N(sch6, VFN::Sch6Field38109) < 0.009)
            e.AddMessage(54051);
        const COleDateTime death = t1->GetDate(T1F::DeceasedDate);
        if (t1->IsDeceased() && death.GetStatus() == COleDateTime::valid && death < COleDateTime(2019, 7, 1, 0, 0, 0))
            e.AddMessage(62851);
    }

    void Schedule7() {
        const CTaxData_Form* sch7 = F(kFormSch7);
        if (sch7) {
            const double deduction = N(sch7, VFN::Sch7Deduction);
            const double base = L(t1, 11500) + L(t1, 12900) + std::max(0.0, L(t1, 13000));
            if (IsPositive(deduction) && Exceeds(deduction, base))
                e.AddMessage(62544);
            if (t1->GetAge() >= 72 &&
                (IsPresent(N(sch7, VFN::Sch7OwnContribution1)) || IsPresent(N(sch7, VFN::Sch7OwnContribution2))))
                e.AddMessage(62837);
            const bool spousal = IsPresent(N(sch7, VFN::Sch7SpousalContribution1)) ||
                                 IsPresent(N(sch7, VFN::Sch7SpousalContribution2));
            if (!t1->HasSpouse() && spousal)
                e.AddMessage(54148);
            if (t1->GetSpouseAge() >= 72 && spousal)
                e.AddMessage(62837);
        }
        const double hbp = N(t1, VFN::T1HBPRepayment) + N(sch7, VFN::Sch7HBPRepayment);
        const double minimumHbp = N(t1, VFN::T1MinimumHBPRepayment);
        if (IsPositive(minimumHbp) && Exceeds(minimumHbp, hbp))
            e.AddMessage(54202);
        const double llp = N(t1, VFN::T1LLPRepayment) + N(sch7, VFN::Sch7LLPRepayment);
        const double minimumLlp = N(t1, VFN::T1MinimumLLPRepayment);
        if (IsPositive(minimumLlp) && Exceeds(minimumLlp, llp))
            e.AddMessage(54203);
    }

    // The CPT20 election is pointless when the CPP form neither elects nor
    // finds contributions owing on the employment income.
    static bool ElectionNotNeeded(CTaxData_Form* cppForm, double underDeduction) {
        if (N(cppForm, VFN::CPPElectionBox) != 0) {
            const int kind = static_cast<int>(N(cppForm, VFN::CPPElectionKind));
            return kind == 3 || kind == 0 || (kind == 1 && !IsPresent(N(cppForm, VFN::CPPElectionAmount)));
        }
        return underDeduction < 0.009;
    }

    void CppElection() {
        auto* cpt20 = dynamic_cast<TaxData_CPT20_New*>(F(kFormCPT20));
        if (!cpt20 || !cpt20->hadElectedF399IncomeToPayCPP())
            return;
        if (CppChoice() == 2) {
            if (auto* rc381 = dynamic_cast<TaxData_RC381*>(F(kFormRC381));
                rc381 && ElectionNotNeeded(rc381, rc381->getUnderDeduction()))
                e.AddMessage(54050, "form CPT20");
        } else if (CppChoice() == 1) {
            if (auto* sch8 = dynamic_cast<TaxData_Sch8_14*>(F(kFormSch8));
                sch8 && ElectionNotNeeded(sch8, sch8->getEmpUnderDeduction()))
                e.AddMessage(54050, "form CPT20");
        }
    }

    void CooperativeShares() {
        const CTaxData_Form* t90 = F(kFormT90);
        const double total = N(F(kFormRC383), VFN::RC383Total);
        if (IsPositive(total) && (!t90 || Exceeds(total, N(t90, VFN::T90Field10000))))
            e.AddMessage(54194);
    }

    void Reserves() {
        const CTaxData_Form* t2017 = F(kFormT2017);
        if (!t2017)
            return;
        const CTaxData_Form* sch3 = F(kFormSch3);
        if (Exceeds(N(t2017, VFN::T2017Field66844), N(t2017, VFN::T2017Field66843)) &&
            (!sch3 || !IsPresent(N(sch3, VFN::Sch3Field11000))))
            e.AddMessage(54040, "field 11000 of schedule 3 since field 66844 is greater than field 66843");
        if (Exceeds(N(t2017, VFN::T2017Field66850), N(t2017, VFN::T2017Field66883))) {
            if (!sch3 || !IsPresent(N(sch3, VFN::Sch3Field10700)))
                e.AddMessage(54040, "field 10700 of schedule 3 since field 66850 is greater than field 66883");
            if (IsPresent(N(t2017, VFN::T2017Field66883)) && !IsPresent(N(t2017, VFN::T2017Field66905)))
                e.AddMessage(54040, "field 66905 of T2017");
        }
    }

    void Bankruptcy() {
        const bool bankrupt = t1->IsBankrupt();
        if (bankrupt || t1->IsPostBankrupt()) {
            if (const CTaxData_Form* sch11 = F(kFormSch11)) {
                const int months = t1->GetBankruptMonthsInTaxYear();
                if (months < N(sch11, VFN::Sch11Months1) || months < N(sch11, VFN::Sch11Months2))
                    e.AddMessage(62852);
            }
            if (const CTaxData_Form* t2222 = F(kFormT2222)) {
                const int days = t1->GetBankruptDaysInTaxYear();
                for (const char* field : VFN::T2222Days)
                    if (days < static_cast<int>(N(t2222, field))) {
                        e.AddMessage(62844);
                        break;
                    }
            }
        }
        if (!bankrupt)
            return;
        if (IsPositive(N(t1, VFN::T1HBPRepayment)) || IsPositive(N(t1, VFN::T1LLPRepayment)))
            e.AddMessage(62845);
        if (Has(kFormSch6))
            e.AddMessage(62850);
        const CTaxData_Form* sch7 = F(kFormSch7);
        if (IsPositive(N(sch7, VFN::Sch7HBPRepayment)) || IsPositive(N(sch7, VFN::Sch7LLPRepayment)))
            e.AddMessage(62846);
    }

    void PensionSplit() {
        const CTaxData_Form* t1032 = F(kFormT1032);
        if (!t1032)
            return;
        if (!t1->canClaimT1032())
            e.AddMessage(54050, "T1032 of Split Pension Income, or confirm a separation with spouse for less than 90 "
                                "days in the tax year on page 1 of T1");
        CString sin = t1->GetText(T1F::SpouseSIN);
        sin.Trim();
        if (sin.IsEmpty() || sin == "000000000" || !CheckSIN(sin))
            e.AddMessage(61500);
        if (N(t1032, VFN::T1032Role) != 0)
            return;
        if (!IsPresent(N(t1032, VFN::T1032Election)) && Exceeds(N(t1032, VFN::T1032Field68026), L(t1, 13000)))
            e.AddMessage(54200);
        if (Exceeds(N(t1032, VFN::T1032Field68040) - N(t1032, VFN::T1032Field68050), L(t1, 43700)))
            e.AddMessage(54177);
    }

    void SplitIncome() {
        const CTaxData_Form* t1206 = F(kFormT1206);
        if (!t1206)
            return;
        const double first = N(t1206, VFN::T1206First);
        if (IsPresent(first) && Exceeds(first, L(t1, 12000)))
            e.AddMessage(62535);
        const double second = N(t1206, VFN::T1206Second);
        if (IsPresent(second) && Exceeds(second, L(t1, 12100)))
            e.AddMessage(62796);
        if (Exceeds(N(t1206, VFN::T1206Third), L(t1, 23200)))
            e.AddMessage(62530);
    }

    bool Absent(std::initializer_list<int> lines) const {
        for (int line : lines)
            if (IsPresent(L(t1, line)))
                return false;
        return true;
    }

    void MinimumTax() {
        if (const CTaxData_Form* t691 = F(kFormT691)) {
            if (IsPresent(N(t691, VFN::T691Line6782)) && Absent({22100, 23200}))
                e.AddMessage(62524);
            if (IsPresent(N(t691, VFN::T691Line6783)) && !p.hasRentalIncome)
                e.AddMessage(54110);
            if (IsPresent(N(t691, VFN::T691Line6784)) && Absent({12200, 22100, 23200}))
                e.AddMessage(54108);
            if (IsPresent(N(t691, VFN::T691Line6786)) && Absent({22100, 22400, 23200}))
                e.AddMessage(54106);
            if (Exceeds(L(t1, VFL::Supporting67820), N(t691, VFN::T691Line6782)))
                e.AddMessage(62651);
            if (Exceeds(L(t1, VFL::Supporting6783), N(t691, VFN::T691Line6783)))
                e.AddMessage(62652);
            if (Exceeds(L(t1, VFL::Supporting6784), N(t691, VFN::T691Line6784)))
                e.AddMessage(62653);
            if (Exceeds(L(t1, VFL::Supporting6786), N(t691, VFN::T691Line6786)))
                e.AddMessage(62654);
            return;
        }
        if (IsPresent(L(t1, VFL::Supporting67820)) && Absent({22100, 23200}))
            e.AddMessage(54036);
        if (IsPresent(L(t1, VFL::Supporting6783)) && !p.hasRentalIncome)
            e.AddMessage(54109);
        if (IsPresent(L(t1, VFL::Supporting6784)) && Absent({12200, 22100, 23200}))
            e.AddMessage(54107);
        if (IsPresent(L(t1, VFL::Supporting6786)) && Absent({22100, 22400, 23200}))
            e.AddMessage(54105);
    }

    void OtherForms() {
        if (const CTaxData_Form* t1172 = F(kFormT1172);
            t1172 && Exceeds(N(t1172, VFN::T1172First) + N(t1172, VFN::T1172Second), L(t1, 13000)))
            e.AddMessage(62537);
        if (const CTaxData_Form* t5004 = F(kFormT5004);
            t5004 && Exceeds(L(t1, VFL::SupportingT5004), N(t5004, VFN::T5004Amount)))
            e.AddMessage(62659);
        const auto fishingForms = p.GetFormsOfType(kFormT2121);
        double withheld = 0;
        for (const CTaxData_Form* f : fishingForms)
            withheld += N(f, VFN::T2121Field5345);
        if (p.totals.t4FishingBox14Taxed > 0 && !fishingForms.empty() && !IsPresent(withheld))
            e.AddMessage(54042);
        if (p.totals.t4FishingSeen > 0 && fishingForms.empty())
            e.AddMessage(54115);
        // The disability mark of the T1; without it, the amount it brings.
        const bool disabilityClaimed = HasNamedField(t1, VFN::T1DisabilityMark)
                                           ? N(t1, VFN::T1DisabilityMark) != 0
                                           : IsPresent(L(t1, 31600));
        if (Has(kFormT929) && !disabilityClaimed)
            e.AddMessage(62675);
        if ((Has(kFormT777) || Has(kFormTL2)) && !IsPresent(L(t1, 22900)))
            e.AddMessage(54033);
        const int residence = t1->getMainTaxProvince() ? t1->getMainTaxProvince() : p.province;
        for (const CTaxData_Form* farm : p.GetFormsOfType(kFormT1163))
            if (HasNamedField(farm, VFN::T1163FarmProvince) && N(farm, VFN::T1163FarmProvince) != residence)
                e.AddMessage(54153);
    }

    void SelfEmploymentForms() {
        bool placementForm = false;
        for (int type : {kFormT2125, kFormT2125Commission})
            for (const CTaxData_Form* f : p.GetFormsOfType(type))
                if (N(f, VFN::T2125PlacementAgency) != 0)
                    placementForm = true;
        if (placementForm) {
            if (p.GetSlipCount(kSlipT4) == 0)
                e.AddMessage(54191, "T4");
        } else if (p.totals.t4IncomeKindSeen[0]) {
            e.AddMessage(54126);
        }
        if (p.GetFormCount(kFormT2125) == 0 && p.totals.t1204Count > 0)
            e.AddMessage(54071, "T2125", "tax slip T1204 is entered into tax return");
        // T4A box 48 is income only through the statement of the business
        // or profession it was earned in: without one it reaches no line.
        if (p.GetFormCount(kFormT2125) == 0 && p.GetFormCount(kFormT2125Commission) == 0 &&
            IsPresent(p.totals.t4aBox48))
            e.AddMessage(54071, "T2125", "fees for services are entered on a T4A slip (box 48)");
    }

    const PersonReturnView& p;
    BYTE mode;
    STRUCT_VALIDATION_ERROR& e;
    TaxData_T1New* t1;
};

}  // namespace

bool QuebecTransferExceedsLimit(double transfer, double taxDeductedOutsideQuebec) {
    return Exceeds(transfer, kQuebecTransferRate.value * taxDeductedOutsideQuebec);
}

namespace {
int TrimmedLength(CString text) { return text.Trim().GetLength(); }
}  // namespace

bool IsValidEfilerNumber(const CString& number) { return TrimmedLength(number) == kEfilerNumberLength; }
bool IsValidEfilerPassword(const CString& password) { return TrimmedLength(password) == kEfilerPasswordLength; }

double T4TaxDeductedOutsideQuebec(const PersonReturnView& person) {
    double total = 0;
    for (const CTaxData_Form* slip : person.slips) {
        if (slip->GetTypeId() != kSlipT4)
            continue;
        // The province is a code ("QC") or a province number (11).
        CString code = FieldText(slip, VFN::T4ProvinceOfEmployment);
        code.Trim();
        code.MakeUpper();
        const bool quebec = code == "QC" || code == "11" || FieldNumber(slip, VFN::T4ProvinceOfEmployment) == 11;
        if (!quebec)
            total += FieldNumber(slip, VFN::T4TaxDeducted);
    }
    return total;
}

void AddComprehensiveChecks(const PersonReturnView& person, BYTE mode, STRUCT_VALIDATION_ERROR& entry) {
    ComprehensiveChecks(person, mode, entry).Run();
}

// ---- the couple

void AddCoupleChecks(const PersonReturnView& first, const PersonReturnView& other, BYTE mode,
                     STRUCT_VALIDATION_ERROR& out) {
    const TaxData_T1New* a = first.GetT1();
    const TaxData_T1New* b = other.GetT1();
    if (a && b) {
        auto widowedUnmarked = [](const TaxData_T1New* t) {
            return t->GetInt(T1F::MaritalStatus) == MARITAL_WIDOWED && !t->HasMaritalChange();
        };
        if (widowedUnmarked(a) || widowedUnmarked(b))
            out.AddMessage(54173);

        const double netA = LineAmount(a, 23600), netB = LineAmount(b, 23600);
        const double uccb = LineAmount(a, 11700);
        const double uccbOther = LineAmount(a, 11701);
        if (a->HasSpouse() && IsPositive(uccb) && (netA - uccb + LineAmount(a, 21300)) - netB > uccb)
            out.AddMessage(54112);
        else if (IsPositive(uccbOther) && netB - netA > uccbOther)
            out.AddMessage(54113);

        if (IsPresent(LineAmount(a, 30300)) && IsPresent(LineAmount(b, 30300)))
            out.AddMessage(54095);
        if (IsPresent(LineAmount(a, 30500)) && IsPresent(LineAmount(b, 30500)))
            out.AddMessage(54125);

        // Adoption expenses: one limit per child for the couple.
        const double adoptionMax = fed2019(Fed::AdoptionExpensesMax);
        const int adoptionRow = a->GetFieldTable().IndexOfLine(31300);
        const int rows = adoptionRow >= 0 ? a->GetFieldTable().At(static_cast<size_t>(adoptionRow)).rows : 0;
        for (int child = 1; child <= 6 && child <= rows; ++child) {
            if (Exceeds(a->GetAmount(31300, child - 1) + b->GetAmount(31300, child - 1), adoptionMax)) {
                CString field;
                field.Format("field 31300 (adoption) for child %d", child);
                CString limit;
                limit.Format("$%.2f", adoptionMax);
                out.AddMessage(62066, field, limit);
            }
        }
        if (Exceeds(LineAmount(a, 31270) + LineAmount(b, 31270), fed2019(Fed::HomeBuyersAmountMax)))
            out.AddMessage(54149);
    }

    if (first.HasForm(kFormSch14) && other.HasForm(kFormSch14))
        out.AddMessage(54204, "Climate Action Incentive credit", "schedule 14");
    if (const CTaxData_Form* sch2 = first.GetForm(kFormSch2); sch2 && IsPresent(LineAmount(sch2, 36000))) {
        const CTaxData_Form* otherSch11 = other.GetForm(kFormSch11);
        if (!otherSch11 || LineAmount(otherSch11, 32700) < LineAmount(sch2, 36000))
            out.AddMessage(54117);
    }
    const CTaxData_Form* sch6A = first.GetForm(kFormSch6);
    const CTaxData_Form* sch6B = other.GetForm(kFormSch6);
    if (sch6A && sch6B && FieldNumber(sch6A, VFN::Sch6FirstFlag) == 0 && FieldNumber(sch6B, VFN::Sch6FirstFlag) == 0)
        out.AddMessage(54147);
    const CTaxData_Form* t778A = first.GetForm(kFormT778);
    const CTaxData_Form* t778B = other.GetForm(kFormT778);
    if (t778A && t778B && HasNamedField(t778A, VFN::T778HigherIncome) &&
        (FieldNumber(t778A, VFN::T778HigherIncome) != 0) == (FieldNumber(t778B, VFN::T778HigherIncome) != 0))
        out.AddMessage(54171);
    if (first.HasForm(kFormT1032) != other.HasForm(kFormT1032))
        out.AddMessage(54156);
    if (first.provincialValidateCouple) {
        CStringList texts;
        first.provincialValidateCouple(mode, texts);
        for (const CString& text : texts)
            out.AddText(text);
    }
}

int ValidatePersonWithSpouse(const PersonReturnView& first, const PersonReturnView& other, BYTE mode,
                             CStringList& messages) {
    STRUCT_VALIDATION_ERROR out;
    AddCoupleChecks(first, other, mode, out);
    messages.insert(messages.end(), out.messages.begin(), out.messages.end());
    return static_cast<int>(messages.size());
}
