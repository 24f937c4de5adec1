#include "calc/StagedCalculation.h"

#include "platform/forms/CalcTrace.h"
#include "platform/forms/FormTypes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "calc/CalcAmounts.h"
#include "calc/CalcSupport.h"
#include "calc/LaterStages.h"
#include "calc/StageForms.h"
#include "platform/control/DateUtil.h"
#include "platform/forms/DependantInfo.h"
#include "platform/forms/FedCalcFields.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormsInfo.h"
#include "platform/forms/SlipTable.h"
#include "platform/forms/Slips.h"
#include "platform/forms/T1CalcFields.h"
#include "platform/forms/FormCast.h"

namespace {

constexpr int kTaxYear = 2019;
constexpr int kProvinceNonResident = 14, kProvinceSection216 = 15, kProvinceSection217 = 16, kProvinceQuebec = 11;

constexpr DWORD kT1212Benefit = 2;  // benefits that can no longer be deferred

// What Schedule 8 and RC381 take from the T4 slips (the same ids on both).
constexpr DWORD kCppFormEmploymentIncome = 60, kCppFormExemptOthers = 61, kCppFormExemptQuebec = 62,
                kCppFormSlipsWithCPP = 63, kCppFormSlipsOther = 64, kCppFormEmploymentCode = 65;

// Fields of the statements (CRA codes of the statement lines).
constexpr DWORD kGross = 8299, kNet = 9946;

// The province of residence as the T1 names it.
const char* ProvinceName(int province) {
    const STRUCT_PROVINCE_INFO* info = GetProvinceInfo(province);
    return info ? info->name : "";
}

template <class T>
T* As(CTaxData_Form* form) {
    return FormCast<T>(form);
}

// The owner of a statement: "first last" and the SIN (fields 30 and 31 of
// the rental, farming and fishing statements).
void SetOwner(CFieldForm& statement, const TaxData_T1New& t1) {
    constexpr DWORD kOwnerName = 30, kOwnerSIN = 31;
    CString name = t1.GetText(T1F::FirstName);
    name += " ";
    name += t1.GetText(T1F::LastName);
    statement.SetText(kOwnerName, name);
    statement.SetText(kOwnerSIN, t1.TextRef(T1F::SIN));
}

void PostCPPFormSlipData(CFieldForm& form, const STRUCT_SLIPS_TOTAL& t, bool employmentIncome, bool employmentCode) {
    form.SetFlag(kCppFormEmploymentIncome, employmentIncome);
    form.SetFlag(kCppFormExemptOthers, t.t4CppExemptAmongOthers != 0);
    form.SetInt(kCppFormSlipsWithCPP, t.GetT4SlipCountWithCPP());
    form.SetInt(kCppFormSlipsOther, t.GetT4SlipCount() - t.GetT4SlipCountWithCPP());
    form.SetFlag(kCppFormEmploymentCode, employmentCode);
}

// The T1170's gifts into Schedule 3: groups of proceeds, cost and gain,
// the proceeds only where the group shows a gain. The T1170's table
// carries one group; the second stays 0 until it carries one.
void PostT1170Gifts(CFieldForm& sch3, const CFieldForm* t1170) {
    constexpr DWORD kGifts = 63, kProceeds = 1, kCost = 2, kGain = 3;
    for (int row = 0; row < 6; ++row)
        sch3.SetAmount(kGifts, 0, row);
    if (!t1170)
        return;
    const double gain = t1170->GetAmount(kGain);
    sch3.SetAmount(kGifts, calc::IsPositive(gain) ? t1170->GetAmount(kProceeds) : 0.0, 0);
    sch3.SetAmount(kGifts, t1170->GetAmount(kCost), 1);
    sch3.SetAmount(kGifts, gain, 2);
}

// An amount that a form's calculation reads once its table carries the
// field; nothing while it does not.
void SetIfCarried(CFieldForm& form, DWORD id, double amount) {
    if (form.HasField(id))
        form.SetAmount(id, amount);
}

}  // namespace

CStagedCalculation::CStagedCalculation(CalcPerson& person, FormMethodCalls& calls, CalcEnvironment& env,
                                       KeptSlipTotals* kept)
    : m_person(person), m_calls(calls), m_env(env), m_kept(kept), m_support(person, calls) {}

int CStagedCalculation::CalculateStage(bool wizardDataChanged, int changedType, int stage, bool isSpouse) {
    const CalcTraceScope trace(isSpouse ? 1 : 0, stage);
    if (m_person.GetProvince() == kProvinceSection216) {
        m_person.CalculateNonResident(wizardDataChanged, changedType);
        return 0;
    }
    m_t1 = As<TaxData_T1New>(m_person.GetForm(kFormT1, false));
    if (!m_t1)
        return 0;  // the caller calculates only a person with a T1
    m_daysInYear = GetDaysInYear(kTaxYear);
    m_bankruptDays = m_t1->GetBankruptDaysInTaxYear();
    m_residentDays = m_t1->shouldProrateAsImmigrant()
                         ? DaysInCanadaInTaxYear(kTaxYear, m_t1->GetDate(T1F::EntryDate), m_t1->GetDate(T1F::DepartureDate))
                         : m_daysInYear;
    switch (stage) {
    case 0:
        return Stage0(wizardDataChanged, changedType);
    case 1:
        return Stage1(wizardDataChanged, changedType);
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
        return CLaterStages(m_person, m_calls, m_env, *m_t1, {m_daysInYear, m_bankruptDays, m_residentDays}, m_kept)
            .Run(stage, isSpouse);
    default:
        return 0;
    }
}

int CStagedCalculation::AddProvincialTransferForms() {
    int created = 0;
    for (int schedule : {kFormSch2, kFormSch11}) {
        if (!m_person.GetForm(schedule, false))
            continue;
        const int pair = m_person.ProvincesGetPairFormType(schedule);
        if (pair != 0 && !m_person.GetForm(pair, false) && m_person.GetForm(pair, true))
            ++created;
    }
    return created;
}

bool CStagedCalculation::EnsureCPPForm(int choice) {
    const int type = choice == 1 ? kFormSch8 : choice == 2 ? kFormRC381 : 0;
    if (type == 0 || m_person.GetForm(type, false))
        return false;
    return m_person.GetForm(type, true) != nullptr;
}

// ---------------------------------------------------------------- stage 0

int CStagedCalculation::Stage0(bool wizardDataChanged, int changedType) {
    int count = AddProvincialTransferForms();

    m_person.ProvincesSetTaxFormInfo(m_t1, m_person.GetForm(kFormSch5, false));
    m_person.ProvincesStartCalculation(wizardDataChanged, changedType, m_t1);

    // What T2205 adds into in stage 1, and the restricted-farm-loss choice
    // kept as 0 or 1.
    m_t1->SetAmount(T1F::T2205Under65, 0);
    m_t1->SetAmount(T1F::T2205Over65, 0);
    m_t1->SetAmount(T1F::T2205Negated, 0);
    if (m_t1->GetInt(T1F::FarmingLossFlag) != 1)
        m_t1->SetInt(T1F::FarmingLossFlag, 0);

    if (auto* t183 = As<TaxData_T183New>(m_person.GetForm(kFormT183, false))) {
        t183->SetFlag(T183F::EmailConsent, m_t1->GetFlag(T1F::EmailConsent));
        t183->SetText(T183F::Phone, m_t1->TextRef(T1F::Phone));
        t183->SetText(T183F::BusinessName, m_env.BusinessName());
        t183->SetText(T183F::FilerId, m_env.BusinessZEdevID());
        // The preparer's EFILE password stays in the settings: the T183 is
        // saved in the client's file. A password an older version put here
        // is removed.
        t183->SetText(T183F::FilerPassword, CString());
        t183->SetText(T183F::SoftwareCode, m_env.ZedevSoftwareCode());
    }

    if (auto* t1013 = As<TaxData_T1013New>(m_person.GetForm(kFormT1013, false))) {
        t1013->SetText(T1013F::SoftwareId, m_env.ZedevSoftwareCode() + "H");
        t1013->SetText(T1013F::FirstName, m_t1->TextRef(T1F::FirstName));
        t1013->SetText(T1013F::LastName, m_t1->TextRef(T1F::LastName));
        t1013->SetText(T1013F::SIN, m_t1->TextRef(T1F::SIN));
        t1013->SetText(T1013F::PostalCode, m_t1->TextRef(T1F::PostalCode));
        m_calls.Run(t1013, "TaxData_T1013New::Calculate", [&] { t1013->Calculate(); });
    }

    const auto* t1dd = As<CTaxData_T1DD>(m_person.GetForm(kFormT1DD, false));
    m_t1->SetText(T1F::DDBranch, t1dd ? t1dd->GetText(1) : CString());
    m_t1->SetText(T1F::DDInstitution, t1dd ? t1dd->GetText(2) : CString());
    m_t1->SetText(T1F::DDAccount, t1dd ? t1dd->GetText(3) : CString());
    return count;
}

// ---------------------------------------------------------------- stage 1

int CStagedCalculation::Stage1(bool wizardDataChanged, int changedType) {
    int count = 0;
    NonResidentSchedules();
    // The slips as this stage finds them: nothing in it adds or removes one.
    std::vector<CTaxData_Form*> slips = m_person.Slips();
    CorrectFormsSlipsAndNotes(slips);
    m_t1->SetText(T1F::ProvinceName, ProvinceName(m_person.GetProvince()));

    STRUCT_SLIPS_TOTAL totals;
    std::vector<int> createdForms;  // not used by this stage
    m_person.CalculateSlipTotals(totals, createdForms);
    if (m_kept)
        m_kept->Keep(totals, std::move(slips), m_t1->IsAgeNotUnder65());

    // The T1's spouse data stay as typed even when the marital status says
    // there is no spouse: every step that uses them asks the status first,
    // so a status toggled back finds them again.

    const _DependantInfoStruct* deps = m_person.GetDepInfo();
    m_t1->SetInt(T1F::InfirmDependants18Plus, deps ? deps->GetInfirmDependantsNumberNotUnderAge(18) : 0);
    m_t1->SetInt(T1F::DependantChildren0To18, deps ? deps->GetDepChildrenNumberBetweenAges(0, 18) : 0);
    m_t1->SetInt(T1F::InfirmDependantsAll, deps ? deps->GetInfirmDependantsNumberNotUnderAge(-1) : 0);

    count += PostSlipTotals(totals);

    m_support.PreparePensionSplit();

    // A wizard page typed on whose own request has not come yet (the
    // preparer went on at once: another page, a save) reaches the forms now,
    // before stage 5 refreshes the page from them.
    std::vector<int> edited = m_person.EditedWizardDataTypes();
    std::erase(edited, changedType);
    if (wizardDataChanged || !edited.empty()) {
        for (CTaxData_Form* wizard : m_person.WizardData())
            m_calls.Run(wizard, "CTaxData_Form::Calculate02", [&] { wizard->Calculate02(); });
        for (int type : edited) m_person.WizardDataToForms(type);
        if (wizardDataChanged) m_person.WizardDataToForms(changedType);
    }

    m_t1->SetText(T1C::DiscounterText, CString());
    if (auto* rc71 = As<CTaxData_RC71>(m_person.GetForm(kFormRC71, false))) {
        const CString code = m_env.BusinessDsntCode();
        m_t1->SetText(T1C::DiscounterText, "Discounter: " + code);
        constexpr DWORD kDesignationCode = 3;  // field 1 is the discounter's name
        if (!code.IsEmpty())
            rc71->SetText(kDesignationCode, code);
    }

    // The income statements start again from the slips.
    for (DWORD line : {12599u, 12600u, 13699u, 13700u, 13899u, 13900u, 14099u, 14100u, 14299u, 14300u})
        m_t1->SetAmount(line, 0);
    m_t1->SetAmount(T1F::FarmingLossAmount, 0);
    m_t1->SetAmount(T1F::OtherNetIncome, 0);
    m_t1->SetAmount(13499, m_t1->GetAmount(T1F::SlipBusinessAmount));
    m_t1->SetAmount(13500, m_t1->GetAmount(T1F::SlipBusinessAmount));
    // What the slips bring to the statements' lines (T4A self-employed
    // commissions, the T5013's rental and self-employment boxes, gross and
    // net) before any statement adds to them.
    PostSlipDestinations(totals, SlipPost::Statement);
    m_calls.Run(m_t1, "TaxData_T1New::CalculateLine213ByWorkSheet", [&] { m_t1->CalculateLine213ByWorkSheet(); });

    for (DWORD counter : {T1F::RentalStatements, T1F::BusinessStatements, T1F::ProfessionalStatements,
                          T1F::FarmingStatements, T1F::CommissionStatements, T1F::FishingStatements})
        m_t1->SetInt(counter, 0);
    IncomeStatements();
    RentalStatements();
    const double netFarming = FarmingStatements();
    m_t1->SetAmount(T1F::FarmingLossAmount, netFarming);
    m_t1->SetAmount(14100, calc::FarmingAmountAfterRestriction(netFarming, m_t1->GetInt(T1F::FarmingLossFlag) == 1));
    BusinessStatements();

    // A self-employed person without T4 slips needs the CPP form of the
    // self-employment earnings as much as an employee: choose it here so
    // that the next stage finds it.
    if (m_t1->GetInt(T1F::CPPFormChoice) == 0 && m_t1->HasSelfEmploymentIncome()) {
        const int choice = m_person.GetProvince() == kProvinceQuebec ? 2 : 1;
        m_t1->SetInt(T1F::CPPFormChoice, choice);
        if (EnsureCPPForm(choice))
            ++count;
    }

    CapitalGains();
    InvestmentIncome();
    SpousalRRSP();
    return count;
}

void CStagedCalculation::NonResidentSchedules() {
    const int province = m_person.GetProvince();
    if (province == kProvinceNonResident || province == kProvinceSection217)
        m_person.GetForm(kFormSchAB, true);
    else
        m_person.RemoveForm(m_person.GetForm(kFormSchAB, false), true);
    if (province == kProvinceSection217)
        m_person.GetForm(kFormSchC, true);
    else
        m_person.RemoveForm(m_person.GetForm(kFormSchC, false), true);
}

void CStagedCalculation::CorrectFormsSlipsAndNotes(const std::vector<CTaxData_Form*>& slips) {
    const int province = m_person.GetProvince();
    for (CTaxData_Form* form : m_person.Forms()) {
        m_calls.Run(form, "CTaxData_Form::ValidateAndCorrect", [&] { form->ValidateAndCorrect(); });
        form->setMainTaxProvince(province);
    }
    for (CTaxData_Form* slip : slips)
        m_calls.Run(slip, "CTaxData_Form::ValidateAndCorrect", [&] { slip->ValidateAndCorrect(); });
    for (CTaxData_Form* note : m_person.Notes())
        m_calls.Run(note, "CTaxData_Form::Calculate02", [&] { note->Calculate02(); });
}

namespace {

// The slips' part of a T1 line the preparer can also type.
void PostSlipPart(TaxData_T1New& t1, DWORD line, T1C::SlipPart part, double amount) {
    stage::PostCalculatedPart(t1, line, T1C::SlipPostedPart, part, amount);
}

}  // namespace

namespace {

// The slip table's destinations as stage 1 posts them, sorted once: by
// kind in table order (a kind's field destinations grouped by their form,
// so each receiving form is looked up once), and those that bring their
// form by form.
struct PostingPlan {
    static constexpr size_t kKinds = static_cast<size_t>(SlipPost::Own) + 1;
    std::array<std::vector<const SlipDestination*>, kKinds> byKind;
    std::vector<const SlipDestination*> bringing;

    PostingPlan() {
        for (const SlipDestination& d : SlipDestinations()) {
            byKind[static_cast<size_t>(d.post)].push_back(&d);
            if (d.brings != SlipBrings::No)
                bringing.push_back(&d);
        }
        auto& fields = byKind[static_cast<size_t>(SlipPost::Field)];
        std::stable_sort(fields.begin(), fields.end(),
                         [](const SlipDestination* a, const SlipDestination* b) { return a->form < b->form; });
    }
};

const PostingPlan& ThePostingPlan() {
    static const PostingPlan plan;
    return plan;
}

}  // namespace

void CStagedCalculation::PostSlipDestinations(const STRUCT_SLIPS_TOTAL& t, SlipPost post) {
    int formType = 0;
    CFieldForm* form = nullptr;
    for (const SlipDestination* d : ThePostingPlan().byKind[static_cast<size_t>(post)]) {
        switch (post) {
        case SlipPost::Line:
            m_t1->SetAmount(d->field, SlipDestinationAmount(*d, t));
            break;
        case SlipPost::Part:
            PostSlipPart(*m_t1, d->field, static_cast<T1C::SlipPart>(d->part), SlipDestinationAmount(*d, t));
            break;
        case SlipPost::Statement:
            m_t1->AddAmount(d->field, SlipDestinationAmount(*d, t));
            break;
        case SlipPost::Field:
            // Worked out only for a receiving form that is there and carries the field.
            if (d->form != formType) {
                formType = d->form;
                form = As<CFieldForm>(m_person.GetForm(formType, false));
            }
            if (form && form->HasField(d->field))
                form->SetAmount(d->field, SlipDestinationAmount(*d, t));
            break;
        case SlipPost::Own:
            break;
        }
    }
}

void CStagedCalculation::BringSlipForm(const STRUCT_SLIPS_TOTAL& t, int form) {
    for (const SlipDestination* d : ThePostingPlan().bringing) {
        if (d->form != form)
            continue;
        const double amount = SlipDestinationAmount(*d, t);
        if (d->brings == SlipBrings::WhenPresent ? calc::IsPresent(amount) : calc::IsPositive(amount)) {
            m_person.GetForm(form, true);
            return;
        }
    }
}

int CStagedCalculation::PostSlipTotals(const STRUCT_SLIPS_TOTAL& t) {
    TaxData_T1New& t1 = *m_t1;
    // What the slips bring to the forms whose own rules below post it.
    static const SlipDestination& kSch13Insurable = SlipDestinationOf(kFormSch13, 10, SlipPost::Own);
    static const SlipDestination* const kT2209Slips[4] = {
        &SlipDestinationOf(kFormT2209, 61, SlipPost::Own), &SlipDestinationOf(kFormT2209, 62, SlipPost::Own),
        &SlipDestinationOf(kFormT2209, 63, SlipPost::Own), &SlipDestinationOf(kFormT2209, 64, SlipPost::Own)};
    static const SlipDestination& kT1032PensionT4A = SlipDestinationOf(kFormT1032, 74, SlipPost::Own);
    static const SlipDestination& kT1032PensionRCA = SlipDestinationOf(kFormT1032, 75, SlipPost::Own);
    static const SlipDestination& kT1032TaxDeducted =
        SlipDestinationOf(kFormT1032, FedInput::T1032TaxDeducted, SlipPost::Own);
    static const SlipDestination& kSch11Tuition = SlipDestinationOf(kFormSch11, 32000, SlipPost::Own);
    static const SlipDestination& kSch11PartTime = SlipDestinationOf(kFormSch11, 3, SlipPost::Own);
    static const SlipDestination& kSch11FullTime = SlipDestinationOf(kFormSch11, 2, SlipPost::Own);
    auto own = [&](const SlipDestination& d) { return SlipDestinationAmount(d, t); };

    // The T1 lines the slip table names: those the slips alone fill are
    // assigned afresh (a second run gives the same), those the preparer can
    // also type get the slips' part beside what was typed.
    PostSlipDestinations(t, SlipPost::Line);
    PostSlipDestinations(t, SlipPost::Part);
    // The T1's answer that the person had income exempt under the Indian
    // Act follows the slips that carry such income.
    t1.SetInt(T1F::ExemptIncomeFlag, t.exemptIncome ? 1 : 0);
    t1.SetFlag(T1C::NoCPPOnSlips, !calc::IsPresent(t.t4Box16) && !calc::IsPresent(t.t4Box26Others));
    // The tax planner's extra income and extra deduction (T1 items it
    // writes) join other income and other deductions.
    PostSlipPart(t1, 13000, T1C::PlannedPart13000, t1.GetAmount(T1F::GeneralIncomeItem));
    PostSlipPart(t1, 23200, T1C::PlannedPart23200, t1.GetAmount(T1F::GeneralDeductionItem));

    BringSlipForm(t, kFormT90);
    PostCPT20Entries();
    int count = ChooseCPPForm(t);

    bool employmentCode = false;
    for (BYTE seen : t.t4IncomeKindSeen)
        employmentCode = employmentCode || seen != 0;
    const bool employmentIncome = calc::IsPresent(t1.GetAmount(10100));
    if (auto* sch8 = As<TaxData_Sch8_14>(m_person.GetForm(kFormSch8, false))) {
        constexpr DWORD kSlipFlag = 10;
        sch8->SetFlag(kSlipFlag, employmentIncome || employmentCode);
        PostCPPFormSlipData(*sch8, t, employmentIncome, employmentCode);
    }
    if (auto* rc381 = As<TaxData_RC381>(m_person.GetForm(kFormRC381, false))) {
        PostCPPFormSlipData(*rc381, t, employmentIncome, employmentCode);
        rc381->SetFlag(kCppFormExemptQuebec, t.t4CppExemptAmongQuebecNoCpp != 0);
    }

    // Schedule 13 compares the employment's insurable earnings with the
    // self-employment earnings; the T4 total unless the preparer chose to
    // enter them on the schedule.
    if (auto* sch13 = As<TaxData_Sch13>(m_person.GetForm(kFormSch13, false))) {
        constexpr DWORD kEmploymentInsurable = 10, kOwnInsurable = 11;
        if (!sch13->HasField(kOwnInsurable) || sch13->GetInt(kOwnInsurable) == 0)
            SetIfCarried(*sch13, kEmploymentInsurable, own(kSch13Insurable));
    }

    t1.SetFlag(T1C::QuebecEmployment, false);
    if (auto* t2204 = As<TaxData_T2204_New>(m_person.GetForm(kFormT2204, false))) {
        constexpr DWORD kAllExempt = 60, kQuebecEmployment = 62;
        t2204->SetFlag(kAllExempt, t.GetT4SlipCount() > 0 && t.t4AllEiExempt != 0);
        const bool quebec = calc::IsPositive(t.t4Box14Quebec) || calc::IsPositive(t.t4Box17);
        t2204->SetFlag(kQuebecEmployment, quebec);
        if (quebec)
            t1.SetFlag(T1C::QuebecEmployment, true);
    }

    // A deferred security options benefit that can no longer be deferred is
    // employment income of the year.
    if (auto* t1212 = As<TaxData_T1212New>(m_person.GetForm(kFormT1212, false)))
        t1.AddAmount(10100, t1212->GetAmount(kT1212Benefit));

    // An amount Schedule 4 must carry brings the schedule, so that a single
    // recalculation puts it on the return.
    BringSlipForm(t, kFormSch4);
    if (auto* sch4 = As<TaxData_Sch4>(m_person.GetForm(kFormSch4, false))) {
        constexpr DWORD kSlipCarrying = 5;  // no slip carries carrying charges
        sch4->SetAmount(kSlipCarrying, 0.0);
        ItemiseSchedule4(*sch4);
    }

    // Foreign non-business income and the tax paid on it; the T3's foreign
    // business income (box 24) and the tax paid on it (box 33). The slips do
    // not name a country: with a T2209 per country, the first in the list
    // takes them and the others keep only what the preparer typed.
    constexpr DWORD kSlipFields[4] = {61, 62, 63, 64};  // non-business (61, 62) and business (63, 64)
    bool firstT2209 = true;
    for (CTaxData_Form* form : m_person.FormsOfType(kFormT2209)) {
        auto* t2209 = As<TaxData_T2209_2036>(form);
        if (!t2209)
            continue;
        for (int i = 0; i < 4; ++i)
            t2209->SetAmount(kSlipFields[i], firstT2209 ? own(*kT2209Slips[i]) : 0.0);
        firstT2209 = false;
    }

    // The transfers the preparer types on Schedule 7 (line 24640) are never touched.
    BringSlipForm(t, kFormSch7);

    // Contributions from tax-exempt income to a PRPP.
    const double exemptContributions[2] = {t.prppAmount[SlipSlot::PRPPCurrentExempt],
                                           t.prppAmount[SlipSlot::PRPPPriorExempt]};
    if (calc::IsPositive(exemptContributions[0]) || calc::IsPositive(exemptContributions[1]))
        m_person.GetForm(kFormRC383, true);
    if (auto* rc383 = As<TaxData_RC383>(m_person.GetForm(kFormRC383, false))) {
        constexpr DWORD kAmount = 1;
        rc383->SetAmount(kAmount, std::max({rc383->GetAmount(kAmount), exemptContributions[0], exemptContributions[1]}));
        m_calls.Run(rc383, "TaxData_RC383::Calculate01", [&] { rc383->Calculate01(); });
    }

    // The pension on the slips, for a pensioner of 65 or over who has not
    // yet made the election.
    if (auto* t1032 = As<TaxData_T1032_New>(m_person.GetForm(kFormT1032, false))) {
        constexpr DWORD kElection = 10, kSlipPensionT4A = 74, kSlipPensionRCA = 75;
        if (t1.GetAge() >= 65 && t1032->GetInt(kElection) == 0) {
            t1032->SetAmount(kSlipPensionT4A, own(kT1032PensionT4A));
            t1032->SetAmount(kSlipPensionRCA, own(kT1032PensionRCA));
        }
        // The pensioner's tax deducted on the pension moves with the split
        // (the transferee's election receives it in the exchange).
        constexpr DWORD kRole = 1;
        if (t1032->GetInt(kRole) == 0)
            SetIfCarried(*t1032, FedInput::T1032TaxDeducted, own(kT1032TaxDeducted));
    }

    // Schedule 11 takes the slips' tuition and months when they exceed what it holds.
    if (auto* sch11 = As<TaxData_Sch11>(m_person.GetForm(kFormSch11, false))) {
        constexpr DWORD kFullTimeMonths = 2, kPartTimeMonths = 3;
        sch11->SetAmount(32000, std::max(sch11->GetAmount(32000), own(kSch11Tuition)));
        sch11->SetInt(kPartTimeMonths, std::max<LONG>(sch11->GetInt(kPartTimeMonths),
                                                      static_cast<LONG>(own(kSch11PartTime))));
        sch11->SetInt(kFullTimeMonths, std::max<LONG>(sch11->GetInt(kFullTimeMonths),
                                                      static_cast<LONG>(own(kSch11FullTime))));
    }

    t1.SetText(T1C::PartnershipText, "Partnership Income/Loss from T5013 slip");

    // The fields of the receiving forms the slip table names.
    PostSlipDestinations(t, SlipPost::Field);
    return count;
}

void CStagedCalculation::PostCPT20Entries() {
    auto* cpt20 = As<TaxData_CPT20_New>(m_person.GetForm(kFormCPT20, false));
    if (!cpt20)
        return;
    constexpr DWORD kEntryPensionable = 4, kUnenteredSlips = 60;
    const int capacity = cpt20->GetFieldTable().At(cpt20->GetFieldTable().IndexOfId(kEntryPensionable)).rows;
    m_calls.Run(cpt20, "TaxData_CPT20_New::clearEntry", [&] { cpt20->clearEntry(); });
    int entry = 0;
    int unentered = 0;
    m_person.ForEachSlipOfType(kSlipT4, [&](CTaxData_Form* f) {
        const auto* slip = FormCast<CFieldForm>(f);
        if (!slip)
            return;
        if (entry == capacity) {
            ++unentered;  // the form's entries are full: the validation reports the rest
            return;
        }
        ++entry;
        const double box26 = slip->GetLineAmount(26);
        const double pensionable = calc::IsPresent(box26) ? box26 : slip->GetLineAmount(14);
        m_calls.Run(cpt20, "TaxData_CPT20_New::setEntryN", [&] {
            cpt20->setEntryN(entry, pensionable, slip->GetLineAmount(16), slip->GetLineAmount(17));
        });
    });
    cpt20->SetInt(kUnenteredSlips, unentered);
}

int CStagedCalculation::ChooseCPPForm(const STRUCT_SLIPS_TOTAL& t) {
    int choice = 0;
    if (calc::IsPositive(t.t4Box17) || calc::IsPositive(t.t4Box26QuebecNoCpp))
        choice = 2;
    else if (calc::IsPositive(t.t4Box16) || calc::IsPositive(t.t4Box26Others))
        choice = 1;
    m_t1->SetInt(T1F::CPPFormChoice, choice);
    return EnsureCPPForm(choice) ? 1 : 0;
}

void CStagedCalculation::ItemiseSchedule4(TaxData_Sch4& sch4) {
    struct Itemised {
        DWORD amount, payer, overflow;
        int lines;
    };
    constexpr Itemised kInterest = {60, 61, 64, 10}, kDividends = {62, 63, 65, 4};
    constexpr DWORD kT5Interest = 13, kT5TaxableOther = 11, kT5TaxableEligible = 25, kT5Payer = 1;
    for (const Itemised& part : {kInterest, kDividends}) {
        sch4.ClearField(part.amount);
        sch4.ClearField(part.payer);
        sch4.SetAmount(part.overflow, 0);
    }
    int used[2] = {0, 0};
    m_person.ForEachSlipOfType(kSlipT5, [&](CTaxData_Form* f) {
        const auto* slip = FormCast<CFieldForm>(f);
        if (!slip)
            return;
        const double amounts[2] = {slip->GetLineAmount(kT5Interest),
                                   slip->GetLineAmount(kT5TaxableEligible) + slip->GetLineAmount(kT5TaxableOther)};
        const Itemised* parts[2] = {&kInterest, &kDividends};
        for (int k = 0; k < 2; ++k) {
            if (!calc::IsPositive(amounts[k]))
                continue;
            const Itemised& part = *parts[k];
            if (used[k] < part.lines) {
                sch4.SetAmount(part.amount, amounts[k], used[k]);
                sch4.SetText(part.payer, slip->TextRef(kT5Payer), used[k]);
                ++used[k];
            } else {
                sch4.AddAmount(part.overflow, amounts[k]);
            }
        }
    });
}

void CStagedCalculation::IncomeStatements() {
    TaxData_T1New& t1 = *m_t1;
    const CString sin = t1.GetText(T1F::SIN);
    for (CTaxData_Form* f : m_person.FormsOfType(kFormT5013)) {
        auto* t5013 = As<CTaxData_T5013>(f);
        if (!t5013)
            continue;
        constexpr DWORD kProvince = 3, kSIN = 4, kGrossIncome = 5, kNetIncome = 6;
        t5013->SetInt(kProvince, m_person.GetProvince());
        t5013->SetText(kSIN, sin);
        m_calls.Run(t5013, "CTaxData_T5013::Calculate01", [&] { t5013->Calculate01(); });
        const int counts[] = {t5013->HaveRentalIncome(), t5013->HaveBusinessIncome(), t5013->HaveProfessionalIncome(),
                              t5013->HaveFarmIncome(), t5013->HaveCommissionIncome(), t5013->HaveFishIncome()};
        const DWORD counters[] = {T1F::RentalStatements, T1F::BusinessStatements, T1F::ProfessionalStatements,
                                  T1F::FarmingStatements, T1F::CommissionStatements, T1F::FishingStatements};
        for (int i = 0; i < 6; ++i)
            t1.SetInt(counters[i], t1.GetInt(counters[i]) + counts[i]);
        // Each partnership block adds its net income to the T1 line the
        // form chose, and its gross income to the line before (line 12200
        // of a limited or non-active partner has no gross line).
        for (int block = 0; block < T5013F::kBlocks; ++block) {
            const DWORD line = static_cast<DWORD>(t5013->GetInt(T5013F::ReportingLine, block));
            if (line == 0)
                continue;
            if (line != 12200)
                t1.AddAmount(line - 1, t5013->GetAmount(kGrossIncome, block));
            t1.AddAmount(line, t5013->GetAmount(kNetIncome, block));
        }
    }
    auto* t1212 = As<TaxData_T1212New>(m_person.GetForm(kFormT1212, false));
    if (t1212)
        m_calls.Run(t1212, "TaxData_T1212New::Calculate01", [&] { t1212->Calculate01(); });
    constexpr DWORD kT1212Deduction = 61;
    t1.SetAmount(T1C::T1212Half, t1212 ? t1212->GetAmount(kT1212Deduction) : 0.0);
}

void CStagedCalculation::RentalStatements() {
    TaxData_T1New& t1 = *m_t1;
    // The amount carried from one statement to the next starts at 0 on
    // every run, not at the rental net of the last run, so that a repeated
    // calculation gives the same statements.
    double carry = 0;
    for (CTaxData_Form* f : m_person.FormsOfType(kFormT776)) {
        auto* t776 = As<CTaxData_T776>(f);
        if (!t776)
            continue;
        constexpr DWORD kCarryIn = 4;
        t1.SetInt(T1F::RentalStatements, t1.GetInt(T1F::RentalStatements) + 1);
        SetOwner(*t776, t1);
        t776->SetAmount(kCarryIn, carry);
        m_calls.Run(t776, "CTaxData_T776::Calculate01", [&] { t776->Calculate01(); });
        t1.AddAmount(12599, t776->GetAmount(kGross));
        t1.AddAmount(12600, t776->GetAmount(kNet));
        carry += t776->GetAmount(kCarryIn) - carry;
    }
}

double CStagedCalculation::FarmingStatements() {
    TaxData_T1New& t1 = *m_t1;
    for (CTaxData_Form* f : m_person.FormsOfType(kFormT1163)) {
        auto* t1163 = As<CTaxData_T1163>(f);
        if (!t1163)
            continue;
        t1.SetInt(T1F::FarmingStatements, t1.GetInt(T1F::FarmingStatements) + 1);
        constexpr DWORD kOwnerFirstName = 20, kOwnerLastName = 21, kOwnerSIN = 22;
        t1163->SetText(kOwnerFirstName, t1.TextRef(T1F::FirstName));
        t1163->SetText(kOwnerLastName, t1.TextRef(T1F::LastName));
        t1163->SetText(kOwnerSIN, t1.TextRef(T1F::SIN));
        m_calls.Run(t1163, "CTaxData_T1163::Calculate01", [&] { t1163->Calculate01(); });
        constexpr DWORD kAllowableNet = 9659;
        t1.AddAmount(14099, t1163->GetAmount(kAllowableNet));
        t1.AddAmount(14100, t1163->GetAmount(kNet));
    }
    for (CTaxData_Form* f : m_person.FormsOfType(kFormT2042)) {
        auto* t2042 = As<CTaxData_T2042>(f);
        if (!t2042)
            continue;
        t1.SetInt(T1F::FarmingStatements, t1.GetInt(T1F::FarmingStatements) + 1);
        SetOwner(*t2042, t1);
        m_calls.Run(t2042, "CTaxData_T2042::Calculate01", [&] { t2042->Calculate01(); });
        constexpr DWORD kGrossIncome = 9659;
        t1.AddAmount(14099, t2042->GetAmount(kGrossIncome));
        t1.AddAmount(14100, t2042->GetAmount(kNet));
    }
    return t1.GetAmount(14100);
}

void CStagedCalculation::BusinessStatements() {
    TaxData_T1New& t1 = *m_t1;
    for (CTaxData_Form* f : m_person.FormsOfType(kFormT2121)) {
        auto* t2121 = As<CTaxData_T2121>(f);
        if (!t2121)
            continue;
        t1.SetInt(T1F::FishingStatements, t1.GetInt(T1F::FishingStatements) + 1);
        SetOwner(*t2121, t1);
        m_calls.Run(t2121, "CTaxData_T2121::Calculate01", [&] { t2121->Calculate01(); });
        constexpr DWORD kGrossFishing = 8000;
        t1.AddAmount(14299, t2121->GetAmount(kGrossFishing));
        t1.AddAmount(14300, t2121->GetAmount(kNet));
    }

    CString fullName;
    t1.ConstructFullName(fullName);
    constexpr DWORD kNameText = 3, kPartnership = 4, kIncludeInSelfEmployment = 5, kKind = 61;
    for (int type : {kFormT2125Commission, kFormT2125}) {
        for (CTaxData_Form* f : m_person.FormsOfType(type)) {
            auto* t2125 = As<TaxData_T2125_New>(f);
            if (!t2125)
                continue;
            DWORD counter = T1F::CommissionStatements, gross = 13899;
            if (type == kFormT2125) {
                const bool professional = t2125->GetInt(kKind) == 1;
                counter = professional ? T1F::ProfessionalStatements : T1F::BusinessStatements;
                gross = professional ? 13699 : 13499;
            }
            t1.SetInt(counter, t1.GetInt(counter) + 1);
            constexpr DWORD kOwnerSIN = 31;
            t2125->SetText(kOwnerSIN, t1.TextRef(T1F::SIN));
            m_calls.Run(t2125, "TaxData_T2125_New::Calculate01", [&] { t2125->Calculate01(); });
            const double net = t2125->GetAmount(kNet);
            t1.AddAmount(gross, t2125->GetAmount(kGross));
            t1.AddAmount(gross + 1, net);
            if (t2125->GetFlag(kIncludeInSelfEmployment))
                t1.AddAmount(T1F::OtherNetIncome, net);
            t2125->SetText(kNameText, t2125->GetFlag(kPartnership) ? fullName : CString());
        }
    }
}

void CStagedCalculation::CapitalGains() {
    TaxData_T1New& t1 = *m_t1;
    double principalResidence = 0;
    for (int type : {kFormT2091, kFormT2091Other}) {
        for (CTaxData_Form* f : m_person.FormsOfType(type)) {
            auto* t2091 = As<TaxData_T2091>(f);
            if (!t2091)
                continue;
            m_calls.Run(t2091, "TaxData_T2091::Calculate01", [&] { t2091->Calculate01(); });
            constexpr DWORD kCapital = 5;
            principalResidence += t2091->GetAmount(kCapital);
            if (calc::IsPresent(principalResidence))
                m_person.GetForm(kFormSch3, true);
        }
    }
    if (auto* t2017 = As<TaxData_T2017New>(m_person.GetForm(kFormT2017, false)))
        m_calls.Run(t2017, "TaxData_T2017New::Calculate01", [&] { t2017->Calculate01(); });
    auto* t1170 = As<CTaxData_T1170>(m_person.GetForm(kFormT1170, false));
    if (t1170)
        m_calls.Run(t1170, "CTaxData_T1170::Calculate01", [&] { t1170->Calculate01(); });
    constexpr DWORD kT1170Gain = 3;
    t1.SetAmount(T1C::T1170Gain, t1170 ? t1170->GetAmount(kT1170Gain) : 0.0);

    auto* sch3 = As<CTaxData_Schedule_3>(m_person.GetForm(kFormSch3, false));
    if (sch3) {
        constexpr DWORD kDeceased = 60, kPrincipalResidence = 61, kT2017Reserves = 62, kT2017Result = 3;
        const auto* t2017 = As<TaxData_T2017New>(m_person.GetForm(kFormT2017, false));
        sch3->SetFlag(kDeceased, t1.IsDeceased());
        sch3->SetAmount(kPrincipalResidence, principalResidence);
        sch3->SetAmount(kT2017Reserves, t2017 ? t2017->GetAmount(kT2017Result) : 0.0);
        PostT1170Gifts(*sch3, t1170);
        m_calls.Run(sch3, "CTaxData_Schedule_3::CalculateBeforeLine193", [&] { sch3->CalculateBeforeLine193(); });
        m_calls.Run(sch3, "CTaxData_Schedule_3::CalculateToEnd", [&] { sch3->CalculateToEnd(); });
    }
    for (DWORD mortgage : {T1F::MortgageForeclosure1, T1F::MortgageForeclosure2}) {
        // The gains the couple's optimiser moved to or from the spouse join
        // the schedule's.
        const double adjustment = t1.GetAmount(T1F::SharedGainAdjustment);
        if (sch3) {
            const double gains = sch3->GetAmount(19900) + adjustment;
            t1.SetAmount(12700, calc::IsPositive(gains) || t1.IsDeceased() ? gains : 0.0);
        } else {
            t1.SetAmount(12700, adjustment);
        }
        t1.SetAmount(mortgage, sch3 ? sch3->getMortgageForClosureAndConditionSale() : 0.0);
    }
}

void CStagedCalculation::InvestmentIncome() {
    TaxData_T1New& t1 = *m_t1;
    // Interest the couple's optimiser moved joins Schedule 4's.
    const double interestAdjustment = t1.GetAmount(T1F::SharedInterestAdjustment);
    auto* sch4 = As<TaxData_Sch4>(m_person.GetForm(kFormSch4, false));
    if (!sch4) {
        t1.SetAmount(12000, 0);
        t1.SetAmount(12010, 0);
        t1.SetAmount(12100, interestAdjustment);
        t1.SetAmount(22100, 0);
        return;
    }
    m_calls.Run(sch4, "TaxData_Sch4::Calculate01", [&] { sch4->Calculate01(); });
    t1.SetAmount(12000, sch4->GetAmount(12000));
    t1.SetAmount(12010, sch4->GetAmount(12010));
    t1.SetAmount(12100, sch4->GetAmount(12100) + interestAdjustment);
    t1.SetAmount(22100, sch4->GetAmount(22100));
}

void CStagedCalculation::SpousalRRSP() {
    auto* t2205 = As<CTaxData_T2205>(m_person.GetForm(kFormT2205, false));
    if (!t2205)
        return;
    constexpr DWORD kResult = 3, kAnnuitantAmount = 60;
    m_calls.Run(t2205, "CTaxData_T2205::Calculate01", [&] { t2205->Calculate01(); });
    m_t1->SetAmount(T1F::T2205Negated, -t2205->GetAmount(kResult));
    // The annuitant's part goes to the amount of the person's age; both are
    // assigned so that a repeated stage gives the same.
    const double annuitant = t2205->GetAmount(kAnnuitantAmount);
    const bool under65 = m_t1->GetAge() < 65;
    m_t1->SetAmount(T1F::T2205Under65, under65 ? annuitant : 0.0);
    m_t1->SetAmount(T1F::T2205Over65, under65 ? 0.0 : annuitant);
}
