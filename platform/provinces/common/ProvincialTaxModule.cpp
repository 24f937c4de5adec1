#include "platform/provinces/common/ProvincialTaxModule.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/fedcalc/Money.h"
#include "platform/forms/DependantInfo.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormCast.h"
#include "platform/forms/FormsInfo.h"
#include "platform/control/Prompt.h"
#include "platform/forms/SummaryFields.h"
#include "platform/forms/T1Fields.h"
#include "platform/provinces/common/Provincial428Inputs.h"
#include "platform/provinces/common/Provincial479.h"
#include "platform/provinces/common/ProvincialAmountCodes.h"
#include "platform/provinces/common/ProvincialFormFields.h"

namespace {

constexpr int kT1ProvincialTax = 42800;
// Schedule 5: the spouse's and the eligible dependant's own net income.
constexpr DWORD kSch5SpouseNetIncome = 2;
constexpr DWORD kSch5DependantNetIncome = 7;
// Schedule 9: the gifts claimed this year (before any rate).
constexpr int kSch9GiftsClaimed = 34000;

double Amount(const CFieldForm& form, DWORD id) { return form.HasField(id) ? form.GetAmount(id) : 0.0; }

double Line(const CFieldForm& form, int line) { return form.HasLine(line) ? form.GetLineAmount(line) : 0.0; }

// T2203: business income allocated to each jurisdiction, one row a province.
constexpr DWORD kT2203BusinessIncome = 2;

// The T2203's rows of business income by province: found once for a
// calculation, each province then read by its row.
class AllocatedBusinessIncome {
public:
    explicit AllocatedBusinessIncome(const CFieldForm& t2203) : m_form(t2203)
    {
        const int index = t2203.GetFieldTable().IndexOfId(kT2203BusinessIncome);
        m_rows = index < 0 ? 0 : t2203.GetFieldTable().At(static_cast<size_t>(index)).rows;
    }
    double operator()(int province) const
    {
        return province < 0 || province >= m_rows ? 0.0 : m_form.GetAmount(kT2203BusinessIncome, province);
    }

private:
    const CFieldForm& m_form;
    int m_rows = 0;
};

// The share of net income taxed by province: the business income allocated
// to it, or for the province of residence everything not allocated
// elsewhere. Without a T2203 the province of residence taxes everything.
double AllocationShare(const CFieldForm* t2203, int province, int resident, double netIncome)
{
    if (!t2203 || !fedcalc::isPositive(netIncome))
        return province == resident ? 1.0 : 0.0;
    const AllocatedBusinessIncome allocated(*t2203);
    if (province != resident)
        return std::clamp(allocated(province) / netIncome, 0.0, 1.0);
    double elsewhere = 0;
    for (int other = 1; other <= 13; ++other)
        if (other != resident)
            elsewhere += allocated(other);
    return std::clamp((netIncome - elsewhere) / netIncome, 0.0, 1.0);
}

// 65 or older on 1 January of the year: 66 at the year's end, or 65 with a
// birthday on 1 January.
bool Age65AtYearStart(const CFieldForm& t1)
{
    const auto* queries = FormCast<TaxData_T1New>(&t1);
    if (!queries)
        return false;
    const int age = queries->GetAge();
    const COleDateTime born = t1.GetDate(T1F::BirthDate);
    return age >= 66 || (age == 65 && born.GetMonth() == 1 && born.GetDay() == 1);
}

// What a module holds before its first calculation: the result of an empty
// input, the same for every module of one table of figures. A return's
// modules are made anew at every copy of the return, so it is worked out
// once for each table.
ProvincialTaxResult EmptyInputResult(ProvincialFigures figures)
{
    static std::mutex lock;
    static std::vector<std::pair<ProvincialFigures, ProvincialTaxResult>> known;
    std::lock_guard<std::mutex> hold(lock);
    for (const auto& [table, result] : known)
        if (table.data() == figures.data() && table.size() == figures.size())
            return result;
    known.emplace_back(figures, CalculateProvincialTax(figures, ProvincialTaxInput{}));
    return known.back().second;
}

}  // namespace

ProvincialTaxModule::ProvincialTaxModule(const ProvinceTableRow& province, ProvincialFigures figures)
    : m_province(province), m_figureIndex(std::make_unique<FigureIndex>(figures)), m_figures(figures, m_figureIndex.get())
{
    m_result = EmptyInputResult(m_figures);
}

ProvincialTaxModule::~ProvincialTaxModule() { delete m_wizardData; }

CFieldForm* ProvincialTaxModule::FindOwnForm(int formType) const
{
    for (CTaxData_Form* form : m_forms)
        if (form->GetTypeId() == formType)
            return static_cast<CFieldForm*>(form);
    return nullptr;
}

// A new return: the provincial tuition carried forward from last year's
// return (kept on the T1) becomes the module's own carry-forward.
void ProvincialTaxModule::InitFromT1(CTaxData_Form* t1Form, CTaxData_Form* sch5)
{
    setTaxFormInfo(t1Form, sch5);
    auto* t1 = FormCast<CFieldForm>(t1Form);
    if (!t1 || !t1->HasField(T1F::ProvTuitionCarryForward))
        return;
    SetProvincialAmount(kProvAmtTuitionCarryForward, t1->GetAmount(T1F::ProvTuitionCarryForward));
    WizardDataToForms();
}
// A form page asks for the dependants record of its person (Saskatchewan's
// tax form): the module's forms read the dependants from it from then on.
void ProvincialTaxModule::FormRequest(int formType, _DependantInfoStruct* depInfo)
{
    if (!depInfo || getFormProv(formType) != m_province.province)
        return;
    setDepInfo(depInfo);
    for (CTaxData_Form* form : m_forms)
        static_cast<CFieldForm*>(form)->SetDepInfo(depInfo);
}
// A request of the T1's pages: the provincial tuition carried forward
// typed on the T1 becomes the module's own and its tuition form's.
void ProvincialTaxModule::T1Request(int code, CTaxData_Form* t1Form)
{
    auto* t1 = FormCast<CFieldForm>(t1Form);
    if (code != kProvT1RequestTuitionCarryForward || !t1 || !IsResidentT1(t1) ||
        !t1->HasField(T1F::ProvTuitionCarryForward))
        return;
    SetProvincialAmount(kProvAmtTuitionCarryForward, t1->GetAmount(T1F::ProvTuitionCarryForward));
    if (CFieldForm* tuition = FindOwnForm(m_province.tuitionForm))
        tuition->SetAmount(ProvTuitionF::CarriedForward, m_tuitionCarryForward);
}

CTaxData_Form* ProvincialTaxModule::CreateForm(int formType, bool)
{
    if (formType <= 0 || getFormProv(formType) != m_province.province)
        return nullptr;
    const FieldTable* fields = &FieldsProvincialOther();
    if (formType == m_province.form479)
        fields = &FieldsProvincial479();
    else if (formType == m_province.form428)
        fields = &FieldsProvincial428();
    else if (formType == m_province.tuitionForm)
        fields = &FieldsProvincialTuition();
    else if (formType == m_province.transferForm)
        fields = &FieldsProvincialTransfer();
    else if (formType == kFormOntarioBen)
        fields = &FieldsOntarioBen();
    auto* form = new CFieldForm(TAXOBJ_FORM, static_cast<WORD>(formType), *fields);
    form->SetDepInfo(m_depInfo);
    form->setMainTaxProvince(m_province.province);
    m_forms.insert(form);
    return form;
}

// The person deletes the module's forms (they share the form library); the
// module only forgets them.
bool ProvincialTaxModule::DeleteForm(CTaxData_Form* form, bool)
{
    m_forms.erase(form);
    return false;
}

// Pages belong to the user interface, which builds them for the module's
// form types; the module itself makes none.
TVisualObject* ProvincialTaxModule::CreateFormPage(int, TVisualFramework*, int*, CCreateContext*) { return nullptr; }
TVisualObject* ProvincialTaxModule::CreateWizardPage(TVisualFramework*, int*, CCreateContext*) { return nullptr; }

int ProvincialTaxModule::GetPairFormType(int formType)
{
    if (formType == kFormSch11)
        return m_province.tuitionForm;
    if (formType == kFormSch2)
        return m_province.transferForm;
    return 0;
}

CTaxData_Form* ProvincialTaxModule::CreateWizardData()
{
    if (!m_wizardData) {
        m_wizardData = new CFieldForm(TAXOBJ_WIZARD, kProvincialWizardType, FieldsProvincialWizard());
        m_wizardData->SetAmount(kProvWizardTuitionCarryForward, m_tuitionCarryForward);
        m_wizardData->SetDepInfo(m_depInfo);
        m_wizardData->setMainTaxProvince(m_province.province);
    }
    return m_wizardData;
}

bool ProvincialTaxModule::FreeAllData()
{
    delete m_wizardData;
    m_wizardData = nullptr;
    return true;
}

// The wizard's carried-forward tuition goes to the tuition form and back.
void ProvincialTaxModule::WizardDataToForms()
{
    if (!m_wizardData)
        return;
    m_tuitionCarryForward = m_wizardData->GetAmount(kProvWizardTuitionCarryForward);
    if (CFieldForm* tuition = FindOwnForm(m_province.tuitionForm))
        tuition->SetAmount(ProvTuitionF::CarriedForward, m_tuitionCarryForward);
}

void ProvincialTaxModule::FormsToWizardData()
{
    if (CFieldForm* tuition = FindOwnForm(m_province.tuitionForm))
        m_tuitionCarryForward = tuition->GetAmount(ProvTuitionF::CarriedForward);
    if (m_wizardData)
        m_wizardData->SetAmount(kProvWizardTuitionCarryForward, m_tuitionCarryForward);
}
// Nothing provincial follows the federal abatement (line 44000) in 2019:
// the provincial tax itself is worked out at the provincial step.
void ProvincialTaxModule::CalculateAfterLine440(CTaxData_Form*) {}
// Form 479: the resident's refundable credits go into line 47900 (which
// the host cleared), whether or not the return holds the form; the form,
// when there is one, gives the preparer's answers and shows the working.
void ProvincialTaxModule::CalculateProvincialPart2(CTaxData_Form* t1Form, CTaxData_Form*, CTaxData_Form*,
                                                   ProvincialForeignTaxForms&)
{
    m_credits = ProvincialCreditsResult{};
    auto* t1 = FormCast<CFieldForm>(t1Form);
    if (!t1 || !IsResidentT1(t1Form))
        return;
    m_creditsInput = ReadCreditsInputs(*t1);
    m_credits = CalculateProvincialCredits(m_figures, m_creditsInput);
    m_answerCredits = AnswerCreditsOnForm();
    m_credits.total = RoundCents(m_credits.total + m_answerCredits);
    if (t1->HasLine(47900))
        t1->SetLineAmount(47900, RoundCents(t1->GetLineAmount(47900) + m_credits.total));
    FillCreditsForm();
}

// The fixed credits of the answers on the province's 479 (none without the form).
double ProvincialTaxModule::AnswerCreditsOnForm() const
{
    const CFieldForm* form = FindOwnForm(m_province.form479);
    std::vector<bool> answers;
    for (const FigureRow* row : FindFigures(m_figures, Fig::AnswerCredit)) {
        const auto id = static_cast<DWORD>(row->c);
        answers.push_back(form && form->HasField(id) && form->GetFlag(id));
    }
    return AnswerCredits(m_figures, answers);
}

ProvincialCreditsInput ProvincialTaxModule::ReadCreditsInputs(const CFieldForm& t1) const
{
    ProvincialCreditsInput in;
    const CFieldForm* form = FindOwnForm(m_province.form479);
    const auto* queries = FormCast<TaxData_T1New>(&t1);
    double treatyExempt = form ? form->GetAmount(Prov479F::TreatyExemptIncome) : 0.0;
    in.adjustedNetIncome =
        std::max(0.0, std::max(0.0, Line(t1, 23600) - Line(t1, 24400) - Line(t1, 25000)) - treatyExempt);
    in.age18OrOlder = !queries || !queries->IsAgeUnder18();
    in.age65OrOlder = queries && queries->IsAgeNotUnder65();
    in.age65AtYearStart = Age65AtYearStart(t1);
    in.seniorsTransitCosts = form ? form->GetAmount(Prov479F::SeniorsTransitCosts) : 0.0;
    in.politicalContributions = form ? form->GetAmount(Prov479F::PoliticalContributions) : 0.0;
    in.childCareDeducted = Line(t1, 21400);
    in.provincialTax = m_result.provincialTax;
    for (const FigureRow* row : FindFigures(m_figures, Fig::ExpenseCredit)) {
        const auto id = static_cast<DWORD>(row->c);
        in.expenses.push_back(form && form->HasField(id) ? form->GetAmount(id) : 0.0);
    }
    in.disability = fedcalc::isPositive(Line(t1, 31600));
    in.hasSpouse = queries && queries->HasSpouse();
    in.spouseAge65OrOlder = in.hasSpouse && queries->IsSpouseAgeNotUnder65();
    in.spouseDisability = in.hasSpouse && m_input.spouseDisability;
    in.claimsEligibleDependant = !in.hasSpouse && fedcalc::isPositive(Line(t1, 30400));
    in.singleParent = form && form->GetFlag(Prov479F::SingleParent);
    const bool claims = ClaimsFamilyAmount();
    in.spouseClaimsSupplement = FindFigure(m_figures, Fig::LivingCostSupplement) && !claims;
    in.spouseClaimsPersonalCredit = FindFigure(m_figures, Fig::PersonalCreditBasic) && !claims;
    if (m_spouseLivingCostBasic >= 0)
        in.spouseLivingCostBasic = m_spouseLivingCostBasic;
    else if (form)
        in.spouseLivingCostBasic = form->GetAmount(Prov479F::SpouseLivingCostBasic);
    // Family income: both net incomes with the UCCB and RDSP adjustments
    // (the same adjusted family income as the 428's reductions).
    in.familyIncome = std::max(0.0, Line(t1, 23600) + m_input.familyIncomeAdditions - m_input.familyIncomeDeductions) +
                      (in.hasSpouse ? std::max(0.0, Amount(t1, T1F::SpouseNetIncome)) : 0.0);
    return in;
}

void ProvincialTaxModule::FillCreditsForm() const
{
    CFieldForm* form = FindOwnForm(m_province.form479);
    if (!form)
        return;
    const ProvincialCreditsResult& r = m_credits;
    form->SetAmount(Prov479F::AdjustedNetIncome, m_creditsInput.adjustedNetIncome);
    if (m_spouseLivingCostBasic >= 0)
        form->SetAmount(Prov479F::SpouseLivingCostBasic, m_spouseLivingCostBasic);
    form->SetAmount(Prov479F::LivingCostBasic, r.livingCostBasic);
    form->SetAmount(Prov479F::LivingCostSupplement, r.livingCostSupplement);
    form->SetAmount(Prov479F::LivingCost, r.livingCost);
    form->SetAmount(Prov479F::PersonalCreditGross, r.personalCreditGross);
    form->SetAmount(Prov479F::PersonalCreditReduction, r.personalCreditReduction);
    form->SetAmount(Prov479F::PersonalCredit, r.personalCredit);
    form->SetAmount(Prov479F::SeniorsTransitCredit, r.seniorsTransit);
    form->SetAmount(Prov479F::ExpenseCredits, r.expenseCredits);
    const bool care = FindFigure(m_figures, Fig::CareCreditBand) != nullptr;
    form->SetAmount(Prov479F::CareFamilyIncome, care ? m_creditsInput.familyIncome : 0.0);
    form->SetAmount(Prov479F::CareChildCare, care ? m_creditsInput.childCareDeducted : 0.0);
    form->SetAmount(Prov479F::CareRate, RoundCents(r.careRate * 100));
    form->SetAmount(Prov479F::CareCredit, r.careCredit);
    form->SetAmount(Prov479F::AnswerCredits, m_answerCredits);
    form->SetAmount(Prov479F::PoliticalContributionCredit, r.politicalContributionCredit);
    form->SetLineAmount(47900, r.total);
}
// A calculation starts: the last results are dropped (a province the
// return no longer uses must not keep answering with them), and a changed
// provincial wizard page moves its answers into the forms first.
void ProvincialTaxModule::StartCalculation(bool wizardDataChanged, int changedType, CTaxData_Form*)
{
    if (wizardDataChanged && changedType == kProvincialWizardType)
        WizardDataToForms();
    m_input = ProvincialTaxInput{};
    m_result = ProvincialTaxResult{};
    m_credits = ProvincialCreditsResult{};
    m_tuition = TuitionClaim{};
    if (CFieldForm* form = FindOwnForm(m_province.form428))
        form->SetLineAmount(42800, 0.0);
}
// After federal tax the provincial tuition form's total available
// (carried forward plus this year) is brought up to date, so that the
// checks see it; what the student claims of it is worked out at the
// provincial step, against the provincial tax.
void ProvincialTaxModule::CalculateAfterFederalTax(const ProvincialCalcRequest&)
{
    UpdateTuitionClaim();
}

// The provincial tuition available: carried forward plus this year's (0
// without a tuition form).
double ProvincialTaxModule::UpdateTuitionClaim() const
{
    CFieldForm* tuition = FindOwnForm(m_province.tuitionForm);
    if (!tuition)
        return 0.0;
    tuition->SetAmount(ProvTuitionF::Available, RoundCents(tuition->GetAmount(ProvTuitionF::CarriedForward) +
                                                           tuition->GetAmount(ProvTuitionF::ThisYear)));
    return tuition->GetAmount(ProvTuitionF::Available);
}
// The province's tax goes into line 42800 (which the host cleared): all of
// it for a resident with income here only, the allocated share when the
// T2203 allocates business income to several jurisdictions.
void ProvincialTaxModule::CalculateProvincialPart1(const ProvincialCalcRequest& request)
{
    CTaxData_Form* t1Form = request.t1;
    CTaxData_Form* t2203 = request.t2203;
    CTaxData_Form* sch9 = request.sch9;
    if (request.sch5)
        m_sch5 = request.sch5;
    auto* t1 = FormCast<CFieldForm>(t1Form);
    if (!t1 || !t1->HasField(T1F::Province))
        return;
    int resident = t1->GetInt(T1F::Province);
    double share = AllocationShare(FormCast<CFieldForm>(t2203), m_province.province, resident,
                                   Line(*t1, 23600));
    if (resident != m_province.province && share <= 0)
        return;
    ReadT1(*t1, sch9);
    ReadMinimumTax(FormCast<CFieldForm>(request.t691), *t1, m_input);
    ReadTaxFormEntries(FindOwnForm(m_province.form428), m_input);
    ReadSplitIncome(FormCast<CFieldForm>(request.t1206), m_input);
    ReadForeignTax(request.t2209s);
    m_input.resident = resident == m_province.province;
    m_input.allocationShare = share;
    ClaimTuitionAndSpouseTransfer();
    ApplyFamilyClaim();
    m_result = TaxOfInput();
    if (t1->HasLine(kT1ProvincialTax))
        t1->SetLineAmount(kT1ProvincialTax, RoundCents(t1->GetLineAmount(kT1ProvincialTax) + m_result.provincialTax));
    FillTaxForm();
}

ProvincialTaxResult ProvincialTaxModule::TaxOfInput()
{
    if (!m_taxed || !(m_input == m_taxedInput)) {
        m_taxedResult = CalculateProvincialTax(m_figures, m_input);
        m_taxedInput = m_input;
        m_taxed = true;
    }
    return m_taxedResult;
}

// Each T2209: the country's non-business income and tax (typed and from
// slips; the tax as adjusted when the preparer adjusted it), the federal
// credit and the net income base of the federal limit.
void ProvincialTaxModule::ReadForeignTax(const ProvincialForeignTaxForms* t2209s)
{
    constexpr DWORD kIncome = 2, kTaxPaid = 3, kAdjusted = 4, kCredit = 5, kNetIncomeBase = 20, kSlipIncome = 61,
                    kSlipTax = 62;
    m_input.foreignTax.clear();
    if (!t2209s)
        return;
    for (CTaxData_Form* form : *t2209s) {
        const auto* t2209 = FormCast<CFieldForm>(form);
        if (!t2209)
            continue;
        ForeignNonBusinessTax country;
        country.income = Amount(*t2209, kIncome) + Amount(*t2209, kSlipIncome);
        country.taxPaid = t2209->HasField(kAdjusted) && !t2209->IsFieldEmpty(kAdjusted)
                              ? t2209->GetAmount(kAdjusted)
                              : Amount(*t2209, kTaxPaid) + Amount(*t2209, kSlipTax);
        country.federalCredit = Amount(*t2209, kCredit);
        country.netIncomeBase = Amount(*t2209, kNetIncomeBase);
        if (fedcalc::isPositive(country.income) || fedcalc::isPositive(country.taxPaid))
            m_input.foreignTax.push_back(country);
    }
}

void ProvincialTaxModule::ReadT1(const CFieldForm& t1, CTaxData_Form* sch9)
{
    ProvincialTaxInput& in = m_input;
    in.taxableIncome = Line(t1, 26000);
    in.netIncome = Line(t1, 23600);
    in.employmentIncome = Line(t1, 10100);
    const auto* queries = FormCast<TaxData_T1New>(&t1);
    in.age65OrOlder = queries && queries->IsAgeNotUnder65();
    in.hasSpouse = queries && queries->HasSpouse();
    in.spouseNetIncome = in.hasSpouse ? Amount(t1, T1F::SpouseNetIncome) : 0.0;
    // The spouse amount subtracts the spouse's net income, the eligible
    // dependant amount the dependant's own (Schedule 5), never a figure
    // worked back from the federal line.
    const auto* sch5 = FormCast<CFieldForm>(m_sch5);
    const bool claimsDependant = !in.hasSpouse && fedcalc::isPositive(Line(t1, 30400));
    in.claimsSpouseOrDependant = in.hasSpouse || claimsDependant;
    in.claimsEligibleDependant = claimsDependant;
    if (claimsDependant)
        in.spouseOrDependantNetIncome = sch5 ? Amount(*sch5, kSch5DependantNetIncome) : 0.0;
    else if (sch5 && !t1.HasField(T1F::SpouseNetIncome))
        in.spouseOrDependantNetIncome = Amount(*sch5, kSch5SpouseNetIncome);
    else
        in.spouseOrDependantNetIncome = in.spouseNetIncome;
    in.cppEmployment = Line(t1, 30800);
    in.cppSelfEmployment = Line(t1, 31000);
    in.eiEmployment = Line(t1, 31200);
    in.eiSelfEmployment = Line(t1, 31217);
    in.canadaEmploymentAmount = Line(t1, 31260);
    ReadReturnLineCopies(m_figures, t1, in);
    in.pensionIncome = Line(t1, 31400);
    in.disability = fedcalc::isPositive(Line(t1, 31600));
    in.studentLoanInterest = Line(t1, 31900);
    // Line 33099 is the total of the eligible expenses; each province takes
    // its own floor off once.
    in.medicalExpenses = Line(t1, 33099);
    in.otherDependantsMedical.clear();
    if (t1.HasField(T1F::DependantMedical) && m_depInfo) {
        int rows = t1.GetFieldTable().At(t1.GetFieldTable().IndexOfId(T1F::DependantMedical)).rows;
        for (int slot = 0; slot < rows && slot < _DependantInfoStruct::kMaxSlots; ++slot) {
            double expenses = t1.GetAmount(T1F::DependantMedical, slot);
            const DependantRecord* dependant = m_depInfo->GetAt(slot);
            // Children under 18 are in line 33099's family pool; the others
            // are each tested against their own net income.
            if (fedcalc::isPositive(expenses) && dependant && dependant->IsUsed() && dependant->AgeAtYearEnd() >= 18)
                in.otherDependantsMedical.push_back({expenses, dependant->netIncome});
        }
    }
    auto* gifts = FormCast<CFieldForm>(sch9);
    in.donations = gifts ? Line(*gifts, kSch9GiftsClaimed) : 0.0;
    in.otherDividends = Line(t1, 12010);
    in.eligibleDividends = std::max(0.0, Line(t1, 12000) - in.otherDividends);
    in.familyIncomeAdditions = Line(t1, 21300) + (in.hasSpouse ? Amount(t1, T1F::SpouseUCCBRepayment) : 0.0);
    in.familyIncomeDeductions =
        Line(t1, 11700) + Line(t1, 12500) + (in.hasSpouse ? Amount(t1, T1F::SpouseUCCB) : 0.0);
    in.dependentChildren = m_depInfo ? m_depInfo->GetDepChildrenNumberBetweenAges(0, 18) : 0;
    in.impairedDependants = m_depInfo ? m_depInfo->GetInfirmDependantsNumberNotUnderAge(-1) : 0;
    in.infirmAdultDependants = m_depInfo ? m_depInfo->GetInfirmDependantsNumberNotUnderAge(18) : 0;
    in.spouseAge65OrOlder = in.hasSpouse && queries && queries->IsSpouseAgeNotUnder65();
    const CFieldForm* taxForm = FindOwnForm(m_province.form428);
    in.spouseDisability = in.hasSpouse && taxForm && taxForm->GetFlag(Prov428F::SpouseDisability);
    ReadAdultDependants(m_figures, m_depInfo, taxForm, in);
    in.childrenUnder6 = m_depInfo ? m_depInfo->GetDepChildrenNumberBetweenAges(0, 5) : 0;
}

void ProvincialTaxModule::FillTaxForm() const
{
    CFieldForm* form = FindOwnForm(m_province.form428);
    if (!form)
        return;
    const ProvincialTaxResult& r = m_result;
    const double rate = LowestRate(m_figures);
    form->SetAmount(Prov428F::TaxableIncome, m_input.taxableIncome);
    form->SetAmount(Prov428F::BracketTax, r.bracketTax);
    form->SetLineAmount(58040, r.basicPersonal);
    form->SetLineAmount(58080, r.ageAmount);
    form->SetLineAmount(58120, r.spouseAmount);
    form->SetLineAmount(58160, r.eligibleDependant);
    form->SetLineAmount(58220, r.seniorSupplement);
    form->SetLineAmount(58230, r.youngChildren);
    form->SetLineAmount(61470, r.familyTaxBenefit);
    form->SetLineAmount(58240, r.cppEmployment);
    form->SetLineAmount(58280, r.cppSelfEmployment);
    form->SetLineAmount(58300, r.eiEmployment);
    form->SetLineAmount(58305, r.eiSelfEmployment);
    form->SetLineAmount(58310, r.employmentAmount);
    FillAddedLines(*form, r);
    FillSplitIncomeLines(*form, m_input, r);
    form->SetLineAmount(58360, r.pensionAmount);
    form->SetLineAmount(58440, r.disabilityAmount);
    form->SetLineAmount(58520, r.studentLoanInterest);
    form->SetLineAmount(58560, r.tuition);
    form->SetLineAmount(58640, r.transferFromSpouse);
    // Line 58689 holds the expenses; the floor comes off on the form's next
    // two rows, and 58769 adds line 58729 to what is left.
    form->SetLineAmount(58689, r.medicalExpenses);
    form->SetAmount(Prov428F::MedicalFloor, r.medicalFloor);
    form->SetAmount(Prov428F::MedicalAboveFloor, r.medicalSelf);
    form->SetLineAmount(58729, r.medicalOther);
    form->SetLineAmount(58769, r.medical);
    form->SetLineAmount(58800, r.creditAmounts);
    form->SetLineAmount(58840, RoundCents(r.creditAmounts * rate));
    form->SetLineAmount(58969, r.donationCredit);
    form->SetLineAmount(61500, r.nonRefundableCredits);
    form->SetLineAmount(61520, r.dividendCredit);
    form->SetAmount(Prov428F::BasicTax, r.basicTax);
    form->SetAmount(Prov428F::Surtax, r.surtax);
    form->SetAmount(Prov428F::TaxReduction, r.taxReduction);
    FillFamilyClaim(*form);
    form->SetAmount(Prov428F::AgeTaxCredit, r.ageTaxCredit);
    form->SetAmount(Prov428F::ForeignTaxCredit, r.foreignTaxCredit);
    form->SetLineAmount(62140, r.workersCredit);
    form->SetAmount(Prov428F::HealthPremium, r.healthPremium);
    form->SetAmount(Prov428F::DeficitReductionLevy, r.deficitReductionLevy);
    form->SetLineAmount(42800, r.provincialTax);
}

namespace {

// The provincial tax adjustment forms (T224, T225): the adjustment the
// preparer enters and the one applied to the provincial tax.
constexpr DWORD kAdjustmentEntered = 1, kAdjustmentApplied = 2;

CFieldForm* AdjustmentForm(int formType, CTaxData_Form* form)
{
    auto* fields = FormCast<CFieldForm>(form);
    if ((formType != kFormT224 && formType != kFormT225) || !fields || !fields->HasField(kAdjustmentEntered) ||
        !fields->HasField(kAdjustmentApplied))
        return nullptr;
    return fields;
}

}  // namespace

// Before a provincial tax adjustment form is worked out, its last result
// goes: a module that does not apply it leaves nothing behind.
void ProvincialTaxModule::BeforeFormCalculate(int formType, CTaxData_Form* form)
{
    if (CFieldForm* adjustment = AdjustmentForm(formType, form))
        adjustment->SetAmount(kAdjustmentApplied, 0.0);
}

// After it, the resident's module applies the adjustment to the provincial
// tax (line 42800 of the T1 and of its tax form), never taking the tax
// below nothing.
void ProvincialTaxModule::AfterFormCalculate(int formType, CTaxData_Form* form)
{
    CFieldForm* adjustment = AdjustmentForm(formType, form);
    auto* t1 = FormCast<CFieldForm>(m_t1);
    if (!adjustment || !t1 || !IsResidentT1(t1) || !t1->HasLine(kT1ProvincialTax))
        return;
    const double applied =
        std::max(RoundCents(adjustment->GetAmount(kAdjustmentEntered)), -m_result.provincialTax);
    adjustment->SetAmount(kAdjustmentApplied, applied);
    m_result.provincialTax = RoundCents(m_result.provincialTax + applied);
    t1->SetLineAmount(kT1ProvincialTax, RoundCents(t1->GetLineAmount(kT1ProvincialTax) + applied));
    if (CFieldForm* taxForm = FindOwnForm(m_province.form428))
        taxForm->SetLineAmount(42800, m_result.provincialTax);
}
// After the benefit estimates: the T1 the summary was filled from. The
// summary's provincial block is written once, by FillSummaryFormAmounts,
// which the summary's fill calls after it has cleared the block.
void ProvincialTaxModule::UpdateSummaryForm(bool, CTaxData_Form* t1, CTaxData_Form*)
{
    if (t1)
        m_t1 = t1;
}
// The spouse's module tells this one the spouse's net income (family
// income of the reductions and the LIFT credit). The host passes these
// exchanges on only when it routes by module rather than by form.
void ProvincialTaxModule::ExchangeWithSpouseStage2(CProvincialTaxManager* spouse)
{
    double netIncome = 0;
    if (spouse && spouse != this && spouse->GetProvincialAmount(kProvAmtNetIncome, &netIncome)) {
        m_input.spouseNetIncome = netIncome;
        m_input.hasSpouse = true;
    }
}
// Stage 4 has nothing provincial to pass on: the Schedule S2 transfer is
// read from this person's own transfer form.
void ProvincialTaxModule::ExchangeWithSpouseStage4(CProvincialTaxManager*) {}
// Stage 5: the spouse's basic cost-of-living credit, which the family's
// supplement takes off (Northwest Territories).
void ProvincialTaxModule::ExchangeWithSpouseStage5(CProvincialTaxManager* spouse)
{
    double basic = 0;
    if (spouse && spouse != this && spouse->GetProvince() == m_province.province &&
        spouse->GetProvincialAmount(kProvAmtLivingCostBasic, &basic))
        m_spouseLivingCostBasic = basic;
}
int ProvincialTaxModule::IsNetfileBlocked() { return 0; }
bool ProvincialTaxModule::IsResidentT1(CTaxData_Form* t1Form) const
{
    auto* t1 = FormCast<CFieldForm>(t1Form);
    return t1 && t1->HasField(T1F::Province) && t1->GetInt(T1F::Province) == m_province.province &&
           m_province.form428 != 0;
}

// The province's own checks of a resident's return.
void ProvincialTaxModule::Validate(CStringList& messages, CTaxData_Form* t1Form, CTaxData_Form*, CTaxData_Form*,
                                   CTaxData_Form*, CTaxData_Form* sch11, CTaxData_Form* t691, CTaxData_Form*)
{
    if (!IsResidentT1(t1Form))
        return;
    auto* t1 = static_cast<CFieldForm*>(t1Form);
    const CString code(m_province.code);
    const auto* queries = FormCast<TaxData_T1New>(t1);
    const bool hasSpouse = queries && queries->HasSpouse();
    if (CFieldForm* transfer = FindOwnForm(m_province.transferForm)) {
        if (!hasSpouse && fedcalc::isPositive(transfer->GetAmount(kProvTransferFromSpouse)))
            messages.push_back(code + "(S2): amounts transferred from a spouse or common-law partner (line 58640) "
                                    "are claimed, but the return has no spouse or common-law partner.");
    }
    if (CFieldForm* tuition = FindOwnForm(m_province.tuitionForm)) {
        if (!sch11 && fedcalc::isPositive(tuition->GetAmount(ProvTuitionF::ThisYear)))
            messages.push_back(code + "(S11): provincial tuition and education amounts for 2019 are entered, but "
                                    "federal Schedule 11 is not in the return.");
        if (!hasSpouse && fedcalc::isPositive(tuition->GetAmount(ProvTuitionF::DesignatedToSpouse)))
            messages.push_back(code + "(S11): a provincial tuition amount is designated to a spouse or common-law "
                                    "partner, but the return has none; the amount is kept for later years.");
    }
    if (const CFieldForm* taxForm = FindOwnForm(m_province.form428);
        taxForm && !hasSpouse && taxForm->GetFlag(Prov428F::SpouseDisability))
        messages.push_back(code + "428: the spouse or common-law partner is said to be entitled to the disability "
                                "amount, but the return has no spouse or common-law partner.");
    if (const CFieldForm* credits = FindOwnForm(m_province.form479))
        ValidateCreditsForm(messages, *t1, *credits, hasSpouse);
    ValidateFamilyAnswers(messages, hasSpouse);
    ValidateLeftOut(messages, *t1, FormCast<CFieldForm>(t691), hasSpouse);
    if (fedcalc::exceeds(Line(*t1, 12010), Line(*t1, 12000)))
        messages.push_back(code + "428: the other than eligible dividends (line 12010) are more than the taxable "
                                "dividends (line 12000); the " + code + " dividend tax credit (line 61520) "
                                "cannot be worked out.");
}

// What the return claims that the province's tax leaves out: Part B amounts
// the form does not work out, and the minimum tax lines and political
// contribution credit of a province whose rates are not in its table. The tax is not what the
// province's form gives, so the preparer is told rather than shown a
// finished form.
void ProvincialTaxModule::ValidateLeftOut(CStringList& messages, const CFieldForm& t1, const CFieldForm* t691,
                                          bool hasSpouse) const
{
    const char* code = m_province.code;
    const FieldTable& lines = t1.GetFieldTable();
    for (int line : ClaimedLinesTheFormLeavesOut(m_figures, t1, hasSpouse)) {
        const int index = lines.IndexOfLine(line);
        CString text;
        text.Format("%s428: line %d of the return (%s) is claimed, but the program does not work out the %s amount "
                    "for it; the %s non-refundable tax credits leave it out, so the %s tax on line 42800 may be too "
                    "high.",
                    code, line, index >= 0 ? lines.At(static_cast<size_t>(index)).label : "", code, code, code);
        messages.push_back(text);
    }
    auto leftOut = [&](const char* what, const char* which, const char* direction) {
        CString text;
        text.Format("%s428: %s, but the program does not work out the %s %s; the %s tax on line 42800 leaves it out, "
                    "so it may be too %s.",
                    code, what, code, which, code, direction);
        messages.push_back(text);
    };
    if (!FindFigure(m_figures, Fig::MinimumTaxRate)) {
        ProvincialTaxInput minimumTax;
        ReadMinimumTax(t691, t1, minimumTax);
        if (fedcalc::isPositive(minimumTax.federalAdditionalMinimumTax))
            leftOut("the return pays the federal additional tax for minimum tax purposes (Form T691)",
                    "additional tax for minimum tax purposes", "low");
        if (fedcalc::isPositive(minimumTax.federalMinimumTaxCarryover))
            leftOut("the return claims a federal minimum tax carryover (line 40427)", "minimum tax carryover", "high");
    }
    ProvincialTaxInput entries;
    ReadTaxFormEntries(FindOwnForm(m_province.form428), entries);
    if (fedcalc::isPositive(entries.politicalContributions)) {
        if (!FindFigure(m_figures, Fig::PoliticalContributionBand))
            leftOut("political contributions are entered on the form", "political contribution tax credit", "high");
        else if (FindFigure(m_figures, Fig::PoliticalCreditOn479)) {
            // The credit is claimed on the 479: what the 428 holds gives none.
            CString text;
            text.Format("%s428: political contributions are entered on the tax form, but the %s political "
                        "contribution tax credit is claimed on Form %s479 (line 63991); the contributions on the "
                        "%s428 give no credit.",
                        code, code, code, code);
            messages.push_back(text);
        }
    }
}

// The answers on the credits form (479) that contradict the return.
void ProvincialTaxModule::ValidateCreditsForm(CStringList& messages, const CFieldForm& t1, const CFieldForm& credits,
                                              bool hasSpouse) const
{
    const CString form = CString(m_province.code) + "479";
    if (FindFigure(m_figures, Fig::SingleParentSupplement) && hasSpouse && credits.GetFlag(Prov479F::SingleParent))
        messages.push_back(form + ": the cost of living supplement for single parents is claimed, but the return has "
                                  "a spouse or common-law partner on December 31, 2019.");
    if (FindFigure(m_figures, Fig::LivingCostSupplement) && !hasSpouse &&
        credits.GetFlag(Prov479F::SpouseClaimsSupplement))
        messages.push_back(form + ": the cost of living supplement is said to be claimed by a spouse or common-law "
                                  "partner, but the return has none; the supplement is lost.");
    if (FindFigure(m_figures, Fig::SeniorsTransitCredit) && !Age65AtYearStart(t1) &&
        fedcalc::isPositive(credits.GetAmount(Prov479F::SeniorsTransitCosts)))
        messages.push_back(form + ": seniors' public transit costs (line 63100) are entered, but the credit is only "
                                  "for persons 65 or older on January 1, 2019.");
    if (!FindFigure(m_figures, Fig::PoliticalCreditOn479) &&
        fedcalc::isPositive(credits.GetAmount(Prov479F::PoliticalContributions)))
        messages.push_back(form + ": political contributions (line 63991) are entered, but this credit is claimed on "
                                  "Form " + CString(m_province.code) + "428; the contributions on the " + form +
                                  " give no credit.");
}

// What only one spouse of a resident couple may claim: the family's
// low-income tax reduction (Nova Scotia, Prince Edward Island), each
// dependant's amount (Manitoba) and the family's cost of living supplement
// (Northwest Territories). The transfer of unused amounts on Schedule S2 is
// not one of them: each spouse may take what the other does not need, so
// two spouses who both have unused amounts both claim a transfer.
void ProvincialTaxModule::ValidateCouple(CStringList& messages, CProvincialTaxManager* spouse)
{
    if (!spouse || spouse == this || spouse->GetProvince() != m_province.province)
        return;
    const CString code(m_province.code);
    auto bothClaim = [&](int amountCode, double own) {
        double theirs = 0;
        return fedcalc::isPositive(own) && spouse->GetProvincialAmount(amountCode, &theirs) && fedcalc::isPositive(theirs);
    };
    if (FindFigure(m_figures, Fig::FamilyReduction) && bothClaim(kProvAmtTaxReduction, m_result.taxReduction))
        messages.push_back(code + "428: both spouses claim the low-income tax reduction for the family; only one of "
                                  "them can, the other claims what is left unused.");
    // Both spouses' modules read the couple's one dependants record.
    if (FindFigure(m_figures, Fig::DependantAmount) &&
        bothClaim(kProvAmtDependantAmounts, m_result.infirmDependants + m_result.caregiverAmount))
        messages.push_back(code + "428: both spouses claim the amounts for the dependants of the dependants page "
                                  "(lines 58200 and 58400); each dependant's amount can be claimed once, by one "
                                  "spouse.");
    if (FindFigure(m_figures, Fig::LivingCostSupplement) &&
        bothClaim(kProvAmtLivingCostSupplement, m_credits.livingCostSupplement))
        messages.push_back(code + "479: both spouses claim the cost of living supplement for the family; only one of "
                                  "them can.");
    ValidateFamilyClaim(messages, *spouse);
}

// The province's own question before filing: unused provincial tuition
// carried forward that no tuition form of this return uses.
bool ProvincialTaxModule::ConfirmBeforeFiling(CTaxData_Form* t1, CTaxData_Form*)
{
    if (!IsResidentT1(t1) || m_province.tuitionForm == 0 || !fedcalc::isPositive(m_tuitionCarryForward) ||
        FindOwnForm(m_province.tuitionForm))
        return true;
    CString code(m_province.code);
    CString text;
    text.Format("You have unused %s tuition and education amounts of %.2f carried forward from earlier years, but "
                "this return has no Schedule %s(S11) to claim them. Do you want to file the return anyway?",
                code.c_str(), m_tuitionCarryForward, code.c_str());
    return AfxMessageBox(text, MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}
// The summary's provincial block: the resident province's code and its
// last calculation, one row a step (rows in ProvincialAmountCodes.h).
void ProvincialTaxModule::FillSummaryFormAmounts(CTaxData_Form* summaryForm, CTaxData_Form*, CTaxData_Form*,
                                                 CTaxData_Form*)
{
    auto* summary = FormCast<CFieldForm>(summaryForm);
    auto* t1 = FormCast<CFieldForm>(m_t1);
    if (!summary || !summary->HasField(T1KSF::ProvincialAmounts) || !t1 || !t1->HasField(T1F::Province) ||
        t1->GetInt(T1F::Province) != m_province.province || !FindFigure(m_figures, Fig::Bracket))
        return;
    const ProvincialTaxResult& r = m_result;
    const double rows[] = {m_input.taxableIncome, r.bracketTax, r.nonRefundableCredits, r.dividendCredit,
                           r.basicTax, r.surtax, r.spouseReduction + r.taxReduction + r.ageTaxCredit + r.foreignTaxCredit, r.workersCredit,
                           r.healthPremium, r.provincialTax, m_credits.total};
    static_assert(std::size(rows) == kSummaryProvincialRows);
    int capacity = summary->GetFieldTable().At(summary->GetFieldTable().IndexOfId(T1KSF::ProvincialAmounts)).rows;
    for (int row = 0; row < static_cast<int>(std::size(rows)) && row < capacity; ++row)
        summary->SetAmount(T1KSF::ProvincialAmounts, rows[row], row);
    if (summary->HasField(T1KSF::ProvincialSelector))
        summary->SetInt(T1KSF::ProvincialSelector, m_province.province);
    if (summary->HasField(T1KSF::ProvincialText))
        summary->SetText(T1KSF::ProvincialText, CString(m_province.code));
}

// The taxable incomes at which the provincial rate changes.
void ProvincialTaxModule::GetIncomeThresholds(std::vector<double>& thresholds)
{
    for (const FigureRow* bracket : FindFigures(m_figures, Fig::Bracket))
        if (bracket->a > 0)
            thresholds.push_back(bracket->a);
}

// All credits are used when they do not exceed the tax they are set against.
bool ProvincialTaxModule::IsNonRefTaxCreditAllUsed()
{
    return !fedcalc::exceeds(m_result.nonRefundableCredits, m_result.bracketTax);
}

bool ProvincialTaxModule::SetInputAmount(int fieldCode, double value)
{
    ProvincialTaxInput& in = m_input;
    switch (fieldCode) {
    case kProvAmtTaxableIncome: in.taxableIncome = value; return true;
    case kProvAmtNetIncome: in.netIncome = value; return true;
    case kProvAmtEmploymentIncome: in.employmentIncome = value; return true;
    case kProvAmtCppEmployment: in.cppEmployment = value; return true;
    case kProvAmtCppSelfEmployment: in.cppSelfEmployment = value; return true;
    case kProvAmtEiEmployment: in.eiEmployment = value; return true;
    case kProvAmtEiSelfEmployment: in.eiSelfEmployment = value; return true;
    case kProvAmtCanadaEmployment: in.canadaEmploymentAmount = value; return true;
    case kProvAmtStudentLoanInterest: in.studentLoanInterest = value; return true;
    case kProvAmtEligibleDividends: in.eligibleDividends = value; return true;
    case kProvAmtOtherDividends: in.otherDividends = value; return true;
    case kProvAmtClaimsEligibleDependant: in.claimsEligibleDependant = value != 0; return true;
    case kProvAmtPensionIncome: in.pensionIncome = value; return true;
    case kProvAmtMedicalExpenses: in.medicalExpenses = value; return true;
    case kProvAmtDonations: in.donations = value; return true;
    case kProvAmtTuition: in.tuitionAmount = value; return true;
    case kProvAmtAge65OrOlder: in.age65OrOlder = value != 0; return true;
    case kProvAmtClaimsSpouseOrDependant: in.claimsSpouseOrDependant = value != 0; return true;
    case kProvAmtSpouseOrDependantNetIncome: in.spouseOrDependantNetIncome = value; return true;
    case kProvAmtHasSpouse: in.hasSpouse = value != 0; return true;
    case kProvAmtSpouseNetIncome: in.spouseNetIncome = value; return true;
    case kProvAmtDisability: in.disability = value != 0; return true;
    case kProvAmtDependentChildren: in.dependentChildren = static_cast<int>(value); return true;
    case kProvAmtImpairedDependants: in.impairedDependants = static_cast<int>(value); return true;
    case kProvAmtChildrenUnder6: in.childrenUnder6 = static_cast<int>(value); return true;
    default: return false;
    }
}

bool ProvincialTaxModule::GetInputAmount(int fieldCode, double* value) const
{
    const ProvincialTaxResult& r = m_result;
    switch (fieldCode) {
    case kProvAmtTuitionCarryForward: *value = m_tuitionCarryForward; return true;
    case kProvAmtTaxableIncome: *value = m_input.taxableIncome; return true;
    case kProvAmtNetIncome: *value = m_input.netIncome; return true;
    case kProvAmtProvincialTax: *value = r.provincialTax; return true;
    case kProvAmtBracketTax: *value = r.bracketTax; return true;
    case kProvAmtNonRefundableCredits: *value = r.nonRefundableCredits; return true;
    case kProvAmtBasicTax: *value = r.basicTax; return true;
    case kProvAmtSurtax: *value = r.surtax; return true;
    case kProvAmtTaxReduction: *value = r.taxReduction; return true;
    case kProvAmtWorkersCredit: *value = r.workersCredit; return true;
    case kProvAmtDividendCredit: *value = r.dividendCredit; return true;
    case kProvAmtAgeTaxCredit: *value = r.ageTaxCredit; return true;
    case kProvAmtForeignTaxCredit: *value = r.foreignTaxCredit; return true;
    case kProvAmtSplitIncomeTax: *value = r.splitIncomeTax; return true;
    case kProvAmtTransferFromSpouse: {
        CFieldForm* transfer = FindOwnForm(m_province.transferForm);
        *value = transfer ? transfer->GetAmount(kProvTransferFromSpouse) : 0.0;
        return true;
    }
    case kProvAmtHealthPremium: *value = r.healthPremium; return true;
    case kProvAmtDeficitReductionLevy: *value = r.deficitReductionLevy; return true;
    case kProvAmtDependantAmounts: *value = r.infirmDependants + r.caregiverAmount; return true;
    case kProvAmtProvincialCredits: *value = m_credits.total; return true;
    case kProvAmtLivingCostBasic: *value = m_credits.livingCostBasic; return true;
    case kProvAmtLivingCostSupplement: *value = m_credits.livingCostSupplement; return true;
    default: return false;
    }
}

bool ProvincialTaxModule::GetProvincialAmount(int fieldCode, double* value)
{
    return value && (GetInputAmount(fieldCode, value) || GetScheduleAmount(fieldCode, value) ||
                     GetFamilyClaimAmount(fieldCode, value));
}

void ProvincialTaxModule::SetProvincialAmount(int fieldCode, double value)
{
    if (ReceiveFromSpouse(fieldCode, value) || SetFamilyClaimAmount(fieldCode, value))
        return;
    if (fieldCode == kProvAmtTuitionCarryForward) {
        m_tuitionCarryForward = value;
        if (m_wizardData)
            m_wizardData->SetAmount(kProvWizardTuitionCarryForward, value);
        return;
    }
    if (SetInputAmount(fieldCode, value))
        m_result = TaxOfInput();
}
