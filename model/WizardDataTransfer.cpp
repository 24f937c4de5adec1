// Wizard data and the forms: the answers of the interview pages live in the
// forms; each transfer is a table of (wizard field, form field) pairs read
// one way or the other, so both directions always name the same fields.

#include <cmath>

#include "model/IndividualTaxData2004.h"
#include "platform/forms/FormCast.h"
#include "platform/forms/FormFactory.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/CalcTrace.h"
#include "platform/forms/FieldCopyPlan.h"
#include "platform/forms/DependantInfo.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/T1Fields.h"
#include "platform/forms/WizardData.h"

namespace {

constexpr int kProvincialTuitionCarryForward = 11001;
constexpr double kPresent = 0.009;

struct FieldPair {
    DWORD wizard;
    DWORD form;
    WORD rows = 1;  // rows 0 to rows - 1 of both fields
};

// General answers and the T1, before and after the donations.
constexpr FieldPair kGeneralToT1First[] = {
    {WizGeneral::ElectionsConsent, T1F::ElectionsConsent}, {WizGeneral::CitizenAnswer, T1F::CitizenAnswer},
    {WizGeneral::ForeignProperty, 26600},                  {WizGeneral::SoldPrincipalResidence, T1F::SoldPrincipalResidence},
    {WizGeneral::EmailConsent, T1F::EmailConsent},         {WizGeneral::Instalments, 47600},
    {WizGeneral::PoliticalContributions, 40900},
};
constexpr FieldPair kGeneralToSch9[] = {{WizGeneral::CharitableDonations, 1}, {WizGeneral::DonationsShared, 2}};
constexpr FieldPair kGeneralToT1Last[] = {
    {WizGeneral::StudentLoanInterest, 31900}, {WizGeneral::FeeCharged, 49000}, {WizGeneral::MedicalFlag, T1F::MedicalFlag}};

// Last year's amounts.
constexpr FieldPair kLastYearToT1[] = {
    {WizLastYear::NonCapitalLosses, 25200},          {WizLastYear::NetCapitalLosses, T1F::NetCapitalLossesClaim},
    {WizLastYear::TuitionCarryForward, T1F::TuitionCarryForward},
    {WizLastYear::ProvincialTuitionCarryForward, T1F::ProvTuitionCarryForward},
    {WizLastYear::HBPRequired, T1F::HBPRequired},    {WizLastYear::LLPRequired, T1F::LLPRequired},
};
constexpr FieldPair kLastYearToSch7[] = {{WizLastYear::UnusedRRSPContributions, 1}, {WizLastYear::RRSPDeductionLimit, 2}};
constexpr FieldPair kLastYearToSch11[] = {{WizLastYear::TuitionCarryForward, 1}};
constexpr FieldPair kLastYearToT1212[] = {{WizLastYear::DeferredSecurityOptions, 1}};
// The minimum tax of earlier years still to apply: the T691's carryover
// (its field 4), which line 40427 draws on.
constexpr FieldPair kLastYearToT691[] = {{WizLastYear::MinimumTaxCarryover, 4}};

// RRSP contributions and Schedule 7.
constexpr FieldPair kRRSPToSch7[] = {
    {WizRRSP::ContribMarchDec, 24500}, {WizRRSP::ContribJanMar, 24600}, {WizRRSP::PRPPContrib, 24620},
    {WizRRSP::TransfersIn, 24640},     {WizRRSP::HBPRepayment, 24630},  {WizRRSP::LLPRepayment, 24650},
    {WizRRSP::DeductionToClaim, 66},
};

// Medical expenses and the T1.
constexpr FieldPair kMedicalToT1[] = {{WizMedical::SelfMedical, T1F::SelfMedical},
                                      {WizMedical::SpouseMedical, T1F::SpouseMedical},
                                      {WizMedical::Flag, T1F::MedicalFlag}};
// Each dependant's medical expenses, a row a dependant.
constexpr FieldPair kMedicalDepRowsToT1[] = {
    {WizMedical::DepMedical, T1F::DependantMedical, _DependantInfoStruct::kMaxSlots}};
// The names and birth dates the medical page shows, from the T1 only.
constexpr FieldPair kMedicalIdentityFromT1[] = {
    {WizMedical::FirstName, T1F::FirstName},           {WizMedical::LastName, T1F::LastName},
    {WizMedical::BirthDate, T1F::BirthDate},           {WizMedical::SpouseFirstName, T1F::SpouseFirstName},
    {WizMedical::SpouseLastName, T1F::SpouseLastName}, {WizMedical::SpouseBirthDate, T1F::SpouseBirthDate}};

CFieldForm* AsFields(CTaxData_Form* f) { return FormCast<CFieldForm>(f); }

const FieldDef* DefOf(const CFieldForm& f, DWORD id) {
    const int index = f.GetFieldTable().IndexOfId(id);
    return index < 0 ? nullptr : &f.GetFieldTable().At(static_cast<size_t>(index));
}

double NumberOf(const CFieldForm& f, const FieldDef& d, int row) {
    switch (d.kind) {
        case FieldKind::Amount: return f.GetAmount(d.id, row);
        case FieldKind::Integer: return f.GetInt(d.id, row);
        case FieldKind::Flag: return f.GetFlag(d.id, row) ? 1 : 0;
        default: return 0;
    }
}

void SetNumber(CFieldForm& f, const FieldDef& d, double v, int row) {
    switch (d.kind) {
        case FieldKind::Amount: f.SetAmount(d.id, v, row); break;
        case FieldKind::Integer: f.SetInt(d.id, static_cast<LONG>(std::trunc(v)), row); break;
        case FieldKind::Flag: f.SetFlag(d.id, v != 0, row); break;
        default: break;
    }
}

// One value from field to field, converting between numeric kinds. A
// field a table lacks is skipped, so a form library without it loses
// nothing but that value.
void CopyValue(const CFieldForm& from, DWORD fromId, CFieldForm& to, DWORD toId, int fromRow = 0, int toRow = 0) {
    FieldTransferPlan::CopyOne(from, fromId, fromRow, to, toId, toRow);
}

// The pairs of a transfer, one way: from the wizard data to the form, or back.
template <size_t N>
std::vector<FieldTransferPlan::Pair> PlanPairs(const FieldPair (&pairs)[N], bool toForm) {
    std::vector<FieldTransferPlan::Pair> out;
    for (const FieldPair& p : pairs)
        out.push_back(toForm ? FieldTransferPlan::Pair{p.wizard, p.form, p.rows}
                             : FieldTransferPlan::Pair{p.form, p.wizard, p.rows});
    return out;
}

// A transfer runs at every refresh, so its pairs are matched between the
// two tables once, with the first forms it meets (every object of a type
// has its class's table). Forms of other tables take the values one by one.
template <const auto& Pairs, bool kToForm>
void Transfer(const CFieldForm& from, CFieldForm& to) {
    static const FieldTransferPlan plan(from.GetFieldTable(), to.GetFieldTable(), PlanPairs(Pairs, kToForm));
    if (plan.Fits(from, to)) {
        plan.Copy(from, to);
        return;
    }
    for (const FieldPair& p : Pairs) {
        for (int row = 0; row < p.rows; ++row) {
            if (kToForm) CopyValue(from, p.wizard, to, p.form, row, row);
            else CopyValue(from, p.form, to, p.wizard, row, row);
        }
    }
}

template <const auto& Pairs>
void ToForm(const CFieldForm& wizard, CFieldForm& form) {
    Transfer<Pairs, true>(wizard, form);
}

template <const auto& Pairs>
void ToWizard(const CFieldForm& form, CFieldForm& wizard) {
    Transfer<Pairs, false>(form, wizard);
}

template <size_t N>
void ClearWizard(CFieldForm& wizard, const FieldPair (&pairs)[N]) {
    for (const FieldPair& p : pairs)
        if (const FieldDef* d = DefOf(wizard, p.wizard)) SetNumber(wizard, *d, 0, 0);
}

template <size_t N>
bool AnyPresent(const CFieldForm& wizard, const FieldPair (&pairs)[N]) {
    for (const FieldPair& p : pairs)
        if (const FieldDef* d = DefOf(wizard, p.wizard); d && std::fabs(NumberOf(wizard, *d, 0)) >= kPresent) return true;
    return false;
}

void DependantsToRecords(const CFieldForm& wiz, _DependantInfoStruct& deps) {
    for (int k = 0; k < _DependantInfoStruct::kMaxSlots; ++k) {
        DependantRecord* r = deps.GetAt(k);
        if (!r) break;
        DependantRecord::SetName(r->firstName, wiz.GetText(WizDependant::FirstName, k));
        DependantRecord::SetName(r->lastName, wiz.GetText(WizDependant::LastName, k));
        r->birthDate = wiz.GetDate(WizDependant::BirthDate, k);
        r->relationship = wiz.GetInt(WizDependant::Relationship, k);
        r->netIncome = wiz.GetAmount(WizDependant::NetIncome, k);
        r->infirm = wiz.GetInt(WizDependant::Infirm, k);
        r->text1 = wiz.GetText(WizDependant::Text1, k);
        r->text2 = wiz.GetText(WizDependant::Text2, k);
        r->wholeNumber = wiz.GetInt(WizDependant::WholeNumber, k);
        r->disability = wiz.GetInt(WizDependant::Disability, k);
        r->careExpenses = wiz.GetAmount(WizDependant::CareExpenses, k);
    }
}

void RecordsToDependants(const _DependantInfoStruct& deps, CFieldForm& wiz) {
    for (int k = 0; k < _DependantInfoStruct::kMaxSlots; ++k) {
        const DependantRecord* r = deps.GetAt(k);
        if (!r) break;
        wiz.SetText(WizDependant::FirstName, r->firstName, k);
        wiz.SetText(WizDependant::LastName, r->lastName, k);
        wiz.SetDate(WizDependant::BirthDate, r->birthDate, k);
        wiz.SetInt(WizDependant::Relationship, r->relationship, k);
        wiz.SetAmount(WizDependant::NetIncome, r->netIncome, k);
        wiz.SetInt(WizDependant::Infirm, r->infirm, k);
        wiz.SetText(WizDependant::Text1, r->text1, k);
        wiz.SetText(WizDependant::Text2, r->text2, k);
        wiz.SetInt(WizDependant::WholeNumber, static_cast<LONG>(std::trunc(r->wholeNumber)), k);
        wiz.SetInt(WizDependant::Disability, r->disability, k);
        wiz.SetAmount(WizDependant::CareExpenses, r->careExpenses, k);
    }
}

}  // namespace

void CIndividualTaxData2004::LastYearAmountsToForm(CTaxData_Form* form) {
    CFieldForm* target = AsFields(form);
    const CFieldForm* wiz = AsFields(GetWizardData(WIZARD_LAST_YEAR, false));
    if (!target || !wiz) return;
    switch (target->GetTypeId()) {
        case kFormSch7: ToForm<kLastYearToSch7>(*wiz, *target); break;
        case kFormSch11: ToForm<kLastYearToSch11>(*wiz, *target); break;
        case kFormT1212: ToForm<kLastYearToT1212>(*wiz, *target); break;
        case kFormT691: ToForm<kLastYearToT691>(*wiz, *target); break;
        default: break;
    }
}

void CIndividualTaxData2004::WizardDataToForms(int wizardType) {
    if (wizardType == WIZARD_PROVINCIAL) {
        m_provs.WizardDataToForms();
        return;
    }
    CFieldForm* wiz = AsFields(GetWizardData(wizardType, false));
    if (!wiz) return;
    CFieldForm* t1 = AsFields(GetForm(kFormT1));
    switch (wizardType) {
        case WIZARD_DEPENDANT:
            if (m_depInfo) DependantsToRecords(*wiz, *m_depInfo);
            break;
        case WIZARD_MEDICAL:
            if (!m_depInfo || !t1) break;
            ToForm<kMedicalToT1>(*wiz, *t1);
            ToForm<kMedicalDepRowsToT1>(*wiz, *t1);
            break;
        case WIZARD_GENERAL:
            if (!t1) break;
            ToForm<kGeneralToT1First>(*wiz, *t1);
            if (AnyPresent(*wiz, kGeneralToSch9) || HasForm(kFormSch9))
                if (CFieldForm* s9 = AsFields(GetForm(kFormSch9, true))) ToForm<kGeneralToSch9>(*wiz, *s9);
            ToForm<kGeneralToT1Last>(*wiz, *t1);
            break;
        case WIZARD_LAST_YEAR:
            if (t1) ToForm<kLastYearToT1>(*wiz, *t1);
            // Last year's RRSP figures, unused tuition, deferred security options
            // and minimum tax carryover live only on their forms: typed with no
            // form, they make it, or the credit or deduction would never see them.
            if (AnyPresent(*wiz, kLastYearToSch7)) GetForm(kFormSch7, true);
            if (AnyPresent(*wiz, kLastYearToSch11)) GetForm(kFormSch11, true);
            if (AnyPresent(*wiz, kLastYearToT1212)) GetForm(kFormT1212, true);
            if (AnyPresent(*wiz, kLastYearToT691)) GetForm(kFormT691, true);
            for (int type : {kFormSch7, kFormSch11, kFormT1212, kFormT691})
                LastYearAmountsToForm(GetForm(type));
            m_provs.SetProvincialAmount(kProvincialTuitionCarryForward,
                                        wiz->GetAmount(WizLastYear::ProvincialTuitionCarryForward));
            break;
        case WIZARD_RRSP:
            if (AnyPresent(*wiz, kRRSPToSch7) || HasForm(kFormSch7))
                if (CFieldForm* s7 = AsFields(GetForm(kFormSch7, true))) ToForm<kRRSPToSch7>(*wiz, *s7);
            break;
        default: break;
    }
}

bool CIndividualTaxData2004::HoldsRefreshedDependants(int wizardType, const CTaxData_Form* page) const {
    // A traced calculation sees every amount written, as it always did.
    if (!page || !(m_pagesFedByDependants & (1u << wizardType)) || CalcTraceActive())
        return false;
    const auto seen = m_wizardRefreshed.find(wizardType);
    return seen != m_wizardRefreshed.end() && seen->second && !(*page != *seen->second);
}

void CIndividualTaxData2004::FormsToWizardData(bool /*isSpouse*/) {
    CFieldForm* t1 = AsFields(GetForm(kFormT1));
    CFieldForm* dependantsPage = AsFields(GetWizardData(WIZARD_DEPENDANT, false));
    CFieldForm* medicalPage = AsFields(GetWizardData(WIZARD_MEDICAL, false));
    // Most refreshes find the dependants as the pages last took them.
    const bool sameDependants = m_depInfo && m_dependantsRefreshed && *m_dependantsRefreshed == *m_depInfo;
    const bool dependantsHeld = sameDependants && HoldsRefreshedDependants(WIZARD_DEPENDANT, dependantsPage);
    const bool medicalDependantsHeld = sameDependants && HoldsRefreshedDependants(WIZARD_MEDICAL, medicalPage);

    if (CFieldForm* wiz = dependantsPage; wiz && m_depInfo && !dependantsHeld)
        RecordsToDependants(*m_depInfo, *wiz);

    if (CFieldForm* wiz = medicalPage; wiz && m_depInfo && t1) {
        ToWizard<kMedicalIdentityFromT1>(*t1, *wiz);
        ToWizard<kMedicalToT1>(*t1, *wiz);
        auto* t1New = FormCast<TaxData_T1New>(static_cast<CTaxData_Form*>(t1));
        if (!t1New || !t1New->CanClaimSpouse()) wiz->SetAmount(WizMedical::SpouseMedical, 0.0);
        int dependants = 0;
        for (int k = 0; k < _DependantInfoStruct::kMaxSlots; ++k, ++dependants) {
            const DependantRecord* r = m_depInfo->GetAt(k);
            if (!r) break;
            if (medicalDependantsHeld) continue;
            wiz->SetText(WizMedical::DepFirstName, r->firstName, k);
            wiz->SetText(WizMedical::DepLastName, r->lastName, k);
            wiz->SetDate(WizMedical::DepBirthDate, r->birthDate, k);
            wiz->SetInt(WizMedical::DepRelationship, r->relationship, k);
        }
        // Each dependant's medical expenses from the T1, for the dependants the record holds.
        if (dependants == _DependantInfoStruct::kMaxSlots)
            ToWizard<kMedicalDepRowsToT1>(*t1, *wiz);
        else
            for (int k = 0; k < dependants; ++k)
                CopyValue(*t1, T1F::DependantMedical, *wiz, WizMedical::DepMedical, k, k);
    }

    m_provs.FormsToWizardData();

    if (CFieldForm* wiz = AsFields(GetWizardData(WIZARD_GENERAL, false)); wiz && t1) {
        ToWizard<kGeneralToT1First>(*t1, *wiz);
        if (CFieldForm* s9 = AsFields(GetForm(kFormSch9)))
            ToWizard<kGeneralToSch9>(*s9, *wiz);
        else
            ClearWizard(*wiz, kGeneralToSch9);
        ToWizard<kGeneralToT1Last>(*t1, *wiz);
    }

    if (CFieldForm* wiz = AsFields(GetWizardData(WIZARD_LAST_YEAR, false)); wiz && t1) {
        // The T1 first takes what the schedules and the module hold.
        if (CFieldForm* s11 = AsFields(GetForm(kFormSch11))) CopyValue(*s11, 1, *t1, T1F::TuitionCarryForward);
        double provincial = 0;
        if (m_provs.GetProvincialAmount(kProvincialTuitionCarryForward, &provincial))
            t1->SetAmount(T1F::ProvTuitionCarryForward, provincial);
        ToWizard<kLastYearToT1>(*t1, *wiz);
        if (CFieldForm* s7 = AsFields(GetForm(kFormSch7))) ToWizard<kLastYearToSch7>(*s7, *wiz);
        if (CFieldForm* t1212 = AsFields(GetForm(kFormT1212))) ToWizard<kLastYearToT1212>(*t1212, *wiz);
        if (CFieldForm* t691 = AsFields(GetForm(kFormT691))) ToWizard<kLastYearToT691>(*t691, *wiz);
    }

    if (CFieldForm* wiz = AsFields(GetWizardData(WIZARD_RRSP, false)))
        if (CFieldForm* s7 = AsFields(GetForm(kFormSch7))) ToWizard<kRRSPToSch7>(*s7, *wiz);

    for (const auto& e : m_wizardData) {
        if (e->wizardType < 1 || e->wizardType > 5 || !e->data) continue;
        std::unique_ptr<CTaxData_Form>& seen = m_wizardRefreshed[e->wizardType];
        if (!seen) seen.reset(NewWizardDataObject(e->wizardType));
        // Most refreshes leave a page as it was: comparing reads the blocks,
        // copying would write every text again.
        if (seen && *seen != *e->data) *seen = *e->data;
    }

    // The pages just fed from the dependants record, with the record they took.
    m_pagesFedByDependants = 0;
    if (m_depInfo) {
        if (dependantsPage) m_pagesFedByDependants |= 1u << WIZARD_DEPENDANT;
        if (medicalPage && t1) m_pagesFedByDependants |= 1u << WIZARD_MEDICAL;
        // The refresh reads the record and never writes it.
        if (m_pagesFedByDependants && !sameDependants)
            m_dependantsRefreshed = std::make_unique<_DependantInfoStruct>(*m_depInfo);
    }
}

std::vector<int> CIndividualTaxData2004::EditedWizardDataTypes() const {
    std::vector<int> edited;
    for (const auto& e : m_wizardData) {
        auto it = m_wizardRefreshed.find(e->wizardType);
        if (e->data && it != m_wizardRefreshed.end() && it->second && *e->data != *it->second)
            edited.push_back(e->wizardType);
    }
    return edited;
}
