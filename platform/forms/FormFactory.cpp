#include "platform/forms/FormFactory.h"

#include <iterator>

#include "platform/forms/FederalForms.h"
#include "platform/forms/Slips.h"
#include "platform/forms/WizardData.h"

namespace {

template <class C>
CTaxData_Form* Make(WORD type) { return new C(type); }

template <class C>
CTaxData_Form* MakeSlip() { return new C(); }

struct FormRow {
    WORD type;
    CTaxData_Form* (*make)(WORD type);
};

struct SlipRow {
    WORD type;
    CTaxData_Form* (*make)();
};

// One row per federal form type. Where one class serves several types it
// is told its type: 93, 159 and 165 are the summary, the amended-return
// copy and last year's copy; 125 and 131 the business or professional and
// the commission statement; 147 and 160 the principal-residence
// designation and its worksheet.
const FormRow kForms[] = {
    {  1, Make<TaxData_T1New>},
    {  2, Make<TaxData_Sch1_Old>},
    {  3, Make<TaxData_Sch2>},
    {  4, Make<CTaxData_Schedule_3>},
    {  5, Make<TaxData_Sch4>},
    {  6, Make<TaxData_Sch5>},
    {  7, Make<TaxData_Sch7>},
    {  8, Make<TaxData_Sch8>},
    {  9, Make<TaxData_Sch9>},
    { 10, Make<CTaxData_Schedule_10>},
    { 11, Make<TaxData_Sch11>},
    { 12, Make<CTaxData_T776>},
    { 13, Make<TaxData_T778New>},
    { 14, Make<TaxData_T929New>},
    { 15, Make<CTaxData_T1163>},
    { 17, Make<TaxData_T1172New>},
    { 18, Make<TaxData_T1212New>},
    { 20, Make<TaxData_T2038New>},
    { 21, Make<CTaxData_T2042>},
    { 22, Make<CTaxData_T2124>},
    { 23, Make<TaxData_T2204_New>},
    { 28, Make<CTaxData_GST370>},
    { 29, Make<TaxData_T1206New>},
    { 30, Make<TaxData_T626_New>},
    { 31, Make<TaxData_T691New>},
    { 32, Make<TaxData_T936New>},
    { 34, Make<CTaxData_T2036>},
    { 35, Make<TaxData_T2209_2036>},
    { 37, Make<TaxData_T2017New>},
    { 38, Make<CTaxData_T5013>},
    { 39, Make<TaxData_T1ANew>},
    { 40, Make<TaxData_T657New>},
    { 49, Make<CTaxData_T2222>},
    { 51, Make<CTaxData_T2121>},
    { 52, Make<CTaxData_T1DD>},
    { 53, Make<CTaxData_RC71>},
    { 55, Make<CTaxData_T5004>},
    { 57, Make<TaxData_CPT20_New>},
    { 59, Make<TaxData_T777New>},
    { 89, Make<CTaxData_T1219>},
    { 92, Make<TaxData_TL2_New>},
    { 93, Make<TaxData_T1KSNew>},
    { 96, Make<TaxData_T183New>},
    { 97, Make<CTaxData_T1153>},
    {101, Make<TaxData_T1135New>},
    {102, Make<CTaxData_T1M>},
    {103, Make<CTaxData_T1223>},
    {105, Make<TaxData_T746New>},
    {107, Make<CTaxData_T1229>},
    {109, Make<CTaxData_T1273>},
    {113, Make<CTaxData_T1170>},
    {116, Make<CTaxData_T1ADJ>},
    {117, Make<TaxData_T1013New>},
    {118, Make<TaxData_T1032_New>},
    {119, Make<TaxData_Sch6>},
    {124, Make<CTaxData_T2205>},
    {125, Make<TaxData_T2125_New>},
    {131, Make<TaxData_T2125_New>},
    {136, Make<TaxData_RC267New>},
    {137, Make<TaxData_RC268New>},
    {138, Make<TaxData_RC269>},
    {139, Make<TaxData_Sch13>},
    {145, Make<TaxData_RC359>},
    {147, Make<TaxData_T2091>},
    {148, Make<TaxData_RC381>},
    {149, Make<TaxData_RC383>},
    {150, Make<TaxData_Sch8_14>},
    {151, Make<TaxData_Sch1A>},
    {156, Make<TaxData_T2203>},
    {157, Make<TaxData_Sch12_2016>},
    {159, Make<TaxData_T1KSNew>},
    {160, Make<TaxData_T2091>},
    {161, Make<TaxData_T1159>},
    {165, Make<TaxData_T1KSNew>},
    {166, Make<TaxData_Sch14>},
    {167, Make<TaxData_SchA_B>},
    {168, Make<TaxData_SchC>},
    {171, Make<TaxData_T90>},
    {173, Make<TaxData_T224>},
    {174, Make<TaxData_T225>},};

const SlipRow kSlips[] = {
    { 1, MakeSlip<CSlipData_T4>},
    { 2, MakeSlip<TaxData_Slip_T4A>},
    { 3, MakeSlip<CSlipData_T4AP>},
    { 4, MakeSlip<TaxData_Slip_T4RSP>},
    { 5, MakeSlip<CSlipData_T4E>},
    { 6, MakeSlip<CSlipData_T4AOAS>},
    { 7, MakeSlip<CSlipData_T4RIF>},
    { 8, MakeSlip<TaxData_Slip_T5>},
    { 9, MakeSlip<CSlipData_T3>},
    {10, MakeSlip<CSlipData_T5003>},
    {11, MakeSlip<CSlipData_T5007>},
    {13, MakeSlip<TaxData_Slip_T5013>},
    {14, MakeSlip<TaxData_Slip_T4PS>},
    {15, MakeSlip<TaxData_Slip_T4ARCA>},
    {16, MakeSlip<TaxData_Slip_T5006>},
    {17, MakeSlip<TaxData_Slip_RC62>},
    {18, MakeSlip<CSlipData_RC210>},
    {21, MakeSlip<TaxData_Slip_MBShelterAssist>},
    {22, MakeSlip<TaxData_Slip_PRPP>},
    {23, MakeSlip<TaxData_Slip_T1204>},
    {24, MakeSlip<TaxData_Slip_NR4>},
    {25, MakeSlip<TaxData_Slip_T2202>},};

const SlipRow kWizardData[] = {
    {WIZARD_GENERAL,   MakeSlip<TaxData_Wizard_General>},
    {WIZARD_LAST_YEAR, MakeSlip<TaxData_LastYearAmounts>},
    {WIZARD_DEPENDANT, MakeSlip<CWizData_Dependant>},
    {WIZARD_MEDICAL,   MakeSlip<CWizData_MedExp>},
    {WIZARD_RRSP,      MakeSlip<TaxData_RRSPContrib>},
};

template <class Row>
std::vector<int> TypesOf(const Row* begin, const Row* end) {
    std::vector<int> types;
    for (const Row* r = begin; r != end; ++r)
        types.push_back(r->type);
    return types;
}

}  // namespace

CTaxData_Form* NewFormObject(int formType) {
    for (const FormRow& r : kForms)
        if (r.type == formType)
            return r.make(r.type);
    return nullptr;
}

CTaxData_Form* NewSlipObject(int slipType) {
    for (const SlipRow& r : kSlips)
        if (r.type == slipType)
            return r.make();
    return nullptr;
}

CTaxData_Form* NewNoteObject() { return new CNoteData_General(); }

CTaxData_Form* NewWizardDataObject(int wizardType) {
    for (const SlipRow& r : kWizardData)
        if (r.type == wizardType)
            return r.make();
    return nullptr;
}

std::vector<int> RegisteredFormTypes() { return TypesOf(std::begin(kForms), std::end(kForms)); }
std::vector<int> RegisteredSlipTypes() { return TypesOf(std::begin(kSlips), std::end(kSlips)); }
std::vector<int> RegisteredWizardTypes() { return TypesOf(std::begin(kWizardData), std::end(kWizardData)); }
