#include "platform/provinces/common/ProvincialTaxModule.h"

#include <algorithm>

#include "platform/forms/DependantInfo.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormsInfo.h"
#include "platform/forms/T1Fields.h"
#include "platform/provinces/common/ProvincialAmountCodes.h"
#include "platform/provinces/common/ProvincialFormFields.h"

namespace {

constexpr int kT1ProvincialTax = 42800;
// The federal base the eligible dependant's net income is taken from
// (line 30400), to recover that income for the provincial amount.
constexpr double kFederalEligibleDependantBase = 12069;  // T1 2019 line 30400

double Line(const CFieldForm& form, int line) { return form.HasLine(line) ? form.GetLineAmount(line) : 0.0; }

// T2203: business income allocated to each jurisdiction, one row a province.
constexpr DWORD kT2203BusinessIncome = 2;

double AllocatedBusinessIncome(const CFieldForm& t2203, int province)
{
    int index = t2203.GetFieldTable().IndexOfId(kT2203BusinessIncome);
    if (index < 0 || province < 0 || province >= t2203.GetFieldTable().At(index).rows)
        return 0.0;
    return t2203.GetAmount(kT2203BusinessIncome, province);
}

// The share of net income taxed by province: the business income allocated
// to it, or for the province of residence everything not allocated
// elsewhere. Without a T2203 the province of residence taxes everything.
double AllocationShare(const CFieldForm* t2203, int province, int resident, double netIncome)
{
    if (!t2203 || netIncome < 0.009)
        return province == resident ? 1.0 : 0.0;
    if (province != resident)
        return std::clamp(AllocatedBusinessIncome(*t2203, province) / netIncome, 0.0, 1.0);
    double elsewhere = 0;
    for (int other = 1; other <= 13; ++other)
        if (other != resident)
            elsewhere += AllocatedBusinessIncome(*t2203, other);
    return std::clamp((netIncome - elsewhere) / netIncome, 0.0, 1.0);
}

}  // namespace

ProvincialTaxModule::ProvincialTaxModule(const ProvinceTableRow& province, ProvincialFigures figures)
    : m_province(province), m_figures(figures)
{
    m_result = CalculateProvincialTax(m_figures, m_input);
}

ProvincialTaxModule::~ProvincialTaxModule() { delete m_wizardData; }

CFieldForm* ProvincialTaxModule::FindOwnForm(int formType) const
{
    for (CTaxData_Form* form : m_forms)
        if (form->GetTypeId() == formType)
            return static_cast<CFieldForm*>(form);
    return nullptr;
}

void ProvincialTaxModule::InitFromT1(CTaxData_Form*, CTaxData_Form*) {}
void ProvincialTaxModule::FormRequest(int, _DependantInfoStruct*) {}
void ProvincialTaxModule::T1Request(int, CTaxData_Form*) {}

CTaxData_Form* ProvincialTaxModule::CreateForm(int formType, bool)
{
    if (formType <= 0 || getFormProv(formType) != m_province.province)
        return nullptr;
    const FieldTable* fields = &FieldsProvincialOther();
    if (formType == m_province.form428)
        fields = &FieldsProvincial428();
    else if (formType == m_province.tuitionForm)
        fields = &FieldsProvincialTuition();
    else if (formType == m_province.transferForm)
        fields = &FieldsProvincialTransfer();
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
void ProvincialTaxModule::CalculateAfterLine440(CTaxData_Form*) {}
void ProvincialTaxModule::CalculateProvincialPart2(CTaxData_Form*, CTaxData_Form*, CTaxData_Form*,
                                                   ProvincialForeignTaxForms&)
{
}
void ProvincialTaxModule::StartCalculation(bool, int, CTaxData_Form*) {}
void ProvincialTaxModule::CalculateAfterFederalTax(CTaxData_Form*, CTaxData_Form*, CTaxData_Form*, CTaxData_Form*,
                                                   CTaxData_Form*, CTaxData_Form*, CTaxData_Form*, CTaxData_Form*,
                                                   ProvincialForeignTaxForms&, CTaxData_Form*, CTaxData_Form*)
{
}
// The province's tax goes into line 42800 (which the host cleared): all of
// it for a resident with income here only, the allocated share when the
// T2203 allocates business income to several jurisdictions.
void ProvincialTaxModule::CalculateProvincialPart1(CTaxData_Form* t1Form, CTaxData_Form* t2203, CTaxData_Form*,
                                                   CTaxData_Form*, CTaxData_Form* sch9, CTaxData_Form*,
                                                   ProvincialForeignTaxForms&, CTaxData_Form*, CTaxData_Form*,
                                                   CTaxData_Form*)
{
    auto* t1 = dynamic_cast<CFieldForm*>(t1Form);
    if (!t1 || !t1->HasField(T1F::Province))
        return;
    int resident = t1->GetInt(T1F::Province);
    double share = AllocationShare(dynamic_cast<CFieldForm*>(t2203), m_province.province, resident,
                                   Line(*t1, 23600));
    if (resident != m_province.province && share <= 0)
        return;
    ReadT1(*t1, sch9);
    m_input.resident = resident == m_province.province;
    m_input.allocationShare = share;
    m_result = CalculateProvincialTax(m_figures, m_input);
    if (t1->HasLine(kT1ProvincialTax))
        t1->SetLineAmount(kT1ProvincialTax, RoundCents(t1->GetLineAmount(kT1ProvincialTax) + m_result.provincialTax));
    FillTaxForm();
}

void ProvincialTaxModule::ReadT1(const CFieldForm& t1, CTaxData_Form* sch9)
{
    ProvincialTaxInput& in = m_input;
    in.taxableIncome = Line(t1, 26000);
    in.netIncome = Line(t1, 23600);
    in.employmentIncome = Line(t1, 10100);
    const auto* queries = dynamic_cast<const TaxData_T1New*>(&t1);
    in.age65OrOlder = queries && queries->IsAgeNotUnder65();
    in.hasSpouse = queries && queries->HasSpouse();
    in.spouseNetIncome = in.hasSpouse && t1.HasField(T1F::SpouseNetIncome) ? t1.GetAmount(T1F::SpouseNetIncome) : 0.0;
    double dependant = Line(t1, 30400);
    in.claimsSpouseOrDependant = in.hasSpouse || dependant >= 0.009;
    in.spouseOrDependantNetIncome =
        in.hasSpouse ? in.spouseNetIncome : std::max(0.0, kFederalEligibleDependantBase - dependant);
    m_contributions[0] = Line(t1, 30800);
    m_contributions[1] = Line(t1, 31000);
    m_contributions[2] = Line(t1, 31200);
    m_contributions[3] = Line(t1, 31217);
    in.cppEiAmounts = m_contributions[0] + m_contributions[1] + m_contributions[2] + m_contributions[3];
    in.pensionIncome = Line(t1, 31400);
    in.disability = Line(t1, 31600) >= 0.009;
    in.medicalExpenses = Line(t1, 33099);
    auto* gifts = dynamic_cast<CFieldForm*>(sch9);
    in.donations = gifts ? Line(*gifts, 34500) : 0.0;
    in.tuitionAmount = 0;
    if (CFieldForm* tuition = FindOwnForm(m_province.tuitionForm)) {
        tuition->SetAmount(ProvTuitionF::Claimed, tuition->GetAmount(ProvTuitionF::CarriedForward) +
                                                      tuition->GetAmount(ProvTuitionF::ThisYear));
        in.tuitionAmount = tuition->GetAmount(ProvTuitionF::Claimed);
    }
    CFieldForm* transfer = FindOwnForm(m_province.transferForm);
    in.transferFromSpouse = transfer ? transfer->GetAmount(kProvTransferFromSpouse) : 0.0;
    in.dependentChildren = m_depInfo ? m_depInfo->GetDepChildrenNumberBetweenAges(0, 18) : 0;
    in.impairedDependants = m_depInfo ? m_depInfo->GetInfirmDependantsNumberNotUnderAge(-1) : 0;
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
    form->SetLineAmount(58120, m_input.hasSpouse ? r.spouseAmount : 0.0);
    form->SetLineAmount(58160, m_input.hasSpouse ? 0.0 : r.spouseAmount);
    form->SetLineAmount(58230, r.youngChildren);
    form->SetLineAmount(58240, r.cppEi);
    form->SetLineAmount(58360, r.pensionAmount);
    form->SetLineAmount(58440, r.disabilityAmount);
    form->SetLineAmount(58560, r.tuition);
    form->SetLineAmount(58640, r.transferFromSpouse);
    form->SetLineAmount(58769, r.medical);
    form->SetLineAmount(58800, r.creditAmounts);
    form->SetLineAmount(58840, RoundCents(r.creditAmounts * rate));
    form->SetLineAmount(58969, r.donationCredit);
    form->SetLineAmount(61500, r.nonRefundableCredits);
    form->SetAmount(Prov428F::BasicTax, r.basicTax);
    form->SetAmount(Prov428F::Surtax, r.surtax);
    form->SetAmount(Prov428F::TaxReduction, r.taxReduction);
    form->SetLineAmount(62140, r.workersCredit);
    form->SetAmount(Prov428F::HealthPremium, r.healthPremium);
    form->SetLineAmount(42800, r.provincialTax);
}

void ProvincialTaxModule::BeforeFormCalculate(int, CTaxData_Form*) {}
void ProvincialTaxModule::AfterFormCalculate(int, CTaxData_Form*) {}
void ProvincialTaxModule::UpdateSummaryForm(bool, CTaxData_Form*, CTaxData_Form*) {}
void ProvincialTaxModule::ExchangeWithSpouseStage2(CProvincialTaxManager*) {}
void ProvincialTaxModule::ExchangeWithSpouseStage4(CProvincialTaxManager*) {}
void ProvincialTaxModule::ExchangeWithSpouseStage5(CProvincialTaxManager*) {}
int ProvincialTaxModule::IsNetfileBlocked() { return 0; }
void ProvincialTaxModule::Validate(CStringList&, CTaxData_Form*, CTaxData_Form*, CTaxData_Form*, CTaxData_Form*,
                                   CTaxData_Form*, CTaxData_Form*, CTaxData_Form*)
{
}
void ProvincialTaxModule::ValidateCouple(CStringList&, CProvincialTaxManager*) {}
bool ProvincialTaxModule::ConfirmBeforeFiling(CTaxData_Form*, CTaxData_Form*) { return true; }
void ProvincialTaxModule::FillSummaryFormAmounts(CTaxData_Form*, CTaxData_Form*, CTaxData_Form*, CTaxData_Form*) {}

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
    return m_result.nonRefundableCredits - m_result.bracketTax < 0.009;
}

bool ProvincialTaxModule::SetContribution(int index, double value)
{
    m_contributions[index] = value;
    m_input.cppEiAmounts = 0;
    for (double contribution : m_contributions)
        m_input.cppEiAmounts += contribution;
    return true;
}

bool ProvincialTaxModule::SetInputAmount(int fieldCode, double value)
{
    ProvincialTaxInput& in = m_input;
    switch (fieldCode) {
    case kProvAmtTaxableIncome: in.taxableIncome = value; return true;
    case kProvAmtNetIncome: in.netIncome = value; return true;
    case kProvAmtEmploymentIncome: in.employmentIncome = value; return true;
    // The four contribution lines are credited together.
    case kProvAmtCppEmployment: return SetContribution(0, value);
    case kProvAmtCppSelfEmployment: return SetContribution(1, value);
    case kProvAmtEiEmployment: return SetContribution(2, value);
    case kProvAmtEiSelfEmployment: return SetContribution(3, value);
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
    case kProvAmtHealthPremium: *value = r.healthPremium; return true;
    default: return false;
    }
}

bool ProvincialTaxModule::GetProvincialAmount(int fieldCode, double* value)
{
    return value && GetInputAmount(fieldCode, value);
}

void ProvincialTaxModule::SetProvincialAmount(int fieldCode, double value)
{
    if (fieldCode == kProvAmtTuitionCarryForward) {
        m_tuitionCarryForward = value;
        if (m_wizardData)
            m_wizardData->SetAmount(kProvWizardTuitionCarryForward, value);
        return;
    }
    if (SetInputAmount(fieldCode, value))
        m_result = CalculateProvincialTax(m_figures, m_input);
}
