#include "calc/StagedCalculation.h"

#include "platform/forms/CalcTrace.h"
#include "platform/forms/FormTypes.h"

#include <algorithm>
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
#include "platform/forms/Slips.h"
#include "platform/forms/T1CalcFields.h"
#include "platform/forms/FormCast.h"

namespace {

constexpr int kTaxYear = 2019;
constexpr int kProvinceNonResident = 14, kProvinceSection216 = 15, kProvinceSection217 = 16, kProvinceQuebec = 11;

constexpr DWORD kT1212Benefit = 2;  // benefits that can no longer be deferred
constexpr double kDeathBenefitExemption = 10000;  // eligible death benefits not taxed (T3 box 35)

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
    statement.SetText(kOwnerSIN, t1.GetText(T1F::SIN));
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

CStagedCalculation::CStagedCalculation(CalcPerson& person, FormMethodCalls& calls, CalcEnvironment& env)
    : m_person(person), m_calls(calls), m_env(env), m_support(person, calls) {}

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
        return CLaterStages(m_person, m_calls, m_env, *m_t1, {m_daysInYear, m_bankruptDays, m_residentDays})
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
        t183->SetText(T183F::Phone, m_t1->GetText(T1F::Phone));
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
        t1013->SetText(T1013F::FirstName, m_t1->GetText(T1F::FirstName));
        t1013->SetText(T1013F::LastName, m_t1->GetText(T1F::LastName));
        t1013->SetText(T1013F::SIN, m_t1->GetText(T1F::SIN));
        t1013->SetText(T1013F::PostalCode, m_t1->GetText(T1F::PostalCode));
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
    CorrectFormsSlipsAndNotes();
    m_t1->SetText(T1F::ProvinceName, ProvinceName(m_person.GetProvince()));

    STRUCT_SLIPS_TOTAL totals;
    std::vector<int> createdForms;  // not used by this stage
    m_person.CalculateSlipTotals(totals, createdForms);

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
    // Self-employed commissions of the T4A slips (box 20) are commission
    // income before any statement adds to it.
    m_t1->SetAmount(13899, totals.t4aBox20);
    m_t1->SetAmount(13900, totals.t4aBox20);
    // The T5013 slips' rental and self-employment boxes (gross and net) go
    // to the same lines the statements add to.
    {
        using namespace SlipSlot;
        static constexpr std::pair<int, DWORD> kT5013StatementLines[] = {
            {T5013Line12599, 12599}, {T5013Line12600, 12600}, {T5013Line13499, 13499}, {T5013Line13500, 13500},
            {T5013Line13699, 13699}, {T5013Line13700, 13700}, {T5013Line13899, 13899}, {T5013Line13900, 13900},
            {T5013Line14099, 14099}, {T5013Line14100, 14100}, {T5013Line14299, 14299}, {T5013Line14300, 14300}};
        for (const auto& [slot, line] : kT5013StatementLines)
            m_t1->AddAmount(line, totals.t5013Line[slot]);
    }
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

void CStagedCalculation::CorrectFormsSlipsAndNotes() {
    const int province = m_person.GetProvince();
    for (CTaxData_Form* form : m_person.Forms()) {
        m_calls.Run(form, "CTaxData_Form::ValidateAndCorrect", [&] { form->ValidateAndCorrect(); });
        form->setMainTaxProvince(province);
    }
    for (CTaxData_Form* slip : m_person.Slips())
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

int CStagedCalculation::PostSlipTotals(const STRUCT_SLIPS_TOTAL& t) {
    using namespace SlipSlot;
    TaxData_T1New& t1 = *m_t1;
    // Lines the slips alone fill: assigned afresh, so a second run gives the same.
    t1.SetAmount(10100, t.t4Box14);
    t1.SetAmount(10120, t.t4Box42);
    t1.SetAmount(11300, t.t4aoasBox[OasBox18]);
    t1.SetAmount(11400, t.t4apBox20LessBox18);
    t1.SetAmount(11900, t.t4eBox14LessBox18);
    // RRSP income: boxes 16, 18, 20, 22, 26 and 34 and the positive box 28.
    t1.SetAmount(12900, t.t4rspBox16Flag1 + t.t4rspBox16Others + t.t4rspBox18 + t.t4rspBox20 + t.t4rspBox22 +
                            t.t4rspBox26 + t.t4rspBox34 + t.t4rspBox28Positive + t.nr4GrossByLine[NR4Line12900]);
    t1.SetAmount(20600, t.t4Box52 + t.t4aBox34);
    // Line 20700: the RPP contributions of T4 box 20 and T4A box 32 (past
    // service).
    t1.SetAmount(20700, t.t4Box20 + t.t4aBox32);
    t1.SetAmount(21200, t.t4Box44);
    t1.SetAmount(31205, t.t4Box55);
    t1.SetAmount(41500, t.rc210Box10);
    // The tax shelter losses of the T5003 slips: the total claimed that
    // Form T5004 supports (line 67650).
    t1.SetAmount(67650, t.t5003Amount);
    // Income tax deducted: box 22 of the T4, T4A, T4E, T4A(OAS), T4A(P) and
    // T4A-RCA, box 30 of the T4RSP, box 28 of the T4RIF, box 17 of the NR4.
    t1.SetAmount(43700, t.t4Box22 + t.t4aBox22 + t.t4eBox22 + t.t4aoasBox[OasBox22] + t.t4apBox22 +
                            t.t4arcaAmount[RCABox22] + t.t4rspBox30 + t.t4rifBox28 + t.nr4Amount[NR4Box17]);
    t1.SetAmount(T1F::TaxExemptIncome, t.t4Box71);
    // The T1's answer that the person had income exempt under the Indian
    // Act follows the slips that carry such income.
    t1.SetInt(T1F::ExemptIncomeFlag, t.exemptIncome ? 1 : 0);
    // Foreign business income of the T3 slips (box 24), which the CRA's T3
    // slip information puts on line 13500 (and its tax, box 33, on the T2209).
    t1.SetAmount(T1F::SlipBusinessAmount, t.t3Rep[T3Box24]);
    t1.SetAmount(T1C::T4CPPTotal, t.t4Box16);
    t1.SetAmount(T1C::T4QPPTotal, t.t4Box17);
    t1.SetFlag(T1C::NoCPPOnSlips, !calc::IsPresent(t.t4Box16) && !calc::IsPresent(t.t4Box26Others));
    // The first $10,000 of eligible death benefits is not taxed.
    const double deathBenefitsOver = t.t3Rep[T3Box35] - kDeathBenefitExemption;
    const double t3DeathBenefits = calc::IsPositive(deathBenefitsOver) ? deathBenefitsOver : 0.0;
    t1.SetAmount(T1C::T3DeathBenefitsOver10000, t3DeathBenefits);

    // Lines the preparer can also type.
    // 10400: research grants net of expenses, wage-loss replacement, medical
    // premium and group term life benefits (T4A), other employment income
    // (T4PS box 34), royalties from the person's own work (T5 box 17 marked).
    PostSlipPart(t1, 10400, T1C::SlipPart10400,
                 t.t4aBox104Less + t.t4aFrom106[T4ABox107] + t.t4aFrom106[T4ABox118] + t.t4aFrom106[T4ABox119] +
                     t.t4psAmount[T4PSBox34] + t.t5HFlagSet);
    // 13000: T4 retiring allowances, eligible and not (boxes 66 and 67; CRA,
    // T4 slip information: "Enter on line 13000 the total of the amounts
    // shown in boxes 66 and 67"); T4A lump sums (18), other income (28, with the death benefits
    // above $10,000), patronage (30), RESP payments (40, 42), periodic
    // payments of an unregistered plan (109); T3 other income (26) less
    // qualifying pension (31), lump-sum pension income (22) and the death
    // benefits above $10,000 (35); T4A-RCA payments (14) and refunds (16); NR4
    // gross income whose income code is a lump sum or other payment (the
    // NR4's pension codes go to 11500, its RRSP codes to 12900).
    // Annuities and RRIF income (T4A box 24, T4RIF boxes 16 and 20) are
    // pension income from 65 (or when marked); a younger person reports
    // them on line 13000.
    // T4RIF box 22, other income or deductions (CRA, "T4RIF slip
    // information for individuals"): income on line 13000, an amount in
    // brackets deducted on line 23200. Only income from a deceased
    // annuitant's RRIF received at 65 or over or by the spouse goes to line
    // 11500, and the slip does not say where the income came from.
    const double pensionOther = t.t4aBox24Other + t.t4rifBox16Other + t.t4rifBox20Other;
    const bool under65 = t1.GetAge() < 65;
    PostSlipPart(t1, 13000, T1C::SlipPart13000,
                 (under65 ? pensionOther : 0.0) + t.t4Box66 + t.t4Box67 + t.t4aBox18 + t.t4aBox28 + t.t4aBox30 + t.t4aBox40 + t.t4aBox42 + t.t4aFrom106[T4ABox109] +
                     t.t3FLessRep2 + t.t3Rep[T3Box22] + t3DeathBenefits + t.t4arcaAmount[RCABox14] +
                     t.t4arcaAmount[RCABox16] + t.nr4GrossByLine[NR4Line13000] + t.t4rifBox22Eligible +
                     t.t4rifBox22NotEligible);
    // 23200: a T4RIF box 22 in brackets; T4E box 30, the benefits repaid to
    // the payer (CRA, line 23500 page: "box 30 of your T4E slip will show
    // the amount you repaid. Include that amount on line 23200").
    PostSlipPart(t1, 23200, T1C::SlipPart23200, t.t4rifBox22Negative + t.t4eBox30);
    // 25600 (CRA, "Line 256 - Adult basic education tuition assistance"):
    // T4E box 21, and T4A box 196 beyond the scholarship exemption, that
    // is, as far as box 105 put it into income (line 13010).
    PostSlipPart(t1, 25600, T1C::SlipPart25600, t.t4eBox21 + std::min(t.t4aBox196, t.t4aBox105Over500));
    // EI benefits subject to repayment (line 23500): T4E box 15 of the slips
    // that show a repayment rate in box 7.
    t1.SetAmount(T1F::EiBenefitsRepayable, t.t4eBox15Repayable);
    // 13010: T4A box 105 scholarships above the $500 exemption.
    PostSlipPart(t1, 13010, T1C::SlipPart13010, t.t4aBox105Over500);
    // 14400 and 14500: T5007 boxes 10 and 11, the Manitoba shelter benefit;
    // 14600: T4A(OAS) box 21.
    PostSlipPart(t1, 14400, T1C::SlipPart14400, t.t5007Box10);
    PostSlipPart(t1, 14500, T1C::SlipPart14500, t.t5007Box11 + t.mbShelterAmount);
    PostSlipPart(t1, 14600, T1C::SlipPart14600, t.t4aoasBox[OasBox21]);
    PostSlipPart(t1, 12500, T1C::SlipPart12500, t.t4aFrom106[T4ABox131]);
    // 11700 and 21300: the RC62's universal child care benefit (box 10) and
    // its repayment (box 12).
    PostSlipPart(t1, 11700, T1C::SlipPart11700, t.rc62Box10);
    PostSlipPart(t1, 21300, T1C::SlipPart21300, t.rc62Box12);
    PostSlipPart(t1, 20810, T1C::SlipPart20810, t.prppAmount[PRPPEmployer]);
    // 45600: T3 box 38 and T5013 box 209; 40900: T5013 box 184.
    PostSlipPart(t1, 45600, T1C::SlipPart45600, t.t3Rep[T3Box38] + t.t5013Line[T5013PartXII2Credit]);
    PostSlipPart(t1, 40900, T1C::SlipPart40900, t.t5013Line[T5013PoliticalContributions]);
    PostSlipPart(t1, 41300, T1C::SlipPart41300, t.t5006Amount);
    // 24900: the security options deductions of the T4s (boxes 39 and 41);
    // the T1212's deduction joins the line separately in stage 2.
    // 24400: the Canadian Armed Forces personnel and police deduction (box 43).
    PostSlipPart(t1, 24900, T1C::SlipPart24900, t.t4Box39 + t.t4Box41);
    PostSlipPart(t1, 24400, T1C::SlipPart24400, t.t4Box43);
    // The tax planner's extra income and extra deduction (T1 items it
    // writes) join other income and other deductions.
    PostSlipPart(t1, 13000, T1C::PlannedPart13000, t1.GetAmount(T1F::GeneralIncomeItem));
    PostSlipPart(t1, 23200, T1C::PlannedPart23200, t1.GetAmount(T1F::GeneralDeductionItem));

    if (calc::IsPositive(t.t4Box71))
        m_person.GetForm(kFormT90, true);
    if (auto* t90 = As<TaxData_T90>(m_person.GetForm(kFormT90, false)))
        t90->SetAmount(1, t.t4Box71 + t.t4apBox20Exempt);

    PostCPT20Entries();
    int count = ChooseCPPForm(t);

    bool employmentCode = false;
    for (BYTE seen : t.t4IncomeKindSeen)
        employmentCode = employmentCode || seen != 0;
    // The contributions deducted that the CPP forms' calculations read
    // (their tables carry them as the calculation comes to need them).
    constexpr DWORD kCppDeducted = 20, kQppDeducted = 21;
    const bool employmentIncome = calc::IsPresent(t1.GetAmount(10100));
    if (auto* sch8 = As<TaxData_Sch8_14>(m_person.GetForm(kFormSch8, false))) {
        constexpr DWORD kSlipFlag = 10;
        sch8->SetFlag(kSlipFlag, employmentIncome || employmentCode);
        PostCPPFormSlipData(*sch8, t, employmentIncome, employmentCode);
        SetIfCarried(*sch8, kCppDeducted, t.t4Box16);
    }
    if (auto* rc381 = As<TaxData_RC381>(m_person.GetForm(kFormRC381, false))) {
        PostCPPFormSlipData(*rc381, t, employmentIncome, employmentCode);
        rc381->SetFlag(kCppFormExemptQuebec, t.t4CppExemptAmongQuebecNoCpp != 0);
        SetIfCarried(*rc381, kCppDeducted, t.t4Box16);
        SetIfCarried(*rc381, kQppDeducted, t.t4Box17);
    }

    // Schedule 13 compares the employment's insurable earnings with the
    // self-employment earnings; the T4 total unless the preparer chose to
    // enter them on the schedule.
    if (auto* sch13 = As<TaxData_Sch13>(m_person.GetForm(kFormSch13, false))) {
        constexpr DWORD kEmploymentInsurable = 10, kOwnInsurable = 11;
        if (!sch13->HasField(kOwnInsurable) || sch13->GetInt(kOwnInsurable) == 0)
            SetIfCarried(*sch13, kEmploymentInsurable, t.t4Box24);
    }

    t1.SetFlag(T1C::QuebecEmployment, false);
    if (auto* t2204 = As<TaxData_T2204_New>(m_person.GetForm(kFormT2204, false))) {
        constexpr DWORD kInsurable = 4, kPremiums = 5;
        constexpr DWORD kAllExempt = 60, kInsurableForRate = 61, kQuebecEmployment = 62;
        t2204->SetFlag(kAllExempt, t.GetT4SlipCount() > 0 && t.t4AllEiExempt != 0);
        t2204->SetAmount(kInsurable, t.t4InsurableEarnings);
        t2204->SetAmount(kInsurableForRate, t.t4InsurableEarnings);
        t2204->SetAmount(kPremiums, t.t4Box18 + t.t4Box55);
        constexpr DWORD kPPIPIncluded = 10;
        SetIfCarried(*t2204, kPPIPIncluded, t.t4Box55);
        const bool quebec = calc::IsPositive(t.t4Box14Quebec) || calc::IsPositive(t.t4Box17);
        t2204->SetFlag(kQuebecEmployment, quebec);
        if (quebec)
            t1.SetFlag(T1C::QuebecEmployment, true);
    }

    if (auto* sch9 = As<TaxData_Sch9>(m_person.GetForm(kFormSch9, false))) {
        constexpr DWORD kSlipDonations = 60;
        sch9->SetAmount(kSlipDonations, t.t4Box46 + t.t4aBox46);
    }

    // The clergy residence provided by the employer (T4 box 30).
    if (auto* t1223 = As<CTaxData_T1223>(m_person.GetForm(kFormT1223, false))) {
        constexpr DWORD kProvidedResidenceSlips = 60;
        SetIfCarried(*t1223, kProvidedResidenceSlips, t.t4Box30);
    }

    if (auto* t2222 = As<CTaxData_T2222>(m_person.GetForm(kFormT2222, false))) {
        constexpr DWORD kTravelBenefits = 3, kSpecialWorkSite = 4;
        t2222->SetAmount(kTravelBenefits, t.t4Amount3);
        t2222->SetAmount(kSpecialWorkSite, t.t4Amount2);
    }

    // A deferred security options benefit that can no longer be deferred is
    // employment income of the year.
    if (auto* t1212 = As<TaxData_T1212New>(m_person.GetForm(kFormT1212, false)))
        t1.AddAmount(10100, t1212->GetAmount(kT1212Benefit));

    // Schedule 4 takes the investment income of the slips: the taxable
    // amounts of the dividends (eligible: T5 box 25, T3 box 50, T4PS box 26;
    // other: T5 box 11, T3 box 32, T4PS box 32), interest (T5 box 13, T5013
    // box 128), foreign income (T5 box 15, T3 box 25, T4PS box 37) and other
    // investment income (T5 box 14, royalties, accrued annuity income of a
    // person under 65).
    // T5013: taxable dividends (box 133 eligible, 130 other), interest
    // (128) and foreign dividend and interest income (135).
    const double investment[6] = {t.t5After25 + t.t3C + t.t4psAmount[T4PSBox26] + t.t5013Line[T5013EligibleDividends],
                                  t.t5After11 + t.t3E + t.t4psAmount[T4PSBox32] + t.t5013Line[T5013OtherDividends],
                                  t.t5Rep[T5Box13] + t.t5013A,
                                  t.t5Rep[T5Box15] + t.t3Rep[T3Box25] + t.t4psAmount[T4PSBox37] +
                                      t.t5013Line[T5013ForeignIncome],
                                  0.0,
                                  t.t5Rep[T5Box14] + t.t5HFlagClear + t.t5JOther};
    // An amount Schedule 4 must carry brings the schedule, so that a
    // single recalculation puts it on the return.
    if (std::any_of(std::begin(investment), std::end(investment), calc::IsPresent))
        m_person.GetForm(kFormSch4, true);
    if (auto* sch4 = As<TaxData_Sch4>(m_person.GetForm(kFormSch4, false))) {
        // Fields 1 to 6: eligible and other dividends, interest, foreign
        // income, carrying charges, other investment income.
        for (DWORD field = 1; field <= 6; ++field)
            sch4->SetAmount(field, investment[field - 1]);
        ItemiseSchedule4(*sch4);
    }

    // Capital gains of the slips: T5 box 18, T4PS box 30 and T5013 box 151
    // on line 17400 of Schedule 3, T3 box 21 on line 17600 less the
    // insurance segregated fund capital losses of box 37 (CRA, Chart 1 of
    // the capital gains guide: box 37 goes on line 17600, in brackets). The
    // slip prints the loss as a plain amount; one typed in brackets is the
    // same loss.
    if (auto* sch3 = As<CTaxData_Schedule_3>(m_person.GetForm(kFormSch3, false))) {
        sch3->SetAmount(17400, t.t5I + t.t4psAmount[T4PSBox30] + t.t5013M);
        sch3->SetAmount(17600, t.t3A - std::fabs(t.t3Rep[T3Box37]));
    }
    // The T936 keeps the T3 capital gains (field 68140) beside line 17600.
    if (auto* t936 = m_person.GetForm(kFormT936, false))
        if (auto* form = dynamic_cast<CFieldForm*>(t936))
            form->SetAmount(68140, t.t3A);

    // Foreign non-business income and the tax paid on it; the T3's foreign
    // business income (box 24) and the tax paid on it (box 33). The slips do
    // not name a country: with a T2209 per country, the first in the list
    // takes them and the others keep only what the preparer typed.
    const double foreignFromSlips[4] = {
        t.t5Rep[T5Box15] + t.t3Rep[T3Box25] + t.t4psAmount[T4PSBox37] + t.t5013Line[T5013ForeignIncome],
        t.t5Rep[T5Box16] + t.t3Rep[T3Box34] + t.t4psAmount[T4PSBox40] + t.t5013Line[T5013ForeignTax],
        t.t3Rep[T3Box24], t.t3Rep[T3Box33]};
    bool firstT2209 = true;
    for (CTaxData_Form* form : m_person.FormsOfType(kFormT2209)) {
        auto* t2209 = As<TaxData_T2209_2036>(form);
        if (!t2209)
            continue;
        // Slip income and tax, non-business (61, 62) and business (63, 64).
        constexpr DWORD kSlipFields[4] = {61, 62, 63, 64};
        for (int i = 0; i < 4; ++i)
            t2209->SetAmount(kSlipFields[i], firstT2209 ? foreignFromSlips[i] : 0.0);
        firstT2209 = false;
    }

    // Withdrawals under the Home Buyers' and Lifelong Learning Plans (T4RSP
    // boxes 27 and 25) and the PRPP contributions go to Schedule 7; the
    // transfers the preparer types there (line 24640) are never touched.
    if (calc::IsPositive(t.t4rspBox25) || calc::IsPositive(t.t4rspBox27) ||
        calc::IsPositive(t.prppAmount[PRPPCurrent]))
        m_person.GetForm(kFormSch7, true);
    if (auto* sch7 = As<TaxData_Sch7>(m_person.GetForm(kFormSch7, false))) {
        constexpr DWORD kLLPWithdrawal = 6, kHBPWithdrawal = 7;
        SetIfCarried(*sch7, kLLPWithdrawal, t.t4rspBox25);
        SetIfCarried(*sch7, kHBPWithdrawal, t.t4rspBox27);
        constexpr DWORD kPRPPFromReceipts = 67;  // beside the PRPP contributions typed on line 24620
        sch7->SetAmount(kPRPPFromReceipts, t.prppAmount[PRPPCurrent]);
    }

    // Contributions from tax-exempt income to a PRPP.
    const double exemptContributions[2] = {t.prppAmount[PRPPCurrentExempt], t.prppAmount[PRPPPriorExempt]};
    if (calc::IsPositive(exemptContributions[0]) || calc::IsPositive(exemptContributions[1]))
        m_person.GetForm(kFormRC383, true);
    if (auto* rc383 = As<TaxData_RC383>(m_person.GetForm(kFormRC383, false))) {
        constexpr DWORD kAmount = 1;
        rc383->SetAmount(kAmount, std::max({rc383->GetAmount(kAmount), exemptContributions[0], exemptContributions[1]}));
        m_calls.Run(rc383, "TaxData_RC383::Calculate01", [&] { rc383->Calculate01(); });
    }

    // Pension income: what qualifies at any age (T4A box 16, T4RIF and
    // annuities of a person 65 or over or marked, T3 box 31, T4A boxes 125
    // and 127, accrued annuity income of a person 65 or over), and what
    // qualifies only from 65 (kept apart for a younger person, whose line
    // 13000 has it).
    t1.SetAmount(11500, t.t4aBox16 + t.t4aBox24Senior + t.t4rifBox16Senior + t.t4rifBox20Senior +
                            t.t3Rep[T3Box31] + t.t4aFrom106[T4ABox125] + t.t4aFrom106[T4ABox127] +
                            t.t5JSeniorOrFlag2 + t.nr4GrossByLine[NR4Line11500]);
    if (under65) {
        t1.SetAmount(T1C::PensionUnder65, pensionOther);
    } else {
        t1.AddAmount(11500, pensionOther);
        t1.SetAmount(T1C::PensionUnder65, 0);
    }

    if (auto* t2205 = As<CTaxData_T2205>(m_person.GetForm(kFormT2205, false))) {
        constexpr DWORD kWithdrawal = 2;
        t2205->SetAmount(kWithdrawal, t.t4rspBox24Set);
    }

    // The pension on the slips, for a pensioner of 65 or over who has not
    // yet made the election.
    if (auto* t1032 = As<TaxData_T1032_New>(m_person.GetForm(kFormT1032, false))) {
        constexpr DWORD kElection = 10, kSlipPensionT4A = 74, kSlipPensionRCA = 75;
        if (t1.GetAge() >= 65 && t1032->GetInt(kElection) == 0) {
            t1032->SetAmount(kSlipPensionT4A, t.t4aBox16);
            t1032->SetAmount(kSlipPensionRCA, t.t4arcaAmount[RCABox14]);
        }
        // The pensioner's tax deducted on the pension moves with the split
        // (the transferee's election receives it in the exchange).
        constexpr DWORD kRole = 1;
        if (t1032->GetInt(kRole) == 0)
            SetIfCarried(*t1032, FedInput::T1032TaxDeducted, t.pensionTaxWithheld);
    }

    if (auto* sch11 = As<TaxData_Sch11>(m_person.GetForm(kFormSch11, false))) {
        constexpr DWORD kFullTimeMonths = 2, kPartTimeMonths = 3;
        double partTime = 0, fullTime = 0;
        for (int i = 0; i < 4; ++i) {
            partTime += t.t2202PartTimeMonths[i];
            fullTime += t.t2202FullTimeMonths[i];
        }
        sch11->SetAmount(32000, std::max(sch11->GetAmount(32000), t.t2202FeesPartTime + t.t2202FeesOther));
        sch11->SetInt(kPartTimeMonths, std::max<LONG>(sch11->GetInt(kPartTimeMonths), static_cast<LONG>(partTime)));
        sch11->SetInt(kFullTimeMonths, std::max<LONG>(sch11->GetInt(kFullTimeMonths), static_cast<LONG>(fullTime)));
    }

    t1.SetText(T1C::PartnershipText, "Partnership Income/Loss from T5013 slip");
    // A limited partner's business income (T5013 box 104).
    t1.SetAmount(12200, t.t5013Line[T5013Line12200]);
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
    for (CTaxData_Form* f : m_person.SlipsOfType(kSlipT4)) {
        const auto* slip = dynamic_cast<const CFieldForm*>(f);
        if (!slip)
            continue;
        if (entry == capacity) {
            ++unentered;  // the form's entries are full: the validation reports the rest
            continue;
        }
        ++entry;
        const double box26 = slip->GetLineAmount(26);
        const double pensionable = calc::IsPresent(box26) ? box26 : slip->GetLineAmount(14);
        m_calls.Run(cpt20, "TaxData_CPT20_New::setEntryN", [&] {
            cpt20->setEntryN(entry, pensionable, slip->GetLineAmount(16), slip->GetLineAmount(17));
        });
    }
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
    for (CTaxData_Form* f : m_person.SlipsOfType(kSlipT5)) {
        const auto* slip = dynamic_cast<const CFieldForm*>(f);
        if (!slip)
            continue;
        const double amounts[2] = {slip->GetLineAmount(kT5Interest),
                                   slip->GetLineAmount(kT5TaxableEligible) + slip->GetLineAmount(kT5TaxableOther)};
        const Itemised* parts[2] = {&kInterest, &kDividends};
        for (int k = 0; k < 2; ++k) {
            if (!calc::IsPositive(amounts[k]))
                continue;
            const Itemised& part = *parts[k];
            if (used[k] < part.lines) {
                sch4.SetAmount(part.amount, amounts[k], used[k]);
                sch4.SetText(part.payer, slip->GetText(kT5Payer), used[k]);
                ++used[k];
            } else {
                sch4.AddAmount(part.overflow, amounts[k]);
            }
        }
    }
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
        t1163->SetText(kOwnerFirstName, t1.GetText(T1F::FirstName));
        t1163->SetText(kOwnerLastName, t1.GetText(T1F::LastName));
        t1163->SetText(kOwnerSIN, t1.GetText(T1F::SIN));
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
            t2125->SetText(kOwnerSIN, t1.GetText(T1F::SIN));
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
