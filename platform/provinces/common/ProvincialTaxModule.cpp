#include "platform/provinces/common/ProvincialTaxModule.h"

#include "platform/provinces/common/ProvincialAmountCodes.h"

ProvincialTaxModule::ProvincialTaxModule(const ProvinceTableRow& province, ProvincialFigures figures)
    : m_province(province), m_figures(figures)
{
    m_result = CalculateProvincialTax(m_figures, m_input);
}

ProvincialTaxModule::~ProvincialTaxModule() { delete m_wizardData; }

bool ProvincialTaxModule::IsOwnForm(int formType) const
{
    return formType > 0 && (formType == m_province.form428 || formType == m_province.tuitionForm ||
                            formType == m_province.transferForm);
}

void ProvincialTaxModule::InitFromT1(CTaxData_Form*, CTaxData_Form*) {}
void ProvincialTaxModule::FormRequest(int, _DependantInfoStruct*) {}
void ProvincialTaxModule::T1Request(int, CTaxData_Form*) {}

CTaxData_Form* ProvincialTaxModule::CreateForm(int formType, bool)
{
    if (!IsOwnForm(formType))
        return nullptr;
    CTaxData_Form* form = new CTaxData_Form(TAXOBJ_FORM, static_cast<WORD>(formType));
    form->SetDepInfo(m_depInfo);
    form->setMainTaxProvince(m_province.province);
    return form;
}

// The person deletes the module's forms (they share the form library).
bool ProvincialTaxModule::DeleteForm(CTaxData_Form*, bool) { return false; }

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
        m_wizardData = new CTaxData_Form(TAXOBJ_WIZARD, kProvincialWizardType);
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

void ProvincialTaxModule::WizardDataToForms() {}
void ProvincialTaxModule::FormsToWizardData() {}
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
void ProvincialTaxModule::CalculateProvincialPart1(CTaxData_Form*, CTaxData_Form*, CTaxData_Form*, CTaxData_Form*,
                                                   CTaxData_Form*, CTaxData_Form*, ProvincialForeignTaxForms&,
                                                   CTaxData_Form*, CTaxData_Form*, CTaxData_Form*)
{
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
        return;
    }
    if (SetInputAmount(fieldCode, value))
        m_result = CalculateProvincialTax(m_figures, m_input);
}
