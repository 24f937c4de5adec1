// The provincial steps of stages 4 and 5 and the wizard-data refresh,
// passed to the person's provincial module host.
#include "calc/PersonCalcAdapter.h"
#include "model/IndividualTaxData2004.h"

void PersonCalcAdapter::ProvincesCalculateAfterLine440(CTaxData_Form* t1) {
    m_person.GetProvsTaxMgr().CalculateAfterLine440(t1);
}

void PersonCalcAdapter::ProvincesCalculateAfterFederalTax(CTaxData_Form* t1, CTaxData_Form* sch2, CTaxData_Form* sch3,
                                                          CTaxData_Form* sch4, CTaxData_Form* sch5,
                                                          CTaxData_Form* sch9, CTaxData_Form* sch11,
                                                          CTaxData_Form* t1206, std::vector<CTaxData_Form*>& t2209s,
                                                          CTaxData_Form* t691, CTaxData_Form* t1219) {
    m_person.GetProvsTaxMgr().CalculateAfterFederalTax(t1, sch2, sch3, sch4, sch5, sch9, sch11, t1206, t2209s, t691,
                                                       t1219);
}

void PersonCalcAdapter::ProvincesCalculatePart1(CTaxData_Form* t1, CTaxData_Form* t2203, CTaxData_Form* sch2,
                                                CTaxData_Form* sch3, CTaxData_Form* sch9, CTaxData_Form* t1206,
                                                std::vector<CTaxData_Form*>& t2209s, CTaxData_Form* t691,
                                                CTaxData_Form* t1219, CTaxData_Form* t2017) {
    m_person.GetProvsTaxMgr().CalculateProvincialPart1(t1, t2203, sch2, sch3, sch9, t1206, t2209s, t691, t1219, t2017);
}

void PersonCalcAdapter::ProvincesBeforeFormCalculate(int formType, CTaxData_Form* form) {
    m_person.GetProvsTaxMgr().BeforeFormCalculate(formType, form);
}

void PersonCalcAdapter::ProvincesAfterFormCalculate(int formType, CTaxData_Form* form) {
    m_person.GetProvsTaxMgr().AfterFormCalculate(formType, form);
}

void PersonCalcAdapter::ProvincesCalculatePart2(CTaxData_Form* t1, CTaxData_Form* t2203, CTaxData_Form* sch5,
                                                std::vector<CTaxData_Form*>& t2209s) {
    m_person.GetProvsTaxMgr().CalculateProvincialPart2(t1, t2203, sch5, t2209s);
}

void PersonCalcAdapter::ProvincesGetIncomeThresholds(std::vector<double>& thresholds) {
    m_person.GetProvsTaxMgr().GetIncomeThresholds(thresholds);
}

void PersonCalcAdapter::FormsToWizardData(bool) { m_person.GetProvsTaxMgr().FormsToWizardData(); }
