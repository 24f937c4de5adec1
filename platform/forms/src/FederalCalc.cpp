// Calculation steps of the federal forms. The bodies are placeholders the
// federal calculation fills; the staged calculation already calls them in
// order and reads the results back from the forms' fields.
#include "platform/forms/FederalForms.h"

int TaxData_T1New::CalculateTotalIncome(bool final) { return 0; }
int TaxData_T1New::CalculateNetIncomeBeforeCCT() { return 0; }
int TaxData_T1New::CalculateNetIncomeAfterCCT(bool final) { return 0; }
int TaxData_T1New::CalculateTaxableIncome(bool final) { return 0; }
int TaxData_T1New::CalculateLine213ByWorkSheet() { return 0; }
int TaxData_T1New::CalculateLine314ByWorkSheet() { return 0; }
int TaxData_T1New::CalculateLine440ByWorkSheet() { return 0; }
int TaxData_T1New::CalculateField350AndField410_414() { return 0; }
int TaxData_T1New::CalculateFedTax1stStep() { return 0; }
int TaxData_T1New::CalculateField404() { return 0; }
int TaxData_T1New::CalculateField406() { return 0; }
int TaxData_T1New::CalculateField417(bool final) { return 0; }
int TaxData_T1New::CalculateField429AndNonResiSurTax() { return 0; }
int TaxData_T1New::CalculateFedTax() { return 0; }
int TaxData_T1New::CalculateBeforeLine437(bool final) { return 0; }
int TaxData_T1New::CalculateBalance(bool final) { return 0; }
double TaxData_T1New::CalculateAgeAmount(bool claim, double netIncome, int days, int daysInYear, double maxAmount,
                                         double threshold, double rate) {
    return 0.0;
}
double TaxData_T1New::getSpouseNetIncForSpouseCredit(bool forSpouseAmount) const { return GetAmount(T1F::SpouseNetIncome); }
double TaxData_T1New::getNetIncForAgeAmt(int which) const { return GetAmount(23600); }
void TaxData_T1New::getSelfEmploymentIncomeForCPP(double& a, double& b) const { a = b = 0.0; }
double TaxData_T1New::getSelfEmploymentIncomeWithoutLoss() const { return 0.0; }
double TaxData_T1New::getBill51AmountK() const { return 0.0; }
void TaxData_T1New::GetIncomeThresholds(std::vector<double>& thresholds) const {}

int TaxData_Sch2::Calculate01() { return 0; }
int CTaxData_Schedule_3::CalculateBeforeLine193() { return 0; }
int CTaxData_Schedule_3::CalculateToEnd() { return 0; }
double CTaxData_Schedule_3::getMortgageForClosureAndConditionSale() { return 0.0; }
int TaxData_Sch4::Calculate01() { return 0; }
int TaxData_Sch5::Calculate01() { return 0; }
int TaxData_Sch7::Calculate01() { return 0; }
int TaxData_Sch9::Calculate01() { return 0; }
int TaxData_Sch11::Calculate01() { return 0; }
double TaxData_Sch11::getF59140() { return 0.0; }
int CTaxData_T776::Calculate01() { return 0; }
int CTaxData_T776::WriteFreeData(BYTE flags, NetfileGenObjParamStru& param) { return 0; }
int TaxData_T778New::Calculate01() { return 0; }
int TaxData_T929New::Calculate01() { return 0; }
int CTaxData_T1163::Calculate01() { return 0; }
int CTaxData_T1163::WriteFreeData(BYTE flags, NetfileGenObjParamStru& param) { return 0; }
int TaxData_T1172New::Calculate01() { return 0; }
int TaxData_T1212New::Calculate01() { return 0; }
int TaxData_T2038New::CalculateToLineC() { return 0; }
int TaxData_T2038New::CalculateToLineD() { return 0; }
int TaxData_T2038New::CalculateToEnd(bool withRefund) { return 0; }
int CTaxData_T2042::Calculate01() { return 0; }
int CTaxData_T2042::WriteFreeData(BYTE flags, NetfileGenObjParamStru& param) { return 0; }
int TaxData_T2204_New::Calculate() { return 0; }
int CTaxData_GST370::Calculate01() { return 0; }
int TaxData_T1206New::CalculateTOSI() { return 0; }
int TaxData_T1206New::CalculateFederal() { return 0; }
int TaxData_T691New::CalculateToLine65andMinitaxCarryOverAndLine102() { return 0; }
int TaxData_T691New::CalculateToLine95() { return 0; }
int TaxData_T691New::CalculateToEnd() { return 0; }
int TaxData_T936New::Calculate01() { return 0; }
int TaxData_T2209_2036::Calculate01() { return 0; }
int TaxData_T2209_2036::Adjust15Percent() { return 0; }
int TaxData_T2017New::Calculate01() { return 0; }
int CTaxData_T5013::Calculate01() { return 0; }
int CTaxData_T5013::ConvertToNetfile(BYTE flags, int index, NetfileGenObjParamStru* param) { return 0; }
int CTaxData_T5013::WriteFreeData(BYTE flags, int index, NetfileGenObjParamStru& param) { return 0; }
int TaxData_T1ANew::Calculate01() { return 0; }
int TaxData_T657New::Calculate01() { return 0; }
int CTaxData_T2222::Calculate01() { return 0; }
int CTaxData_T2121::Calculate01() { return 0; }
int CTaxData_T2121::WriteFreeData(BYTE flags, NetfileGenObjParamStru& param) { return 0; }
int CTaxData_T1DD::Calculate01() { return 0; }
int CTaxData_RC71::Calculate01() { return 0; }
int CTaxData_T5004::Calculate01() { return 0; }
int TaxData_CPT20_New::Calculate() { return 0; }
int TaxData_T777New::Calculate01() { return 0; }
int TaxData_T777New::WriteFreeData(BYTE flags, NetfileGenObjParamStru& param) { return 0; }
int TaxData_TL2_New::Calculate01() { return 0; }
int TaxData_TL2_New::WriteFreeData(BYTE flags, NetfileGenObjParamStru& param) { return 0; }
int TaxData_T1KSNew::Calculate01() { return 0; }
int TaxData_T183New::Calculate01() { return 0; }
int TaxData_T183New::getT183PadXMLContent(const CString& templateFolder, FILE* file) { return 0; }
int CTaxData_T1153::Calculate01() { return 0; }
int TaxData_T1135New::Calculate01() { return 0; }
int TaxData_T1135New::getT1135XMLContent(const CString& templateFolder, FILE* file) { return 0; }
int CTaxData_T1M::Calculate01() { return 0; }
int CTaxData_T1223::Calculate01() { return 0; }
int TaxData_T746New::Calculate01() { return 0; }
int CTaxData_T1229::Calculate01() { return 0; }
int CTaxData_T1273::WriteFreeData(BYTE flags, NetfileGenObjParamStru& param) { return 0; }
int CTaxData_T1170::Calculate01() { return 0; }
int CTaxData_T1ADJ::Calculate01() { return 0; }
int TaxData_T1013New::Calculate() { return 0; }
int TaxData_T1013New::getT1013XMLContent(const CString& templateFolder, FILE* file) { return 0; }
int TaxData_T1032_New::CalculatePensionInc() { return 0; }
int TaxData_T1032_New::CalculateIncomeTax() { return 0; }
int TaxData_T1032_New::CalculateIncomeTaxAfterAdjustment() { return 0; }
int TaxData_T1032_New::CalculateMaxSplitInc() { return 0; }
double TaxData_T1032_New::getF5344() { return 0.0; }
int TaxData_Sch6::Calculate01() { return 0; }
int CTaxData_T2205::Calculate01() { return 0; }
int TaxData_T2125_New::Calculate01() { return 0; }
int TaxData_T2125_New::WriteFreeData(BYTE flags, NetfileGenObjParamStru& param) { return 0; }
int TaxData_RC267New::Calculate() { return 0; }
int TaxData_RC268New::Calculate() { return 0; }
int TaxData_RC269::Calculate01() { return 0; }
int TaxData_Sch13::Calculate() { return 0; }
int TaxData_RC359::Calculate01() { return 0; }
int TaxData_T2091::Calculate01() { return 0; }
int TaxData_T2091::WriteFreeData(BYTE flags, NetfileGenObjParamStru& param) { return 0; }
int TaxData_RC381::Calculate01() { return 0; }
int TaxData_RC381::mockCPPQPPMonthIfNeeded() { return 0; }
double TaxData_RC381::getUnderDeduction() { return 0.0; }
void TaxData_RC381::getCPPRelatedAmounts(double& a1, double& a2, double& a3, double& a4, double& a5, double& a6) { a1 = a2 = a3 = a4 = a5 = a6 = 0.0; }
int TaxData_RC383::Calculate01() { return 0; }
int TaxData_Sch8_14::Calculate01() { return 0; }
int TaxData_Sch8_14::mockCPPQPPMonthIfNeeded() { return 0; }
double TaxData_Sch8_14::getEmpUnderDeduction() { return 0.0; }
void TaxData_Sch8_14::getCPPRelatedAmounts(double& a1, double& a2, double& a3, double& a4, double& a5, double& a6) { a1 = a2 = a3 = a4 = a5 = a6 = 0.0; }
int TaxData_T2203::Calculate01() { return 0; }
int TaxData_T2203::CalculatePage2() { return 0; }
void TaxData_T2203::resetBusiIncFromAllProvs() {}
void TaxData_T2203::initAmounts() {}
void TaxData_T2203::addBusiInc(int province, double amount) {}
int TaxData_Sch12_2016::Calculate01() { return 0; }
int TaxData_T1159::Calculate01() { return 0; }
int TaxData_Sch14::Calculate01() { return 0; }
int TaxData_SchA_B::CalculateSchA() { return 0; }
int TaxData_SchA_B::CalculateSchB() { return 0; }
bool TaxData_SchA_B::isF350MaybeRate90() { return false; }
double TaxData_SchA_B::GetF350CaculatedUnderRate90() { return 0.0; }
int TaxData_SchC::CalculatePart1() { return 0; }
int TaxData_SchC::CalculatePart2() { return 0; }
int TaxData_T90::Calculate01() { return 0; }
int TaxData_T224::Calculate01() { return 0; }
int TaxData_T225::Calculate01() { return 0; }