#include "calc/PreFilingQuestions.h"

#include "calc/ValidationForms.h"
#include "platform/control/MessageDialogs.h"
#include "platform/fedcalc/Money.h"
#include "platform/control/StringTable.h"
#include "platform/forms/DependantInfo.h"
#include "platform/forms/FederalForms.h"

namespace {

// A yes/continue question: the series goes on only on OK.
bool Ask(UINT id) { return CT1YesNoContinueDlg(id).DoModal() == IDOK; }

// A notice with two lines under its own caption: only Cancel stops.
bool Notice(UINT captionId, UINT firstLineId, UINT secondLineId) {
    CCommonMsgDlg dlg(static_cast<int>(captionId), static_cast<int>(firstLineId), static_cast<int>(secondLineId));
    return dlg.DoModal() != IDCANCEL;
}

bool ClaimsLine30500(const PersonReturnView* person) {
    const TaxData_T1New* t1 = person ? person->GetT1() : nullptr;
    return t1 && fedcalc::isPositive(LineAmount(t1, 30500));
}

bool Absent(double amount) { return !IsPresent(amount); }

}  // namespace

int ConfirmReturnBeforeFiling(const FilingQuestionsView& view, BYTE mode, bool skipDcnQuestion) {
    if (!skipDcnQuestion && !Ask(60051))
        return 0;
    if (!view.coupled && view.taxpayer && view.taxpayer->hasSharedSlip && !Ask(54163))
        return 0;

    const int infirmChildren =
        view.dependants ? view.dependants->GetDepChildrenNumberBetweenAges_Infirm(0, 17) : 0;
    if (view.coupled) {
        if (ClaimsLine30500(view.taxpayer) && ClaimsLine30500(view.spouse) && !Ask(54134))
            return 0;
    } else if (const TaxData_T1New* t1 = view.taxpayer ? view.taxpayer->GetT1() : nullptr) {
        const LONG status = t1->GetInt(T1F::MaritalStatus);
        const bool claims = ClaimsLine30500(view.taxpayer);
        if (status != MARITAL_MARRIED && status != MARITAL_COMMON_LAW) {
            if (!claims && infirmChildren > 0 && !Ask(54135))
                return 0;
        } else if (claims && !Ask(54134)) {
            return 0;
        }
    }
    if (view.familyEligibleForCWB && !Ask(54158))
        return 0;
    return view.current ? ConfirmPersonBeforeFiling(*view.current, mode) : 1;
}

int ConfirmPersonBeforeFiling(const PersonReturnView& person, BYTE flags) {
    for (CTaxData_Form* slip : person.slips)
        if (slip->Warning() == 0)
            return 0;

    const TaxData_T1New* t1 = person.GetT1();
    if (t1) {
        if (FieldNumber(t1, VFN::T1InfoChanged) == 1 &&
            !Notice(54127, 54129, (flags & PREFILING_FLAG_NETFILE) ? 54128 : 54130))
            return 0;
        if (t1->IsAgeNotUnder65() && Absent(LineAmount(t1, 11300)) && !Ask(54087))
            return 0;

        const int youngChildren = person.dependants ? person.dependants->GetDepNumberBetweenAges(0, 6) : 0;
        if (youngChildren > 0 && Absent(LineAmount(t1, 11700)) && Absent(LineAmount(t1, 11701)) &&
            Absent(t1->GetAmount(T1F::SpouseUCCB)) && !Ask(54116))
            return 0;
        if (youngChildren > 0 && Absent(LineAmount(t1, 21300)) && Absent(t1->GetAmount(T1F::SpouseUCCBRepayment)) &&
            !Ask(54131))
            return 0;

        if ((fedcalc::isNegative(LineAmount(t1, 12200)) || fedcalc::isNegative(LineAmount(t1, 12600))) &&
            Absent(FieldNumber(t1, VFN::T1LimitedPartnershipLoss)) && !Ask(54038))
            return 0;
        const double farmLoss = FieldNumber(t1, VFN::T1FarmLossAmount);
        const bool restrictedClaim = FieldNumber(t1, VFN::T1RestrictedFarmLossClaim) != 0;
        if (fedcalc::exceeds(-2500, farmLoss) && !restrictedClaim && !Ask(54046))
            return 0;
        if (restrictedClaim && Absent(LineAmount(t1, 14100) - farmLoss) && !Ask(54045))
            return 0;
        if (Absent(LineAmount(t1, 15000)) && !Ask(54089))
            return 0;
        if (t1->CanClaimSpouse()) {
            if (Absent(t1->GetAmount(T1F::SpouseNetIncome))) {
                if (!Ask(54069))
                    return 0;
            } else if (Absent(t1->GetAmount(T1F::SpouseTaxableIncome)) && !Ask(54198)) {
                return 0;
            }
        }
        if (IsPresent(LineAmount(t1, 20700)) && Absent(LineAmount(t1, 20600)) && !Ask(54090))
            return 0;
        if (IsPresent(LineAmount(t1, 11500)) &&
            person.GetSlipCount(kSlipT4AP) + person.GetSlipCount(kSlipT4AOAS) > 0 && !Ask(54168))
            return 0;
        const CTaxData_Form* t936 = person.GetForm(kFormT936);
        if (t936 && IsPresent(FieldNumber(t936, VFN::T936CapitalLoss)) && Absent(LineAmount(t1, 25300)) &&
            !Ask(54091))
            return 0;
        if (t1->HasSpouse() && !person.HasForm(kFormSch2) && !Ask(54111))
            return 0;
    }

    for (CTaxData_Form* form : person.forms)
        if (form->Warning() == 0)
            return 0;

    if (!person.HasForm(kFormSch6) && person.eligibleForCWB && !Ask(60052))
        return 0;
    if (t1) {
        if (const CTaxData_Form* sch7 = person.GetForm(kFormSch7)) {
            if (Absent(FieldNumber(sch7, VFN::Sch7HBPRepayment)) && Absent(FieldNumber(sch7, VFN::Sch7LLPRepayment)) &&
                Absent(FieldNumber(t1, VFN::T1HBPRepayment)) && Absent(FieldNumber(t1, VFN::T1LLPRepayment)) &&
                !Ask(62063))
                return 0;
        }
        if (!person.HasForm(kFormT691)) {
            bool minimumTaxSupport = false;
            for (int line : {VFL::Supporting67820, VFL::Supporting6783, VFL::Supporting6784, VFL::Supporting6786})
                minimumTaxSupport = minimumTaxSupport || IsPresent(LineAmount(t1, line));
            if (minimumTaxSupport && !Ask(62854))
                return 0;
        }
    }
    if (person.provincialConfirm && !person.provincialConfirm())
        return 0;
    if (t1 && !person.HasForm(kFormSch14) && t1->isEligibleForSch14()) {
        if (!Ask(t1->HasSpouse() ? 54133 : 54124))
            return 0;
    }
    if (auto* cpt20 = dynamic_cast<TaxData_CPT20_New*>(person.GetForm(kFormCPT20));
        cpt20 && !cpt20->hadElectedIncomeToPayCPP() && !Ask(54132))
        return 0;
    if (person.totals.t1204Count >= 1 && !Ask(54072))
        return 0;
    return 1;
}
