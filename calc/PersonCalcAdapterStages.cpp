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
    ProvincialCalcRequest request;
    request.t1 = t1;
    request.sch2 = sch2;
    request.sch3 = sch3;
    request.sch4 = sch4;
    request.sch5 = sch5;
    request.sch9 = sch9;
    request.sch11 = sch11;
    request.t1206 = t1206;
    request.t2209s = &t2209s;
    request.t691 = t691;
    request.t1219 = t1219;
    m_person.GetProvsTaxMgr().CalculateAfterFederalTax(request);
}

void PersonCalcAdapter::ProvincesCalculatePart1(CTaxData_Form* t1, CTaxData_Form* t2203, CTaxData_Form* sch2,
                                                CTaxData_Form* sch3, CTaxData_Form* sch9, CTaxData_Form* t1206,
                                                std::vector<CTaxData_Form*>& t2209s, CTaxData_Form* t691,
                                                CTaxData_Form* t1219, CTaxData_Form* t2017) {
    ProvincialCalcRequest request;
    request.t1 = t1;
    request.t2203 = t2203;
    request.sch2 = sch2;
    request.sch3 = sch3;
    request.sch9 = sch9;
    request.t1206 = t1206;
    request.t2209s = &t2209s;
    request.t691 = t691;
    request.t1219 = t1219;
    request.t2017 = t2017;
    m_person.GetProvsTaxMgr().CalculateProvincialPart1(request);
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
